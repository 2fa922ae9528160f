// The packed board against the literal two-pass step: same boards, same
// ticks, on both the AVX2 and the portable path, over runs split into chunks
// of every size and runs where the board is stored, edited and loaded again
// between chunks.

#include "engine/PackedLife.h"
#include "board/LifeField.h"
#include "engine/Generation.h"
#include "engine/support/BothPaths.h"
#include "engine/support/ReferenceGeneration.h"
#include "support/Boards.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

class PackedLifeDiff : public OnBothPaths {
protected:
    // Runs start for `generations` generations on the packed board in chunks
    // of 1 to maxChunk generations and on the literal step, comparing boards,
    // ticks and live cells after every chunk. With storeAndEdit, the packed
    // board is stored after each chunk, `edits` random cells of both boards
    // are flipped (edge cells and corners as often as inner ones) and the
    // packed board is loaded again.
    void Compare(const LifeField& start, int generations, int maxChunk, bool storeAndEdit = false,
                 int edits = 0) {
        *slow = start;
        packed->Load(start);
        for (int done = 0; done < generations;) {
            const int chunk = std::min(generations - done, 1 + int(rng() % maxChunk));
            packed->Run(chunk);
            for (int i = 0; i < chunk; ++i) ReferenceComputeGeneration(*slow, [](int, int, uint8_t) {});
            done += chunk;
            SCOPED_TRACE(testing::Message() << "after generation " << done);
            packed->Store(*stored);
            ASSERT_TRUE(SameBoard(*stored, *slow));
            ASSERT_EQ(packed->Tick(), slow->tick);
            ASSERT_EQ(packed->Population(), CountLive(*slow));
            if (!storeAndEdit) continue;
            for (int i = 0; i < edits; ++i) {
                const int x = Coordinate(Dish{}.width), y = Coordinate(Dish{}.height);
                const uint8_t v = stored->GetCell(x, y) ^ 1;
                stored->SetCell(x, y, v);
                slow->SetCell(x, y, v);
            }
            packed->Load(*stored);
        }
    }

    // 1..size: one of the two cells at either end two times in three.
    int Coordinate(int size) {
        const int r = int(rng() % 6);
        return r < 2 ? 1 + r : r < 4 ? size - 3 + r : 1 + int(rng() % size);
    }

    void Fill(int density, int edgeDepth = 0, int edgeDensity = 0) {
        board->Clear();
        for (int x = 1; x <= Dish{}.width; ++x) {
            for (int y = 1; y <= Dish{}.height; ++y) {
                const bool edge = x <= edgeDepth || y <= edgeDepth || x > Dish{}.width - edgeDepth ||
                                  y > Dish{}.height - edgeDepth;
                board->SetCell(x, y, int(rng() % 100) < (edge ? edgeDensity : density));
            }
        }
    }

    std::mt19937 rng{20240611};
    std::unique_ptr<LifeField> board = std::make_unique<LifeField>();
    std::unique_ptr<LifeField> slow = std::make_unique<LifeField>();
    std::unique_ptr<LifeField> stored = std::make_unique<LifeField>();
    std::unique_ptr<PackedLife> packed = std::make_unique<PackedLife>(Path());
};

TEST_P(PackedLifeDiff, RandomBoardsOfEveryDensity) {
    for (int density = 0; density <= 100; density += 10) {
        SCOPED_TRACE(testing::Message() << "density " << density << "%");
        Fill(density);
        board->tick = 1000 * density;
        Compare(*board, 150, 9);
    }
}

// Live cells crowd the four edges and corners, where births must stop at the
// border; the interior stays sparse, so most blocks are skipped.
TEST_P(PackedLifeDiff, BoardsCrowdedAtTheEdges) {
    for (int depth = 1; depth <= 4; ++depth) {
        SCOPED_TRACE(testing::Message() << "edge depth " << depth);
        Fill(3, depth, 60);
        for (const int x : {1, 2, 299, 300})
            for (const int y : {1, 2, 199, 200}) board->SetCell(x, y, 1);
        Compare(*board, 150, 5);
    }
}

// A soup until long after it has settled into still lifes and blinkers: runs
// of thousands of generations in one call end in the skip to the last one.
TEST_P(PackedLifeDiff, LongRuns) {
    Fill(37);
    Compare(*board, 6000, 700);

    const LifeField rPentomino = BoardWith({{149, 100}, {150, 99}, {150, 100}, {150, 101}, {151, 99}}, 5);
    for (const int generations : {1200, 1201, 2000, 2001}) {
        SCOPED_TRACE(testing::Message() << generations << " generations in one run");
        Compare(rPentomino, generations, generations);
    }
}

TEST_P(PackedLifeDiff, StoredEditedAndLoadedBetweenChunks) {
    for (const int density : {5, 30, 50}) {
        SCOPED_TRACE(testing::Message() << "density " << density << "%");
        Fill(density);
        Compare(*board, 400, 12, true, 25);
    }
    // An edit that wakes a settled board, right at a corner.
    Fill(30);
    Compare(*board, 3000, 1500, true, 3);
}

INSTANTIATE_BOTH_PATHS(PackedLifeDiff);

}  // namespace
