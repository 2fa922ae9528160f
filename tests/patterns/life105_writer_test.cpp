// Writing Life 1.05 files, and reading what was written.

#include "patterns/Life105.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

class RecordingMessages : public ReaderMessages {
public:
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

std::string Written(const LifeField& board) {
    std::ostringstream out;
    WriteLife105(out, board);
    return out.str();
}

TEST(Life105Writer, WritesExactFormat) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells;
        std::string file;
    };
    const Case cases[] = {
        {"empty board", {}, "#Life 1.05\r\n#N\r\n"},
        {"corners", {{300, 200}, {1, 1}}, "#Life 1.05\r\n#N\r\n-149 -99\r\n150 100\r\n"},
        {"row order, then column order", {{1, 2}, {2, 1}, {150, 100}, {151, 100}},
         "#Life 1.05\r\n#N\r\n-148 -99\r\n-149 -98\r\n0 0\r\n1 0\r\n"},
    };
    for (const Case& c : cases) {
        LifeField board;
        board.tick = 99;  // the generation counter is not saved
        for (const auto& [x, y] : c.cells) board.SetCell(x, y, 1);
        EXPECT_EQ(Written(board), c.file) << c.name;
    }
}

TEST(Life105Writer, IgnoresTheBorder) {
    LifeField board;
    for (int x = 0; x < (Dish{}.width + 2); ++x) board.SetCell(x, 0, 1);
    for (int y = 0; y < (Dish{}.height + 2); ++y) board.SetCell(301, y, 1);
    EXPECT_EQ(Written(board), "#Life 1.05\r\n#N\r\n");
}

TEST(Life105Writer, RoundTripKeepsEveryCell) {
    std::mt19937 random(7);
    for (int percent : {3, 50, 100}) {
        LifeField board;
        for (int x = 1; x <= Dish{}.width; ++x)
            for (int y = 1; y <= Dish{}.height; ++y)
                if (static_cast<int>(random() % 100) < percent) board.SetCell(x, y, 1);
        board.tick = 17;

        std::istringstream in(Written(board));
        LifeField back;
        std::string description = "old description";
        RecordingMessages messages;
        EXPECT_EQ(ReadLife105(in, back, description, messages), ReadOutcome::Complete);
        EXPECT_TRUE(messages.shown.empty()) << percent;
        EXPECT_EQ(description, "") << percent;
        EXPECT_EQ(back.tick, 0);
        for (int x = 0; x <= back.Width() + 1; ++x)
            for (int y = 0; y <= back.Height() + 1; ++y)
                ASSERT_EQ(back.GetCell(x, y), board.GetCell(x, y)) << percent << "% cell " << x << "," << y;
    }
}

TEST(Life105Writer, EmptyBoardReadsBackAsNothingHere) {
    // The message is shown, and the read ends as one without cells: the
    // desktop program stops there, the command-line tools read an empty board.
    std::istringstream in(Written(LifeField{}));
    LifeField back;
    std::string description;
    RecordingMessages messages;
    EXPECT_EQ(ReadLife105(in, back, description, messages), ReadOutcome::NoCells);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kNothingHere});
}

}  // namespace
