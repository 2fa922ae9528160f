#include "engine/Generation.h"
#include "board/LifeField.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Cell {
    int x, y;
};

struct Report {
    int x, y, value;
    bool operator==(const Report&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Report& r) {
    return out << "(" << r.x << "," << r.y << ")=" << r.value;
}

void SetLive(LifeField& board, const std::vector<Cell>& cells) {
    for (const Cell& c : cells) board.SetCell(c.x, c.y, 1);
}

// Cells live iff 1 <= x <= 299, 1 <= y <= 197 and neither is a multiple of 3.
void FillAgar(LifeField& board) {
    for (int x = 1; x <= 299; ++x)
        for (int y = 1; y <= 197; ++y)
            if (x % 3 != 0 && y % 3 != 0) board.SetCell(x, y, 1);
}

int Population(const LifeField& board) {
    int n = 0;
    for (int x = 0; x < (Dish{}.width + 2); ++x)
        for (int y = 0; y < (Dish{}.height + 2); ++y) n += board.GetCell(x, y);
    return n;
}

// Runs one generation and returns its reports; also checks that each cell is
// reported while it still holds its old value.
std::vector<Report> Step(LifeField& board) {
    std::vector<Report> reports;
    ComputeGeneration(board, [&](int x, int y, uint8_t value) {
        EXPECT_EQ(board.GetCell(x, y), value ^ 1) << "(" << x << "," << y << ") stored before its report";
        reports.push_back({x, y, value});
    });
    return reports;
}

TEST(ComputeGeneration, StillLifesReportNothingAndCountTheTick) {
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        bool agar;
    };
    const Case cases[] = {
        {"empty", {}, false},
        {"block", {{70, 40}, {71, 40}, {70, 41}, {71, 41}}, false},
        {"block in the top-left corner", {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, false},
        {"block in the bottom-right corner", {{299, 199}, {300, 199}, {299, 200}, {300, 200}}, false},
        {"agar", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = std::make_unique<LifeField>();
        SetLive(*board, c.cells);
        if (c.agar) FillAgar(*board);
        board->tick = 41;
        const auto before = std::make_unique<LifeField>(*board);
        for (int generation = 1; generation <= 3; ++generation) {
            EXPECT_TRUE(Step(*board).empty());
            EXPECT_EQ(board->tick, 41 + generation);
        }
        EXPECT_TRUE(board->SameCells(*before));
    }
    auto agar = std::make_unique<LifeField>();
    FillAgar(*agar);
    EXPECT_EQ(Population(*agar), 26400);
}

// Every report of the first two generations, in order.
TEST(ComputeGeneration, ReportsEveryChangeInRowOrder) {
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        std::vector<Report> first, second;
    };
    const Case cases[] = {
        {"single cell", {{5, 5}}, {{5, 5, 0}}, {}},
        {"single cell in the bottom-right corner", {{300, 200}}, {{300, 200, 0}}, {}},
        {"horizontal blinker",
         {{10, 50}, {11, 50}, {12, 50}},
         {{11, 49, 1}, {10, 50, 0}, {12, 50, 0}, {11, 51, 1}},
         {{11, 49, 0}, {10, 50, 1}, {12, 50, 1}, {11, 51, 0}}},
        {"blinker on the top row",
         {{10, 1}, {11, 1}, {12, 1}},
         {{10, 1, 0}, {12, 1, 0}, {11, 2, 1}},
         {{11, 1, 0}, {11, 2, 0}}},
        {"blinker on the bottom row",
         {{10, 200}, {11, 200}, {12, 200}},
         {{11, 199, 1}, {10, 200, 0}, {12, 200, 0}},
         {{11, 199, 0}, {11, 200, 0}}},
        {"blinker on the left column",
         {{1, 10}, {1, 11}, {1, 12}},
         {{1, 10, 0}, {2, 11, 1}, {1, 12, 0}},
         {{1, 11, 0}, {2, 11, 0}}},
        {"blinker on the right column",
         {{300, 10}, {300, 11}, {300, 12}},
         {{300, 10, 0}, {299, 11, 1}, {300, 12, 0}},
         {{299, 11, 0}, {300, 11, 0}}},
        // Changes in one row spread over several 64-column groups and on
        // both sides of rows 63/64 and 127/128.
        {"blinkers across the block edges",
         {{62, 64}, {63, 64}, {64, 64}, {127, 127}, {128, 127}, {129, 127}, {255, 63}, {256, 63}, {257, 63}},
         {{256, 62, 1},  {63, 63, 1},   {255, 63, 0},  {257, 63, 0},  {62, 64, 0},   {64, 64, 0},
          {256, 64, 1},  {63, 65, 1},   {128, 126, 1}, {127, 127, 0}, {129, 127, 0}, {128, 128, 1}},
         {{256, 62, 0},  {63, 63, 0},   {255, 63, 1},  {257, 63, 1},  {62, 64, 1},   {64, 64, 1},
          {256, 64, 0},  {63, 65, 0},   {128, 126, 0}, {127, 127, 1}, {129, 127, 1}, {128, 128, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = std::make_unique<LifeField>();
        SetLive(*board, c.cells);
        EXPECT_EQ(Step(*board), c.first);
        EXPECT_EQ(Step(*board), c.second);
        EXPECT_EQ(board->tick, 2);
    }
}

TEST(ComputeGeneration, RPentominoPopulations) {
    auto board = std::make_unique<LifeField>();
    SetLive(*board, {{149, 100}, {150, 99}, {150, 100}, {150, 101}, {151, 99}});
    const int expected[] = {6, 7, 9, 8, 9};
    for (int generation = 1; generation <= 25; ++generation) {
        Step(*board);
        if (generation <= 5) {
            EXPECT_EQ(Population(*board), expected[generation - 1]) << "generation " << generation;
        }
    }
    EXPECT_EQ(Population(*board), 39);
    EXPECT_EQ(board->tick, 25);
}

// Nothing is ever born on the border: a full board keeps only its corners,
// and random boards leave the border dead and every cell 0 or 1.
TEST(ComputeGeneration, BorderStaysDeadAndCellsStayBinary) {
    auto board = std::make_unique<LifeField>();
    for (int x = 1; x <= Dish{}.width; ++x)
        for (int y = 1; y <= Dish{}.height; ++y) board->SetCell(x, y, 1);
    const std::vector<Report> reports = Step(*board);
    EXPECT_EQ(reports.size(), 60000u - 4);
    EXPECT_EQ(Population(*board), 4);
    for (const Cell c : {Cell{1, 1}, Cell{300, 1}, Cell{1, 200}, Cell{300, 200}}) EXPECT_EQ(board->GetCell(c.x, c.y), 1);

    uint32_t seed = 12345;
    for (int round = 0; round < 4; ++round) {
        board->Clear();
        for (int x = 1; x <= Dish{}.width; ++x) {
            for (int y = 1; y <= Dish{}.height; ++y) {
                seed = seed * 1664525 + 1013904223;
                board->SetCell(x, y, (seed >> 16) % 3 == 0);
            }
        }
        for (int generation = 0; generation < 5; ++generation) Step(*board);
        for (int x = 0; x < (Dish{}.width + 2); ++x) {
            for (int y = 0; y < (Dish{}.height + 2); ++y) {
                const uint8_t cell = board->GetCell(x, y);
                ASSERT_LE(cell, 1) << x << "," << y;
                if (!Dish{}.Contains(x, y)) {
                    ASSERT_EQ(cell, 0) << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
