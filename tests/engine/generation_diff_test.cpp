// The fast step against the literal two-pass step: same boards, same ticks,
// same reports in the same order, on both the AVX2 and the portable path.

#include "engine/Generation.h"
#include "engine/support/BothPaths.h"
#include "board/LifeField.h"
#include "engine/support/ReferenceGeneration.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Report {
    int x, y, value, oldValue;
    bool operator==(const Report&) const = default;
};

class GenerationDiff : public OnBothPaths {
protected:
    // Runs `generations` generations on fast and reference copies of board,
    // flipping `edits` random cells of both between generations.
    void Compare(const LifeField& start, int generations, int edits) {
        *fast = start;
        *slow = start;
        for (int generation = 1; generation <= generations; ++generation) {
            SCOPED_TRACE(testing::Message() << "generation " << generation);
            fastReports.clear();
            slowReports.clear();
            ComputeGeneration(
                *fast, [&](int x, int y, uint8_t v) { fastReports.push_back({x, y, v, fast->GetCell(x, y)}); },
                Path());
            ReferenceComputeGeneration(*slow, [&](int x, int y, uint8_t v) {
                slowReports.push_back({x, y, v, slow->GetCell(x, y)});
            });
            ASSERT_EQ(fast->tick, slow->tick);
            ASSERT_EQ(fastReports.size(), slowReports.size());
            ASSERT_TRUE(fastReports == slowReports);
            ASSERT_TRUE(fast->SameCells(*slow));
            for (int i = 0; i < edits; ++i) {
                const int x = 1 + int(rng() % Dish{}.width), y = 1 + int(rng() % Dish{}.height);
                const uint8_t v = fast->GetCell(x, y) ^ 1;
                fast->SetCell(x, y, v);
                slow->SetCell(x, y, v);
            }
        }
    }

    bool Chance(int percent) { return int(rng() % 100) < percent; }

    std::mt19937 rng{20240601};
    std::unique_ptr<LifeField> board = std::make_unique<LifeField>();
    std::unique_ptr<LifeField> fast = std::make_unique<LifeField>();
    std::unique_ptr<LifeField> slow = std::make_unique<LifeField>();
    std::vector<Report> fastReports, slowReports;
};

TEST_P(GenerationDiff, RandomBoardsOfEveryDensity) {
    for (int density = 10; density <= 100; density += 10) {
        SCOPED_TRACE(testing::Message() << "density " << density << "%");
        board->Clear();
        board->tick = density;
        for (int x = 1; x <= Dish{}.width; ++x)
            for (int y = 1; y <= Dish{}.height; ++y) board->SetCell(x, y, Chance(density));
        Compare(*board, 120, density % 20 == 0 ? 0 : 40);
    }
}

// Live cells crowd the four edges and corners, where births must stop at the
// border; the interior stays sparse.
TEST_P(GenerationDiff, BoardsCrowdedAtTheEdges) {
    for (int depth = 1; depth <= 4; ++depth) {
        SCOPED_TRACE(testing::Message() << "edge depth " << depth);
        board->Clear();
        for (int x = 1; x <= Dish{}.width; ++x) {
            for (int y = 1; y <= Dish{}.height; ++y) {
                const bool edge = x <= depth || y <= depth || x > Dish{}.width - depth ||
                                  y > Dish{}.height - depth;
                board->SetCell(x, y, Chance(edge ? 60 : 3));
            }
        }
        for (const int x : {1, 2, 299, 300})
            for (const int y : {1, 2, 199, 200}) board->SetCell(x, y, 1);
        Compare(*board, 100, 20);
    }
}

INSTANTIATE_BOTH_PATHS(GenerationDiff);

}  // namespace
