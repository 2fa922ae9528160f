// Jumping ahead in chunks with progress and cancel, and the counts and
// comparisons of boards that the window's population and settle display use.

#include "life/JumpAhead.h"
#include "board/LifeField.h"
#include "life/Generation.h"
#include "life/PackedLife.h"
#include "life/Population.h"
#include "support/Boards.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// Advances with the fast ComputeGeneration, discarding the changed cells, to build expected
// boards.
void Step(LifeField& board, int generations) {
    for (int i = 0; i < generations; ++i) ComputeGeneration(board, [](int, int, uint8_t) {});
}

// Each cell of a default dish is live with a probability of density percent, drawn from an mt19937
// with the given seed, so each seed gives the same board on every run.
std::unique_ptr<LifeField> Soup(int density, unsigned seed) {
    auto board = std::make_unique<LifeField>();
    std::mt19937 rng(seed);
    for (int x = 1; x <= Dish{}.width; ++x)
        for (int y = 1; y <= Dish{}.height; ++y) board->SetCell(x, y, int(rng() % 100) < density);
    return board;
}

// The last argument sets chunks of 100 generations: progress is reported with the total done after
// each chunk, and the last chunk, 50 long, ends at 1050.
TEST(JumpAhead, RunsInChunksAndReportsProgress) {
    auto board = Soup(50, 3);
    board->tick = 17;
    auto expected = std::make_unique<LifeField>(*board);
    Step(*expected, 1050);

    std::vector<uint64_t> progress;
    const uint64_t done = JumpAhead(*board, 1050, [&](uint64_t n) {
        progress.push_back(n);
        return true;
    }, 100);
    EXPECT_EQ(done, 1050u);
    EXPECT_TRUE(SameBoard(*board, *expected));
    const std::vector<uint64_t> chunks = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1050};
    EXPECT_EQ(progress, chunks);
}

TEST(JumpAhead, CancelKeepsTheGenerationsDone) {
    auto board = Soup(50, 4);
    auto expected = std::make_unique<LifeField>(*board);
    Step(*expected, 300);

    int calls = 0;
    // The callback returns false on its third call, so the jump stops after three chunks, 300
    // generations, and keeps them.
    const uint64_t done = JumpAhead(*board, 100000000, [&](uint64_t) { return ++calls < 3; }, 100);
    EXPECT_EQ(done, 300u);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(SameBoard(*board, *expected));
}

// Blinkers and blocks: once the board only alternates, the rest of a jump of
// any length is done at once, and ends on the right phase.
TEST(JumpAhead, FinishesABoardThatOnlyAlternatesAtOnce) {
    // One odd and one even length: the expected board is stepped generations % 2 times, 1 or 0,
    // and given the full count as its tick; at most two progress calls show the rest was skipped
    // at once.
    for (const uint64_t generations : {99999999u, 100000000u}) {
        // A blinker, and a block in the corner.
        LifeField board =
            BoardWith({{10, 10}, {11, 10}, {12, 10}, {300, 199}, {300, 200}, {299, 199}, {299, 200}});
        LifeField expected = board;
        Step(expected, int(generations % 2));
        expected.tick = int32_t(generations);
        int calls = 0;
        EXPECT_EQ(JumpAhead(board, generations, [&](uint64_t) { return ++calls < 1000; }), generations);
        EXPECT_LE(calls, 2);
        EXPECT_TRUE(SameBoard(board, expected));
    }
}

TEST(Population, CountsEveryLiveCell) {
    for (const int density : {0, 1, 50, 100}) {
        SCOPED_TRACE(testing::Message() << "density " << density << "%");
        auto board = Soup(density, 5);
        for (const int y : {1, 200}) board->SetCell(300, y, 1);  // the last cells the count reaches
        EXPECT_EQ(LiveCells(*board), CountLive(*board));
        EXPECT_EQ(PackedLife(*board).Population(), CountLive(*board));
    }
}

TEST(PackedLife, EqualBoardsCompareAndHashEqualWhateverTheirTicks) {
    auto board = Soup(30, 6);
    auto packed = std::make_unique<PackedLife>(*board);
    // The tick changes only after the first packing, so equal comparison and hash show the tick
    // plays no part.
    board->tick = 99;
    auto same = std::make_unique<PackedLife>(*board);
    EXPECT_TRUE(packed->SameCells(*same));
    EXPECT_EQ(packed->Hash(), same->Hash());

    // Flipping one cell, at either corner or in the middle, must break equality and change the
    // hash, and IsLive must read the flipped value.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {300, 200}, {150, 100}}) {
        SCOPED_TRACE(testing::Message() << "cell (" << x << ", " << y << ") flipped");
        LifeField changed = *board;
        changed.SetCell(x, y, changed.GetCell(x, y) ^ 1);
        auto other = std::make_unique<PackedLife>(changed);
        EXPECT_FALSE(packed->SameCells(*other));
        EXPECT_NE(packed->Hash(), other->Hash());
        EXPECT_EQ(other->IsLive(x, y), changed.GetCell(x, y) == 1);
    }
}

}  // namespace
