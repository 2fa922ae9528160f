// Reading Life 1.06 files: cell lines, comment and rule lines, bad input.

#include "patterns/Life105.h"
#include "patterns/Life106.h"
#include "support/ReadTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string TooBig = kTooBig;
const std::string BadLine = kLife106BadLine;

std::vector<ReadCase> ReadCases() {
    const ReadOutcome done = ReadOutcome::Complete;
    const ReadOutcome partial = ReadOutcome::Partial;
    const ReadOutcome stop = ReadOutcome::Stopped;
    return {
        {"Glider", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", done, {},
         {{150, 99}, {151, 100}, {149, 101}, {150, 101}, {151, 101}}},
        {"CornersCrLf", "#Life 1.06\r\n-149 -99\r\n150 100\r\n", done, {}, {{1, 1}, {300, 200}}},
        {"DecimalOnly", "#Life 1.06\n010 -08\n", done, {}, {{160, 92}}},
        {"BlanksAndTrailingText", "#Life 1.06\n\n   \n\t3   4 and more\n", done, {}, {{153, 104}}},
        {"HeaderOnly", "#Life 1.06\n", done, {}, {}},
        {"CommentLines", "#Life 1.06\n#D about it\n#N\n#C more\n#O someone\n0 0\n", done, {}, {{150, 100}},
         " about it\r\n more\r\n"},
        {"RuleLines", "#Life 1.06\n#R 23/3\n#R B3/S23\n#R  b3/s23 \n0 0\n", done, {}, {{150, 100}}},
        {"OtherRule", "#Life 1.06\n#D kept\n#R 34/3\n0 0\n", stop, {UnsupportedRuleMessage("#R 34/3")}, {},
         " kept\r\n"},
        {"OffTheBoard", "#Life 1.06\n151 0\n0 0\n-4294967146 0\n99999999999999999999 0\n", partial, {TooBig},
         {{150, 100}}},
        {"LineWithOneNumber", "#Life 1.06\n1 1\n2\n3 3\n", stop, {BadLine}, {{151, 101}}},
        {"HexIsNoNumber", "#Life 1.06\n0x10 0\n", stop, {BadLine}, {}},
        {"BinaryBytes", Bytes("#Life 1.06\n\x01\xff\0\n"), stop, {BadLine}, {}},
    };
}

class Life106ReadTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Life106ReadTable, ReadsAsExpected) { ExpectRead(ReadLife106, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Files, Life106ReadTable, ::testing::ValuesIn(ReadCases()), CaseName);

TEST(Life106Reader, MessageTextIsExact) {
    EXPECT_EQ(BadLine, "Wrong Format!\n\nThis is not a valid Life 1.06 file - aborting load.");
}

TEST(Life106Reader, HugeInputsInBoundedMemory) {
    struct HugeCase {
        const char* name;
        std::string prefix, unit;
        uint64_t count;
        Cells cells;
    };
    const std::vector<HugeCase> cases = {
        {"10M cell lines", "#Life 1.06\n", "1 -1\n", 10'000'000, {{151, 99}}},
        {"one line of 100 MB", "#Life 1.06\n2 2", " ", 100u << 20, {{152, 102}}},
    };
    const long before = PeakResidentKilobytes();
    for (const HugeCase& c : cases) {
        GeneratedStreambuf source(c.prefix, c.unit, c.count, "\n");
        std::istream in(&source);
        LifeField board;
        std::string description;
        RecordingMessages messages;
        EXPECT_EQ(ReadLife106(in, board, description, messages), ReadOutcome::Complete) << c.name;
        EXPECT_TRUE(messages.shown.empty()) << c.name;
        EXPECT_EQ(LiveCells(board), c.cells) << c.name;
    }
    EXPECT_LT(PeakResidentKilobytes() - before, 16 * 1024);
}

}  // namespace
