// The board on dishes of every shape: cells one bit each, rows as words, the
// border that reads dead, copies that carry the dish.

#include "board/LifeField.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Sizes around the 64-cell words and the 4-row blocks of the storage.
const Dish kDishes[] = {
    Dish{},
    Dish{8, 8, Edges::Wrap},
    Dish{64, 9},
    Dish{65, 63, Edges::Wrap},
    Dish{127, 131},
    Dish{4096, 4096, Edges::Wrap},
};

TEST(LifeField, EveryCellOnItsOwnAndTheBorderDead) {
    for (const Dish& dish : kDishes) {
        SCOPED_TRACE(DescribeDish(dish));
        auto board = std::make_unique<LifeField>(dish);
        EXPECT_EQ(board->GetDish(), dish);
        // The cells next to word and block boundaries, and the corners.
        const int xs[] = {1, 2, 63, 64, 65, dish.width - 1, dish.width};
        const int ys[] = {1, 2, 4, 5, dish.height - 1, dish.height};
        for (const int x : xs) {
            for (const int y : ys) {
                if (x > dish.width || y > dish.height) continue;
                board->SetCell(x, y, 1);
                EXPECT_EQ(board->GetCell(x, y), 1) << x << "," << y;
                board->SetCell(x, y, 0);
                EXPECT_EQ(board->GetCell(x, y), 0) << x << "," << y;
            }
        }
        // Every cell live: the border still reads dead, and rows as words
        // have exactly the board's width.
        for (int y = 1; y <= dish.height; ++y)
            for (int x = 1; x <= dish.width; ++x) board->SetCell(x, y, 1);
        for (int x = 0; x <= dish.width + 1; ++x) {
            ASSERT_EQ(board->GetCell(x, 0), 0) << x;
            ASSERT_EQ(board->GetCell(x, dish.height + 1), 0) << x;
        }
        for (int y = 0; y <= dish.height + 1; ++y) {
            ASSERT_EQ(board->GetCell(0, y), 0) << y;
            ASSERT_EQ(board->GetCell(dish.width + 1, y), 0) << y;
        }
        int live = 0;
        for (int w = 0; w < board->RowWords(); ++w) live += std::popcount(board->RowWord(w, dish.height));
        EXPECT_EQ(live, dish.width);
        board->Clear();
        EXPECT_EQ(board->GetDish(), dish);
        EXPECT_EQ(board->GetCell(dish.width, dish.height), 0);
    }
}

TEST(LifeField, RowsAsWordsAndRunsOfStates) {
    LifeField board(Dish{100, 10});
    ASSERT_EQ(board.RowWords(), 2);
    board.SetRowWord(1, 3, ~uint64_t{0});  // only cells 65..100 exist
    EXPECT_EQ(board.RowWord(1, 3), (uint64_t{1} << 36) - 1);
    EXPECT_EQ(board.GetCell(100, 3), 1);
    EXPECT_EQ(board.GetCell(101, 3), 0);
    board.SetRowWord(0, 4, uint64_t{1} << 63 | 1);
    EXPECT_EQ(board.GetCell(1, 4), 1);
    EXPECT_EQ(board.GetCell(64, 4), 1);
    EXPECT_EQ(board.GetCell(2, 4), 0);

    // Across the word boundary; a live cell stays live under a 0.
    board.SetCell(62, 5, 1);
    const uint8_t states[] = {0, 1, 1, 0, 1};
    board.MarkLive(62, 5, states, 5);
    std::vector<std::pair<int, int>> live;
    board.ForEachLiveCell([&](int x, int y) {
        if (y == 5) live.emplace_back(x, y);
    });
    EXPECT_EQ(live, (std::vector<std::pair<int, int>>{{62, 5}, {63, 5}, {64, 5}, {66, 5}}));

    // Row by row, left to right.
    live.clear();
    board.ForEachLiveCell([&](int x, int y) { live.emplace_back(x, y); });
    EXPECT_EQ(live.front(), (std::pair{65, 3}));
    EXPECT_EQ(live[36], (std::pair{1, 4}));
    EXPECT_EQ(live.back(), (std::pair{66, 5}));
}

// A dish beyond the sizes the engines are built for never reaches them.
TEST(LifeField, SidesAreKeptWithinRange) {
    const LifeField tooBig(Dish{5000, 0});
    EXPECT_EQ(tooBig.Width(), Dish::kMaxSide);
    EXPECT_EQ(tooBig.Height(), Dish::kMinSide);
    EXPECT_EQ(tooBig.RowWords(), Dish::kMaxSide / 64);
}

TEST(LifeField, CopiesCarryTheDishTheTickAndTheCells) {
    LifeField big(Dish{257, 131, Edges::Wrap, *ParseRule("B36/S23")});
    big.SetCell(257, 131, 1);
    big.tick = 12;
    LifeField classic;
    classic.SetCell(5, 5, 1);
    const LifeField classicCopy = classic;

    classic = big;
    EXPECT_EQ(classic.GetDish(), big.GetDish());
    EXPECT_EQ(classic.tick, 12);
    EXPECT_EQ(classic.GetCell(257, 131), 1);
    EXPECT_TRUE(classic.SameCells(big));

    big.SetCell(1, 1, 1);  // the copy is a value of its own
    EXPECT_FALSE(classic.SameCells(big));
    big = classicCopy;
    EXPECT_EQ(big.GetDish(), Dish{});
    EXPECT_EQ(big.GetCell(5, 5), 1);
    EXPECT_FALSE(big.SameCells(classic));  // another size

    LifeField other = classicCopy;
    other.tick = 99;  // ticks are not cells
    EXPECT_TRUE(other.SameCells(classicCopy));
}

}  // namespace
