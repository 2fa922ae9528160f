// Where boards settle: FindSettlement and the SettleDetector against a plain
// search by the literal step that keeps every board, on still lifes,
// oscillators of period 3 and 15, a glider that ends as a block at the edge,
// an empty board, the R-pentomino (also with an oscillator of period 15, its
// repeat spanning two of the detector's checkpoints), a soup, and boards of
// other sizes, edges and rules.

#include "engine/SettleDetector.h"
#include "engine/SettleSearch.h"
#include "board/LifeField.h"
#include "engine/Generation.h"
#include "engine/support/BothPaths.h"
#include "support/Boards.h"
#include "support/LiteralHistory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

void Step(LifeField& board) { ComputeGeneration(board, [](int, int, uint8_t) {}); }

// The first board that comes back, by the literal step keeping every board.
struct Repeat {
    int generation, period, population;
};
Repeat PlainSearch(const LifeField& board, int limit) {
    const LiteralHistory history = LiteralRun(board, limit);
    if (history.period == 0) return {-1, -1, -1};
    return {int(history.generation), int(history.period), LiveCellsOf(history.At(history.generation))};
}

struct Case {
    std::string name;
    LifeField board;
    int limit;  // for the plain search
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    cases.push_back({"empty board", LifeField(), 5});
    cases.back().board.tick = 7;

    LifeField still;  // a block and a beehive, with a lone cell that dies first
    AddCells(still, 10, 10, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    AddCells(still, 290, 190, {{1, 0}, {2, 0}, {0, 1}, {3, 1}, {1, 2}, {2, 2}});
    still.SetCell(150, 100, 1);
    cases.push_back({"still lifes", still, 5});

    LifeField pulsar;  // near a corner
    AddPulsar(pulsar, 2, 2);
    AddCells(pulsar, 200, 100, {{0, 0}, {1, 0}});  // dies first
    pulsar.tick = 40;
    cases.push_back({"pulsar, period 3", pulsar, 10});

    LifeField pentadecathlon;
    AddPentadecathlon(pentadecathlon, 145, 99);
    AddPulsar(pentadecathlon, 30, 30);
    cases.push_back({"pentadecathlon, period 15", pentadecathlon, 40});

    cases.push_back({"glider that ends as a block at the edge", Glider(100, 150), 1000});
    cases.push_back({"R-pentomino", RPentomino(), 1200});

    // Watched from here, the board first comes back at its 1,020th board, 30
    // boards later: the detector must rebuild that board from the checkpoint
    // it keeps of its first board, not from the newer one of its 1,024th.
    LifeField late = RPentomino();
    AddPentadecathlon(late, 10, 180);
    for (int i = 0; i < 83; ++i) Step(late);
    cases.push_back({"R-pentomino and a pentadecathlon, repeating across a checkpoint", late, 1200});

    LifeField soup;  // 40 x 40 cells at 50 %
    std::mt19937 rng(7);
    for (int x = 131; x <= 170; ++x)
        for (int y = 81; y <= 120; ++y) soup.SetCell(x, y, rng() & 1);
    cases.push_back({"soup", soup, 5000});

    // Other dishes: a glider that comes back after crossing a torus, a
    // still life grown under Life without Death, a region of dead cells
    // that blinks under B0, a HighLife soup on a torus.
    LifeField torus(Dish{24, 20, Edges::Wrap});
    AddCells(torus, 22, 18, {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
    cases.push_back({"glider on a 24 x 20 torus, period 480", torus, 500});

    LifeField grown(Dish{40, 30, Edges::Walls, *ParseRule("B3/S012345678")});
    AddCells(grown, 20, 15, {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 2}});
    cases.push_back({"R-pentomino under Life without Death", grown, 200});

    LifeField blinking(Dish{33, 17, Edges::Walls, *ParseRule("B01/S3")});
    AddCells(blinking, 10, 10, {{0, 0}, {1, 0}, {2, 0}});
    cases.push_back({"B0 without S8 on walls", blinking, 100});

    LifeField highLife(Dish{70, 65, Edges::Wrap, *ParseRule("B36/S23")});
    std::mt19937 highLifeRng(11);
    for (int x = 21; x <= 50; ++x)
        for (int y = 21; y <= 50; ++y) highLife.SetCell(x, y, highLifeRng() & 1);
    cases.push_back({"HighLife soup on a 70 x 65 torus", highLife, 5000});
    return cases;
}

// Feeds the detector a run from board until it settles (board is left at the
// board that showed it) or `generations` boards have gone by. With twice,
// every board is observed a second time, as when a run stops and starts
// again without an edit.
std::optional<SettledAt> Watch(SettleDetector& detector, LifeField& board, int generations,
                               bool twice = false) {
    for (int i = 0; i <= generations; ++i, Step(board)) {
        const bool settled = detector.Observe(board);
        if (twice) {
            EXPECT_FALSE(detector.Observe(board));
        }
        if (settled) return detector.Settled();
        EXPECT_FALSE(detector.Settled().has_value());
    }
    return std::nullopt;
}

// On the AVX2 and the portable path of both the packed board and the
// detector's hash.
class SettlePaths : public OnBothPaths {};

TEST_P(SettlePaths, SearchAndDetectorFindTheFirstBoardThatComesBack) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Repeat expected = PlainSearch(c.board, c.limit);
        ASSERT_GE(expected.generation, 0);

        const std::optional<Settlement> found = FindSettlement(c.board, 100000, Path());
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->generation, uint64_t(expected.generation));
        EXPECT_EQ(found->period, uint64_t(expected.period));
        EXPECT_EQ(found->population, expected.population);

        // The limit counts generations: the repeat at G + P is just within G + P.
        const uint64_t seen = uint64_t(expected.generation + expected.period);
        EXPECT_TRUE(FindSettlement(c.board, seen, Path()).has_value());
        EXPECT_FALSE(FindSettlement(c.board, seen - 1, Path()).has_value());

        auto detector = std::make_unique<SettleDetector>(SettleOptions{.path = Path()});
        auto board = std::make_unique<LifeField>(c.board);
        const std::optional<SettledAt> settled = Watch(*detector, *board, c.limit);
        ASSERT_TRUE(settled.has_value());
        EXPECT_EQ(settled->tick, c.board.tick + expected.generation);
        EXPECT_EQ(settled->period, expected.period);
        EXPECT_EQ(settled->population, expected.population);
    }
}

INSTANTIATE_BOTH_PATHS(SettlePaths);

// What the plain search above found, as Life programs know it: the R-pentomino
// settles at generation 1103 into period 2, and a glider meeting the border
// becomes a block.
TEST(Settle, KnownAnswers) {
    const std::optional<Settlement> r = FindSettlement(RPentomino(), 100000);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->generation, 1103u);
    EXPECT_EQ(r->period, 2u);

    const std::optional<Settlement> glider = FindSettlement(Glider(100, 150), 100000);
    ASSERT_TRUE(glider.has_value());
    EXPECT_EQ(glider->period, 1u);
    EXPECT_EQ(glider->population, 4);
}

// Boards that share a hash are still told apart: with hashes cut to 10 bits
// most boards find some earlier one with the same hash.
TEST(SettleDetector, SharedHashesAreNoRepeat) {
    for (const Case& c : Cases()) {
        if (c.name != "R-pentomino" && c.name != "pulsar, period 3") continue;
        SCOPED_TRACE(c.name);
        const Repeat expected = PlainSearch(c.board, c.limit);
        auto detector = std::make_unique<SettleDetector>(SettleOptions{.hashBits = 10});
        auto board = std::make_unique<LifeField>(c.board);
        const std::optional<SettledAt> settled = Watch(*detector, *board, c.limit);
        EXPECT_TRUE(settled.has_value());
        if (settled) {
            EXPECT_EQ(settled->tick, c.board.tick + expected.generation);
            EXPECT_EQ(settled->period, expected.period);
        }
    }
}

// The board is replaced between generations by one seen before (as by undo):
// the detector starts over when told so, or when the tick does not follow the
// last one, and takes no board from before for a repeat. A board observed
// twice at the same tick counts once.
TEST(SettleDetector, StartsOverWhenTheBoardIsReplaced) {
    const LifeField r = RPentomino();
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "Restart called, the tick following on" : "the tick going back");
        auto detector = std::make_unique<SettleDetector>();
        auto board = std::make_unique<LifeField>(r);
        auto earlier = std::make_unique<LifeField>();
        for (int i = 0; i < 600; ++i, Step(*board)) {
            ASSERT_FALSE(detector->Observe(*board));
            if (board->tick == 400) *earlier = *board;
        }
        if (told) {
            earlier->tick = board->tick;  // the tick of the board last observed: 599 + 1
            detector->Restart();
        }
        *board = *earlier;
        const int32_t start = board->tick;
        const Repeat expected = PlainSearch(*board, 1200);
        const std::optional<SettledAt> settled = Watch(*detector, *board, 1200, true);
        ASSERT_TRUE(settled.has_value());
        EXPECT_EQ(settled->tick, start + expected.generation);
        EXPECT_EQ(settled->period, expected.period);
        EXPECT_EQ(settled->population, expected.population);

        // Settled until the board changes again.
        Step(*board);
        EXPECT_FALSE(detector->Observe(*board));
        EXPECT_TRUE(detector->Settled().has_value());
        detector->Restart();
        EXPECT_FALSE(detector->Settled().has_value());
    }
}

}  // namespace
