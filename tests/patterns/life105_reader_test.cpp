// Reading Life 1.05 pattern files: messages, modes, clipping, line reading,
// number syntax, and hostile input.

#include "patterns/Life105.h"
#include "support/ReadTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The reader's messages as strings, to compare with what was shown.
const std::string NothingHere = kNothingHere;
const std::string WrongHeader = kWrongHeader;
const std::string BadBlockLine = kBadBlockLine;
const std::string BadListLine = kBadListLine;
const std::string TooBig = kTooBig;

struct ReadResult {
    ReadOutcome outcome;
    Cells cells;
    std::string description;
    std::vector<std::string> messages;
};

ReadResult Read(const std::string& file, std::string description = "left over") {
    std::istringstream in(file);
    LifeField board;
    RecordingMessages messages;
    const ReadOutcome outcome = ReadLife105(in, board, description, messages);
    EXPECT_TRUE(BorderIsDead(board));
    EXPECT_TRUE(NothingOffTheBoard(board));
    return {outcome, LiveCells(board), description, messages.shown};
}

TEST(Life105Reader, MessageTextsAreExact) {
    EXPECT_STREQ(kNothingHere,
                 "Nothing here!\n\nThis file does not appear to contain any Life cell data.");
    EXPECT_STREQ(kWrongHeader,
                 "Wrong Format!\n\nThis is not a valid Life 1.05 file (wrong header).\n"
                 "Will attempt to load cell data if I can find any.");
    EXPECT_EQ(UnsupportedRuleMessage("#R 34/3"),
              "Unsupported Rule!\n\nThis file expects Life rule 34/3\n"
              "which is not supported by this program.\nLoad aborted.");
    EXPECT_EQ(UnsupportedRuleMessage("#R"),
              "Unsupported Rule!\n\nThis file expects Life rule\n"
              "which is not supported by this program.\nLoad aborted.");
    EXPECT_STREQ(kBadBlockLine,
                 "Wrong Format!\n\nThis is not a valid Life 1.05 file - Aborting Load.");
    EXPECT_STREQ(kBadListLine,
                 "Wrong Format!\n\nThis is not a valid Life 1.05 file - aborting load.");
    EXPECT_STREQ(kTooBig,
                 "Too Big!\n\nThe life pattern in this file is larger than the life board\n"
                 " of this program and was truncated.");
}

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

std::vector<ReadCase> ReadCases() {
    const ReadOutcome done = ReadOutcome::Complete;
    const ReadOutcome partial = ReadOutcome::Partial;
    const ReadOutcome stop = ReadOutcome::Stopped;
    const ReadOutcome none = ReadOutcome::NoCells;  // stopped, but the header said it was a pattern file

    // 1,790 description characters from 80-character "#D" lines (each adds 80).
    std::string longDescriptionFile = "#Life 1.05\r\n";
    std::string longDescription;
    for (int i = 0; i < 22; ++i) {
        longDescriptionFile += "#D" + Repeat('a' + i, 78) + "\r\n";
        longDescription += Repeat('a' + i, 78) + "\r\n";
    }
    longDescriptionFile += "#D" + Repeat('y', 28) + "\r\n";
    longDescription += Repeat('y', 28) + "\r\n";  // 1,790 now
    longDescriptionFile += "#D12345678\r\n";       // 10 characters: would make 1,800
    longDescriptionFile += "#D1234567\r\n";        // 9 characters: makes 1,799
    longDescription += "1234567\r\n";
    longDescriptionFile += "#D\r\n";               // 2 characters: no longer fits
    longDescriptionFile += "#N\r\n0 0\r\n";

    std::string row100 = Repeat('.', 100);
    row100[0] = row100[79] = row100[80] = row100[99] = '*';

    return {
        // Messages that stop the read.
        {"EmptyFile", "", stop, {NothingHere}, {}},
        {"HeaderOnly", "#Life 1.05\r\n", none, {NothingHere}, {}},
        {"OnlyEmptyLines", "\r\n\n\r\n\n", stop, {NothingHere}, {}},
        {"WrittenEmptyBoard", "#Life 1.05\r\n#N\r\n", none, {NothingHere}, {}},
        {"EndAfterDescription", "#Life 1.05\r\n#D hi\r\n", none, {NothingHere}, {}, " hi\r\n"},
        {"EndAfterRuleR", "#Life 1.05\n#R 23/3\n\n", none, {NothingHere}, {}},
        {"UnsupportedRule", "#Life 1.05\r\n#D x\r\n#R 34/3\r\n0 0\r\n", stop,
         {UnsupportedRuleMessage("#R 34/3")}, {}, " x\r\n"},
        {"SecondRuleLineIsListData", "#Life 1.05\r\n#N\r\n#R 34/3\r\n0 0\r\n", stop, {BadListLine}, {}},
        {"DescriptionAfterRule", "#Life 1.05\r\n#N\r\n#D late\r\n0 0\r\n", stop, {BadListLine}, {}},
        {"CommentInDataPlace", "#Life 1.05\r\n#C made by hand\r\n0 0\r\n", stop, {BadListLine}, {}},
        {"ListLineWithOneNumber", "#Life 1.05\r\n1 1\r\n2\r\n3 3\r\n", stop, {BadListLine}, {{151, 101}}},
        {"HexPrefixWithoutDigits", "#Life 1.05\r\n0x 5\r\n", stop, {BadListLine}, {}},
        {"SignWithoutDigits", "#Life 1.05\r\n- 5 5\r\n", stop, {BadListLine}, {}},
        {"BlockLineWithOneNumber", "#Life 1.05\r\n#P 0 0\r\n*\r\n#P 1\r\n*\r\n", stop, {BadBlockLine},
         {{150, 100}}},
        {"BlockLineWithText", "#Life 1.05\r\n#Pfoo\r\n*\r\n", stop, {BadBlockLine}, {}},

        // Header and rule.
        {"BlockWithoutHeader", "#P 0 0\r\n*.*\r\n", done, {WrongHeader}, {{150, 100}, {152, 100}}},
        {"HeaderIsCaseSensitive", "#life 1.05\r\n0 0\r\n", stop, {WrongHeader, BadListLine}, {}},  // read as list data
        {"AnyHeaderVersion", "#Life 1.06 or so\r\n0 0\r\n", done, {}, {{150, 100}}},
        {"HeaderAndEmptyBlock", "#Life 1.05\r\n#P 0 0\r\n", done, {}, {}},
        {"RuleN", "#Life 1.05\r\n#N\r\n1 1\r\n", done, {}, {{151, 101}}},
        {"Rule23/3", "#Life 1.05\r\n#R 23/3\r\n1 1\r\n", done, {}, {{151, 101}}},
        {"Rule23/3WithMore", "#Life 1.05\r\n#R 23/3 something\r\n1 1\r\n", done, {}, {{151, 101}}},
        {"Rule23/3AtTheLineEnd", "#Life 1.05\r\n#R 23/3\r\n#P 0 0\r\n*\r\n", done, {}, {{150, 100}}},
        {"Rule23/3AndADigit", "#Life 1.05\r\n#R 23/36\r\n1 1\r\n", stop, {UnsupportedRuleMessage("#R 23/36")}, {}},
        {"Rule23/3AndADigitAfterMore", "#Life 1.05\r\n#R 23/30 or so\r\n1 1\r\n", stop,
         {UnsupportedRuleMessage("#R 23/30 or so")}, {}},

        // List mode.
        {"ListCorners", "#Life 1.05\r\n0 0\r\n-149 -99\r\n150 100\r\n", done, {},
         {{1, 1}, {150, 100}, {300, 200}}},
        {"ListOutside", "#Life 1.05\r\n151 0\r\n", partial, {TooBig}, {}},
        {"ListJustOutside", "#Life 1.05\r\n-150 0\r\n0 -100\r\n0 101\r\n", partial, {TooBig}, {}},
        {"CellNamedTwice", "#Life 1.05\r\n2 2\r\n2 2\r\n", done, {}, {{152, 102}}},
        {"NumberSyntax",
         "#Life 1.05\r\n0x10 010\r\n-0X1f +007\r\n\t 3-4\r\n08 trailing\r\n5   6 and more 7 8\r\n", done,
         {}, {{166, 108}, {119, 107}, {153, 96}, {150, 108}, {155, 106}}},
        {"LastLineWithoutLineEnd", "#Life 1.05\r\n1 1\r\n2 2", done, {}, {{151, 101}, {152, 102}}},
        {"LfLineEnds", "#Life 1.05\n#D a\n#N\n1 1\n", done, {}, {{151, 101}}, " a\r\n"},
        {"LoneCrEndsALine", "#Life 1.05\r1 1\r2 2\r\n3 3\n", done, {}, {{151, 101}, {152, 102}, {153, 103}}},
        {"HugeNumbersNeverWrap",
         "#Life 1.05\r\n"
         "99999999999999999999999999 0\r\n"   // past 64 bits
         "0 -99999999999999999999999999\r\n"
         "18446744073709551617 0\r\n"         // 2^64 + 1
         "4294967297 0\r\n"                   // 2^32 + 1: wrapped to 32 bits it would be 1
         "-4294967146 0\r\n"                  // wrapped, X + 150 would be 300
         "0 0x100000064\r\n"                  // 2^32 + 100
         "0 0\r\n",
         partial, {TooBig}, {{150, 100}}},

        // Block mode.
        {"BlockRightEdge", "#Life 1.05\r\n#P 100 0\r\n" + Repeat('*', 80) + "\r\n", partial, {TooBig},
         RowOfCells(100, 250, 300)},
        {"BlockRowLongerThan80", "#Life 1.05\r\n#P 0 0\r\n" + row100 + "\r\n", done, {},
         {{150, 100}, {229, 100}, {150, 101}, {169, 101}}},
        {"BlockRowOfExactly80", "#Life 1.05\r\n#P 0 0\r\n*" + Repeat('.', 79) + "\r\n*\r\n", done,
         {}, {{150, 100}, {150, 101}}},
        {"BlockEmptyAndBlankLines", "#Life 1.05\r\n#P 0 0\r\n*\r\n\r\n\n*\r\n   \r\n*\r\n", done, {},
         {{150, 100}, {150, 101}, {150, 103}}},
        {"BlockAnyOtherCharacterIsDead", "#Life 1.05\r\n#P -1 -1\r\n.*#a *\r\n", done, {},
         {{150, 99}, {154, 99}}},
        {"BlockNumbersWithoutBlanks", "#Life 1.05\r\n#P-2-0x2\r\n*\r\n", done, {}, {{148, 98}}},
        {"TwoBlocks", "#Life 1.05\r\n#P -149 -99\r\n**\r\n#P 149 100\r\n.*\r\n", done, {},
         {{1, 1}, {2, 1}, {300, 200}}},
        {"BlockOffTopLeft", "#Life 1.05\r\n#P -151 -100\r\n***\r\n***\r\n", partial, {TooBig}, {{1, 1}}},
        {"BlockWithHugeOrigin", "#Life 1.05\r\n#P 18446744073709551467 0\r\n*\r\n", partial, {TooBig}, {}},
        {"MessagesInOrder", "#P 200 0\r\n*\r\n", partial, {WrongHeader, TooBig}, {}},

        // Description.
        {"DescriptionLines", "#Life 1.05\r\n#D A glider\r\n#D\r\n#N\r\n0 0\r\n", done, {},
         {{150, 100}}, " A glider\r\n\r\n"},
        {"DescriptionLimit", longDescriptionFile, done, {}, {{150, 100}}, longDescription},
        {"DescriptionLongerThan80EndsIt", "#Life 1.05\r\n#D" + Repeat('q', 90) + "\r\n0 0\r\n", stop,
         {BadListLine}, {}, Repeat('q', 78) + "\r\n"},

        // Bytes that mean nothing in the format.
        {"NulInBlockRow", Bytes("#Life 1.05\r\n#P 0 0\r\n*\0*\r\n"), done, {},
         {{150, 100}, {152, 100}}},
        {"NulEndsNumber", Bytes("#Life 1.05\r\n1\0 2\r\n"), stop, {BadListLine}, {}},
        {"NulAfterNumbers", Bytes("#Life 1.05\r\n1 2\0\xff\r\n"), done, {}, {{151, 102}}},
        {"NulInHeader", Bytes("#Li\0fe\r\n0 0\r\n"), stop, {WrongHeader, BadListLine}, {}},
        {"NulAfterHeader", Bytes("#Life\0\xff\r\n0 0\r\n"), done, {}, {{150, 100}}},
    };
}

class Life105ReadTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Life105ReadTable, ReadsAsExpected) { ExpectRead(ReadLife105, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Files, Life105ReadTable, ::testing::ValuesIn(ReadCases()), CaseName);

TEST(Life105Reader, OnlySetsCellsLiveAndKeepsOthers) {
    LifeField board;
    board.SetCell(10, 10, 1);
    board.tick = 42;
    std::istringstream in("#Life 1.05\r\n0 0\r\n");
    std::string description = "old";
    RecordingMessages messages;
    EXPECT_EQ(ReadLife105(in, board, description, messages), ReadOutcome::Complete);
    EXPECT_EQ(LiveCells(board), (Cells{{10, 10}, {150, 100}}));
    EXPECT_EQ(board.tick, 42);
    EXPECT_EQ(description, "");
}

TEST(Life105Reader, GarbageNeverCrashesOrLeavesTheBoard) {
    std::mt19937 random(2024);
    const std::vector<std::string> prefixes = {"", "#Life 1.05\r\n", "#Life 1.05\r\n#P 0 0\r\n",
                                               "#Life 1.05\r\n#P 140 90\r\n", "#D\r\n#N\r\n"};
    const std::string alphabet = Bytes("*.#PDNRLife0123456789xX+- \t\r\n\0\xff");
    for (int round = 0; round < 2000; ++round) {
        std::string file = prefixes[round % prefixes.size()];
        const std::size_t length = random() % 600;
        for (std::size_t i = 0; i < length; ++i) {
            file += round % 2 == 0 ? static_cast<char>(random() & 0xff)
                                   : alphabet[random() % alphabet.size()];
        }
        const ReadResult r = Read(file);  // checks border and cell values
        const std::set<std::string> known = {NothingHere, WrongHeader, BadBlockLine, BadListLine, TooBig};
        for (std::size_t i = 0; i < r.messages.size(); ++i) {
            const std::string& m = r.messages[i];
            const bool isRule = m.rfind("Unsupported Rule!", 0) == 0;
            EXPECT_TRUE(known.count(m) == 1 || isRule) << "round " << round;
            if (i + 1 < r.messages.size()) {
                EXPECT_EQ(m, WrongHeader) << "round " << round;  // only the header warning goes on
            }
        }
        EXPECT_LE(r.messages.size(), 2u);
        EXPECT_LE(r.description.size(), 1799u);
    }
}

TEST(Life105Reader, HugeInputInBoundedMemory) {
    constexpr uint64_t k100MB = 100u * 1024 * 1024;
    struct HugeCase {
        const char* name;
        std::string prefix, unit;
        uint64_t count;
        std::string suffix;
        ReadOutcome outcome;
        std::vector<std::string> messages;
        std::size_t liveCells;
        bool readsEverything;
    };
    const std::vector<HugeCase> cases = {
        // One 100 MB block row: 101 rows of 80 cells fit (y 100..200, x 150..229).
        {"100MB block row", "#Life 1.05\r\n#P 0 0\r\n", Repeat('*', 4096), k100MB / 4096, "\r\n", ReadOutcome::Partial,
         {TooBig}, 101 * 80, true},
        // One 100 MB line of list data: every 80-character piece reads "7 7 ...".
        {"100MB list line", "#Life 1.05\r\n", Bytes("7 7 7 7 7 7 7 7 "), k100MB / 16, "", ReadOutcome::Complete, {}, 1, true},
        // One 100 MB description line: its first 80 characters are the
        // description, the rest is no cell data.
        {"100MB description line", "#Life 1.05\r\n#D", Repeat('a', 4096), k100MB / 4096, "\r\n", ReadOutcome::Stopped,
         {BadListLine}, 0, false},
        // Ten million list lines, the last one off the board.
        {"10M list lines", "#Life 1.05\r\n#N\r\n", "1 -1\r\n", 10'000'000, "400 0", ReadOutcome::Partial,
         {TooBig}, 1, true},
    };
    const long before = PeakResidentKilobytes();
    for (const HugeCase& c : cases) {
        GeneratedStreambuf source(c.prefix, c.unit, c.count, c.suffix);
        std::istream in(&source);
        LifeField board;
        std::string description;
        RecordingMessages messages;
        EXPECT_EQ(ReadLife105(in, board, description, messages), c.outcome) << c.name;
        EXPECT_EQ(messages.shown, c.messages) << c.name;
        EXPECT_EQ(LiveCells(board).size(), c.liveCells) << c.name;
        EXPECT_TRUE(BorderIsDead(board)) << c.name;
        EXPECT_LE(description.size(), 80u) << c.name;
        const uint64_t total = c.prefix.size() + c.unit.size() * c.count + c.suffix.size();
        if (c.readsEverything) {
            EXPECT_EQ(source.produced(), total) << c.name;
        } else {
            EXPECT_LT(source.produced(), uint64_t{1} << 20) << c.name;  // stopped early
        }
    }
    // Nothing of the input is kept: the peak stays where it was, give or take.
    EXPECT_LT(PeakResidentKilobytes() - before, 16 * 1024);
}

}  // namespace

// On other boards "#P" and list lines count from the board's centre cell
// ((32, 31) on 65 x 63); the pattern is one of rule 23/3, whatever the
// board's rule was, and the board keeps its size and edges.
TEST(Life105Reader, OtherBoardsCountFromTheirCentreCell) {
    const Dish odd{65, 63, Edges::Wrap, *ParseRule("B36/S23")};
    const ReadCase cases[] = {
        {"block", "#Life 1.05\n#P -1 -1\n.*.\n..*\n***\n", ReadOutcome::Complete, {},
         {{32, 30}, {33, 31}, {31, 32}, {32, 32}, {33, 32}}},
        {"list to the corners", "#Life 1.05\n#N\n0 0\n-31 -30\n33 32\n", ReadOutcome::Complete, {},
         {{32, 31}, {1, 1}, {65, 63}}},
        {"list off the board", "#Life 1.05\n-32 0\n", ReadOutcome::Partial, {kTooBig}, {}},
    };
    for (const ReadCase& c : cases) {
        LifeField board(odd);
        std::istringstream in(c.file);
        std::string description;
        RecordingMessages messages;
        EXPECT_EQ(ReadLife105(in, board, description, messages), c.outcome) << c.name;
        EXPECT_EQ(messages.shown, c.messages) << c.name;
        EXPECT_EQ(LiveCells(board), Sorted(c.cells)) << c.name;
        EXPECT_EQ(board.GetDish(), (Dish{65, 63, Edges::Wrap, LifeRule{}})) << c.name;
    }
}
