// Reading and writing RLE files: the forms of the format, placement, rules,
// the description, bad input, and the exact text written.

#include "board/Dish.h"
#include "patterns/Life105.h"
#include "patterns/Rle.h"
#include "support/ReadTable.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each expected message as std::string, comparable with the message lists in the cases.
const std::string NothingHere = kNothingHere;
const std::string TooBig = kTooBig;
const std::string NoHeader = kRleNoHeader;
const std::string BadHeader = kRleBadHeader;
const std::string BadCharacter = kRleBadCharacter;
const std::string NoEnd = kRleNoEnd;

// The unsupported-rule text quotes the rule exactly as the file wrote it, grid suffix included,
// e.g. "B36/S23:K300,200".
std::string RuleMessage(const std::string& rule) {
    return "Unsupported Rule!\n\nThis file expects Life rule " + rule +
           "\nwhich is not supported by this program.\nLoad aborted.";
}

// The glider "bo$2bo$3o!" with its 3 x 3 rectangle's top-left cell at (x, y).
Cells Glider(int x, int y) { return {{x + 1, y}, {x + 2, y + 1}, {x, y + 2}, {x + 1, y + 2}, {x + 2, y + 2}}; }

// Comment lines give the description with their "#C", "#N", "#O", "#D" or "#c" removed but the
// blank after it kept, so "#N Glider" yields " Glider\r\n"; the description is kept even when the
// read stops.
std::vector<ReadCase> ReadCases() {
    // A rule passes when it means B3/S23 in any of the forms below: B and S in either order, with
    // or without '/', any case, the survival-first "23/3", the name Life, blank or empty; a "#r"
    // line is checked as well and refuses the file on its own.
    const ReadOutcome done = ReadOutcome::Complete;
    // Counts beyond the board, even past 64 bits, only cut what is set: "4000000000o" starting at
    // x = 150 fills columns 150 to 300 of row 100, and after a huge dead run the next row's 'o'
    // still lands at (150, 101).
    const ReadOutcome partial = ReadOutcome::Partial;
    // Unlike plaintext, cells set before a bad character stay, as (149, 100) in BinaryBytes; a
    // file without the closing '!' keeps its cells with NoEnd, listed before TooBig when both
    // apply.
    const ReadOutcome stop = ReadOutcome::Stopped;

    // With x = 200 centred, the rectangle starts at 150 - 100 = 50, so the 'o' of each "ob" lands
    // on 50, 52, ..., 248, which is everyOther; a line of 200 characters reads like any other.
    std::string alternating;  // 200 items on one line of 200 characters
    for (int i = 0; i < 100; ++i) alternating += "ob";
    Cells everyOther;
    for (int x = 50; x < 250; x += 2) everyOther.emplace_back(x, 100);

    // 22 comment lines of 78 characters make 1,760 characters with their line
    // ends; a 23rd does not fit, a line of 37 characters then does (1,799).
    std::string longComments, longDescription;
    // Each comment becomes its 78 characters plus "\r\n", 80 in all; 22 of them make 1,760, the
    // 23rd would make 1,840 and is dropped, while the 37-character line after it still fits at
    // 1,799.
    for (int i = 0; i < 23; ++i) longComments += "#C" + std::string(78, static_cast<char>('a' + i)) + "\n";
    for (int i = 0; i < 22; ++i) longDescription += std::string(78, static_cast<char>('a' + i)) + "\r\n";
    longComments += "#C" + std::string(37, 'z') + "\n";
    longDescription += std::string(37, 'z') + "\r\n";

    // Without a grid in the rule, the header's rectangle is centred on (150, 100) with halves
    // rounded down, so x = 4, y = 2 starts at (148, 99), and Pos adds to (150, 100). With a
    // ":P300,200" grid the centre moves to (151, 101): the glider starts at (150, 100) and
    // Pos=-150,-100 reaches (1, 1). Runs past the header's width are still set, and a 302-wide
    // rectangle stays centred, losing x = -1 to the edge.
    return {
        // The format's forms.
        {"Glider", "#N Glider\n#O Someone\n#C A small ship.\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n", done, {},
         Glider(149, 99), " Glider\r\n Someone\r\n A small ship.\r\n"},
        {"CompactHeaderAndCrLf", "#c lower case\r\nx=3,y=3,rule=b3/s23\r\nbo$2bo$3o!\r\n", done, {}, Glider(149, 99),
         " lower case\r\n"},
        {"ItemsSplitByBlanksAndLineEnds", "x = 5, y = 3\r\n2ob2o$\r\n3bo\r$ 5o !\r\n", done, {},
         Joined({{148, 99}, {149, 99}, {151, 99}, {152, 99}, {151, 100}}, RowOfCells(101, 148, 152))},
        {"LoneCrLineEnds", "#D old style\rx = 3, y = 3\rbo$2bo$\r3o!\r", done, {}, Glider(149, 99),
         " old style\r\n"},
        {"RowSkips", "x = 1, y = 5\no4$o!", done, {}, {{150, 98}, {150, 102}}},
        {"DotDeadOtherLettersLive", "x = 6, y = 1\no.xAzb!", done, {},
         {{147, 100}, {149, 100}, {150, 100}, {151, 100}}},
        {"LineLongerThan70", "x = 200, y = 1\n" + alternating + "!\n", done, {}, everyOther},
        {"CountZero", "x = 2, y = 1\n0o2o!", done, {}, {{149, 100}, {150, 100}}},
        {"AnythingAfterEndIgnored", Bytes("x = 1, y = 1\no!\nnot RLE \x01\xff\0 $$ 3o\n"), done, {}, {{150, 100}}},
        {"EmptyPattern", "x = 0, y = 0, rule = B3/S23\n!\n", done, {}, {}},
        {"BlankLinesBeforeHeader", "\n\n  x = 1, y = 1\no!", done, {}, {{150, 100}}},

        // Placement.
        {"EvenSizeRoundsDown", "x = 4, y = 2\n4o$o2bo!", done, {},
         Joined(RowOfCells(99, 148, 151), {{148, 100}, {151, 100}})},
        {"Position", "#CXRLE Pos=-149,-99 Gen=12\nx = 2, y = 1\n2o!", done, {}, {{1, 1}, {2, 1}}},
        {"PositionPartlyOffBoard", "#CXRLE Pos=150,0\nx = 2, y = 1\n2o!", partial, {TooBig}, {{300, 100}}},
        {"RunsPastTheRectangle", "x = 2, y = 2\n4o2$o!", done, {}, Joined(RowOfCells(99, 149, 152), {{149, 101}})},
        {"PositionBlanksBeforeComma", "#CXRLE Pos=3 ,4\nx = 1, y = 1\no!", done, {}, {{153, 104}}},
        {"OtherHashLinesLeftAlone", "#CXRLE Pos=0,0\n#R 34/3\n#P 5 5\nx = 1, y = 1\no!", done, {}, {{150, 100}}},
        // A rectangle that fits the board is moved onto it wholly.
        {"WholeBoardMovedIn", "x = 300, y = 200\no298bo199$o298bo!", done, {}, {{1, 1}, {300, 1}, {1, 200}, {300, 200}}},
        {"WiderThanTheBoardStaysCentred", "x = 302, y = 1\no300bo!", partial, {TooBig}, {{300, 100}}},
        // The bounded plane of this board counts from its own centre.
        {"BoardGridCentred", "x = 3, y = 3, rule = B3/S23:P300,200\nbo$2bo$3o!", done, {}, Glider(150, 100)},
        {"BoardGridPosition", "#CXRLE Pos=-150,-100\nx = 2, y = 1, rule = B3/S23:P300,200\n2o!", done, {},
         {{1, 1}, {2, 1}}},
        {"WholeBoardGrid", "x = 300, y = 200, rule = b3s23:p300,200\no298bo199$o298bo!", done, {},
         {{1, 1}, {300, 1}, {1, 200}, {300, 200}}},
        {"BoardGridFromRuleLine", "#r B3/S23:P300,200\nx = 2, y = 1\n2o!", done, {}, {{150, 101}, {151, 101}}},

        // Rules.
        {"RuleB3S23", "x = 1, y = 1, rule = B3/S23\no!", done, {}, {{150, 100}}},
        {"RuleMixedCaseWithBlanks", "x = 1, y = 1, rule =  b3/S23 \no!", done, {}, {{150, 100}}},
        {"Rule23/3", "x = 1, y = 1, rule = 23/3\no!", done, {}, {{150, 100}}},
        {"RuleEmpty", "x = 1, y = 1, rule =\no!", done, {}, {{150, 100}}},
        {"RuleBlank", "x = 1, y = 1, rule =  \t \no!", done, {}, {{150, 100}}},
        {"RuleLife", "x = 1, y = 1, rule = Life\no!", done, {}, {{150, 100}}},
        {"RuleLifeUpperCase", "x = 1, y = 1, rule =  LIFE \no!", done, {}, {{150, 100}}},
        {"RuleSurvivalFirst", "x = 1, y = 1, rule = S23/B3\no!", done, {}, {{150, 100}}},
        {"RuleWithoutSlash", "x = 1, y = 1, rule = b3s23\no!", done, {}, {{150, 100}}},
        {"RuleWithoutSlashSurvivalFirst", "x = 1, y = 1, rule = S23B3\no!", done, {}, {{150, 100}}},
        {"RuleLineLife", "#r B3/S23\nx = 1, y = 1\no!", done, {}, {{150, 100}}},
        // Rules and grids this program cannot run.
        {"OtherKindOfRule", "#C kept\nx = 3, y = 3, rule = 23/3/4\nbo$2bo$3o!", stop, {RuleMessage("23/3/4")}, {},
         " kept\r\n"},
        {"NamedRuleUnknown", "x = 1, y = 1, rule = LifeHistory\no!", stop, {RuleMessage("LifeHistory")}, {}},
        {"KleinBottle", "x = 1, y = 1, rule = B36/S23:K300,200\no!", stop, {RuleMessage("B36/S23:K300,200")}, {}},
        {"GridTooSmall", "x = 1, y = 1, rule = B3/S23:P7,100\no!", stop, {RuleMessage("B3/S23:P7,100")}, {}},
        {"GridTooLarge", "x = 1, y = 1, rule = B3/S23:T4097,100\no!", stop, {RuleMessage("B3/S23:T4097,100")}, {}},
        {"GridUnbounded", "x = 1, y = 1, rule = B3/S23:P300,0\no!", stop, {RuleMessage("B3/S23:P300,0")}, {}},
        {"GridOneSide", "x = 1, y = 1, rule = B3/S23:T300\no!", stop, {RuleMessage("B3/S23:T300")}, {}},
        {"GridSheared", "x = 1, y = 1, rule = B3/S23:T300,200+1\no!", stop, {RuleMessage("B3/S23:T300,200+1")}, {}},
        {"OtherRuleLine", "#C kept\n#r B3/S23V\nx = 1, y = 1\no!", stop, {RuleMessage("B3/S23V")}, {}, " kept\r\n"},
        {"OtherRuleLineBesideLifeHeader", "#r W110\nx = 1, y = 1, rule = B3/S23\no!", stop,
         {RuleMessage("W110")}, {}},

        // Description.
        {"LongCommentCutInPieces", "#C" + std::string(100, 'q') + "\nx = 0, y = 0\n!", done, {}, {},
         std::string(78, 'q') + "\r\n" + std::string(22, 'q') + "\r\n"},
        {"DescriptionLimit", longComments + "x = 0, y = 0\n!", done, {}, {}, longDescription},

        // Bad input.
        {"Empty", "", stop, {NothingHere}, {}},
        {"OnlyComments", "#C a\n#N b\n\n", stop, {NothingHere}, {}, " a\r\n b\r\n"},
        {"NoHeader", "#C comment\nbo$2bo$3o!", stop, {NoHeader}, {}, " comment\r\n"},
        {"HeaderWithoutNumbers", "x = , y = \no!", stop, {BadHeader}, {}},
        {"HeaderWithoutY", "x = 3\no!", stop, {BadHeader}, {}},
        {"HeaderNegative", "x = -3, y = 1\no!", stop, {BadHeader}, {}},
        {"MissingEnd", "x = 3, y = 3\nbo$2bo$3o", partial, {NoEnd}, Glider(149, 99)},
        {"MissingEndAndTooBig", "#CXRLE Pos=150,0\nx = 2, y = 1\n2o", partial, {NoEnd, TooBig}, {{300, 100}}},
        {"BinaryBytes", "x = 2, y = 1\no\x01\xffo!", stop, {BadCharacter}, {{149, 100}}},
        {"NulByte", Bytes("x = 2, y = 1\no\0o!"), stop, {BadCharacter}, {{149, 100}}},
        {"HugeLiveCount", "x = 1, y = 1\n4000000000o!", partial, {TooBig}, RowOfCells(100, 150, 300)},
        {"HugeDeadCount", "x = 1, y = 1\n4000000000bo$o!", partial, {TooBig}, {{150, 101}}},
        {"HugeRowSkip", "x = 1, y = 1\n4000000000$o!", partial, {TooBig}, {}},
        {"CountPast64Bits", "x = 1, y = 1\n99999999999999999999999999bo$o!", partial, {TooBig}, {{150, 101}}},
        {"HugeRectangle", "x = 4000000000, y = 4000000000\no!", partial, {TooBig}, {}},
    };
}

class RleReadTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RleReadTable, ReadsAsExpected) { ExpectRead(ReadRle, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Files, RleReadTable, ::testing::ValuesIn(ReadCases()), CaseName);

// Each text has the plaintext messages' form; only NoEnd says the cells found were loaded,
// matching its Partial outcome.
TEST(RleReader, MessageTextsAreExact) {
    EXPECT_EQ(NoHeader, "Wrong Format!\n\nThis is not a valid RLE file (no \"x = \" header line) - aborting load.");
    EXPECT_EQ(BadHeader, "Wrong Format!\n\nThis is not a valid RLE file (bad header line) - aborting load.");
    EXPECT_EQ(BadCharacter,
              "Wrong Format!\n\nThis is not a valid RLE file (unexpected character in the cell data) - aborting load.");
    EXPECT_EQ(NoEnd, "Wrong Format!\n\nThis RLE file does not end with \"!\" and may be incomplete.\n"
                     "The cells found were loaded.");
}

// Reading only adds live cells: the cell at (10, 10) survives, and "obo" centred with x = 3 adds
// 149 and 151 of row 100.
TEST(RleReader, OnlySetsCellsLive) {
    LifeField board;
    board.SetCell(10, 10, 1);
    std::istringstream in("x = 3, y = 1\nobo!");
    std::string description;
    RecordingMessages messages;
    EXPECT_EQ(ReadRle(in, board, description, messages), ReadOutcome::Complete);
    EXPECT_EQ(LiveCells(board), (Cells{{10, 10}, {149, 100}, {151, 100}}));
}

// Counts and file sizes cost reading time only: memory stays where it was and
// a count is never walked cell by cell.
TEST(RleReader, HugeInputsInBoundedMemory) {
    constexpr uint64_t k100MB = 100u * 1024 * 1024;
    struct HugeCase {
        const char* name;
        std::string prefix, unit;
        uint64_t count;
        std::string suffix;
        std::vector<std::string> messages;
        std::size_t liveCells;
    };
    // For the long line, x = 2 starts the row at 149, so the 'o' of each "ob" falls on 149, 151,
    // ..., 299: 76 cells before the board ends. The dead runs and the row skip carry every 'o' of
    // the second case off the board. The third case's comment lines are 1,025 bytes each and must
    // not grow the description past its limit.
    const std::vector<HugeCase> cases = {
        // One 100 MB line of runs: the first 150 cells of the row fit.
        {"100MB line", "x = 2, y = 1\n", "ob", k100MB / 2, "!", {TooBig}, 76},
        // Ten million counts of four billion, then one cell far away.
        {"10M huge counts", "x = 1, y = 1\n", "4000000000b", 10'000'000, "o$4000000000$o!", {TooBig}, 0},
        // 100 MB of comment lines before the header.
        {"100MB of comments", "", "#C " + std::string(1021, 'c') + "\n", k100MB / 1024, "x = 1, y = 1\no!", {}, 1},
    };
    const long before = PeakResidentKilobytes();
    for (const HugeCase& c : cases) {
        GeneratedStreambuf source(c.prefix, c.unit, c.count, c.suffix);
        std::istream in(&source);
        LifeField board;
        std::string description;
        RecordingMessages messages;
        // Partial exactly when a message is expected, since the only message expected here is
        // TooBig.
        EXPECT_EQ(ReadRle(in, board, description, messages),
                  c.messages.empty() ? ReadOutcome::Complete : ReadOutcome::Partial)
            << c.name;
        EXPECT_EQ(messages.shown, c.messages) << c.name;
        EXPECT_EQ(LiveCells(board).size(), c.liveCells) << c.name;
        // 1,799 is the description length reached in DescriptionLimit.
        EXPECT_LE(description.size(), 1799u) << c.name;
        // The exact byte count shows the input is read once, nothing past its end, unlike the
        // plaintext reader's two passes.
        EXPECT_EQ(source.produced(), c.prefix.size() + c.unit.size() * c.count + c.suffix.size()) << c.name;
    }
    // 16 MB against 100 MB of input: neither the long line, the counts nor the comments may be
    // held whole.
    EXPECT_LT(PeakResidentKilobytes() - before, 16 * 1024);
}

std::string Written(const LifeField& board, const std::string& description = "") {
    std::ostringstream out;
    WriteRle(out, board, description);
    return out.str();
}

TEST(RleWriter, WritesExactFormat) {
    struct Case {
        const char* name;
        Cells cells;
        std::string file;
        std::string description = "";
    };
    // On these boards the writer declares the bounded 300 x 200 plane, so positions count from
    // that grid's centre (151, 101): the glider at (149, 99) gives Pos=-2,-2 and (1, 1) gives
    // Pos=-150,-100. Empty rows fold into a count before '$', as "3$" goes from row 1 to row 4,
    // and dead cells after a row's last live one are left out.
    const std::vector<Case> cases = {
        {"empty board", {}, "#CXRLE Pos=0,0\nx = 0, y = 0, rule = B3/S23:P300,200\n!\n"},
        {"glider", Glider(149, 99), "#CXRLE Pos=-2,-2\nx = 3, y = 3, rule = B3/S23:P300,200\nbo$2bo$3o!\n"},
        {"empty rows and trailing dead cells", {{1, 1}, {3, 1}, {2, 4}},
         "#CXRLE Pos=-150,-100\nx = 3, y = 4, rule = B3/S23:P300,200\nobo3$bo!\n"},
        {"a whole row", RowOfCells(200, 1, 300),
         "#CXRLE Pos=-150,99\nx = 300, y = 1, rule = B3/S23:P300,200\n300o!\n"},
        // The description as comment lines, the position line after them.
        {"described", Glider(149, 99),
         "#C Glider\n#C\n#C A small ship.\n#CXRLE Pos=-2,-2\nx = 3, y = 3, rule = B3/S23:P300,200\nbo$2bo$3o!\n",
         " Glider\r\n\r\n A small ship.\r\n"},
        {"line ends of every kind", {},
         "#Cone\n#Ctwo\n#Cthree\n#Cfour\n#CXRLE Pos=0,0\nx = 0, y = 0, rule = B3/S23:P300,200\n!\n",
         "one\r\ntwo\nthree\rfour"},
    };
    // A description line is written right after "#C" with no blank added, so " Glider" becomes "#C
    // Glider" and an empty line a bare "#C".
    for (const Case& c : cases) {
        LifeField board = BoardWithCells(c.cells);
        // The tick is set so the expected texts show it is not written: no Gen= appears.
        board.tick = 9;
        EXPECT_EQ(Written(board, c.description), c.file) << c.name;
    }
}

// Lines of at most 70 characters, each ending with a whole item, "!" only at
// the end: checked on a board of many short runs.
TEST(RleWriter, LinesStayWithin70CharactersWithoutSplittingItems) {
    // A random board gives many short runs, so the run data spans many lines and the 70-character
    // limit is actually reached.
    const std::string file = Written(RandomBoard(11, 50));
    std::istringstream lines(file);
    std::string line;
    std::getline(lines, line);
    // rfind at 0 checks that the first line starts with the position line; the second must be the
    // header exactly.
    EXPECT_EQ(line.rfind("#CXRLE Pos=", 0), 0u);
    std::getline(lines, line);
    EXPECT_EQ(line, "x = 300, y = 200, rule = B3/S23:P300,200");
    // A line must be whole items, an optional count then b, o or $, and may end with the closing
    // '!'; an item split across lines would leave a bare count at a line's end and fail the match.
    const std::regex items("([0-9]*[bo$])*([0-9]*[bo$]|!)");
    int runLines = 0;
    while (std::getline(lines, line)) {
        ++runLines;
        EXPECT_LE(line.size(), 70u) << line;
        EXPECT_TRUE(std::regex_match(line, items)) << line;
        // '!' appears exactly on the line after which the stream has nothing left.
        EXPECT_EQ(line.find('!') != std::string::npos, lines.peek() == EOF) << line;
    }
    // More than 500 run lines, so the checks above ran many times.
    EXPECT_GT(runLines, 500);
    EXPECT_EQ(file.back(), '\n');
}

// A rule, and a grid, set the board they declare; a rule alone keeps the
// board's size and edges. Cells go where the grid's coordinates put them.
TEST(RleReader, RuleAndGridSetTheBoard) {
    // Each Dish is written as width, height, edges and rule, the order the cases below use.
    const LifeRule life{};
    const LifeRule highLife = *ParseRule("B36/S23");
    const LifeRule dayAndNight = *ParseRule("B3678/S34678");
    const Dish oddTorus{65, 63, Edges::Wrap, highLife};
    // With GridTooSmall and GridTooLarge, these cases bound a grid's sides to 8 through 4096.
    struct Case {
        const char* name;
        Dish before;
        std::string file;
        Dish after;
        Cells cells;
    };
    // A grid sets size and edges, P giving Edges::Walls and T giving Edges::Wrap, and counts from
    // (W / 2 + 1, H / 2 + 1) rounded down: for 65 x 63 that is (33, 32), so the centred glider
    // starts at (32, 31) and Pos=-32,-31 reaches (1, 1). A rule alone centres on (W / 2, H / 2),
    // (32, 31) on the odd torus. With a grid on the "#r" line, the grid is used but the header's
    // rule wins.
    const std::vector<Case> cases = {
        {"bounded plane, centred", Dish{}, "x = 3, y = 3, rule = B36/S23:P1000,800\nbo$2bo$3o!",
         {1000, 800, Edges::Walls, highLife}, Glider(500, 400)},
        {"torus, grid position", Dish{}, "#CXRLE Pos=-500,-400\nx = 3, y = 3, rule = B36/S23:T1000,800\nbo$2bo$3o!",
         {1000, 800, Edges::Wrap, highLife}, Glider(1, 1)},
        {"odd grid, its corners", Dish{}, "#CXRLE Pos=-32,-31\nx = 65, y = 63, rule = b3s23:p65,63\no63bo62$o63bo!",
         {65, 63, Edges::Walls, life}, {{1, 1}, {65, 1}, {1, 63}, {65, 63}}},
        {"odd grid, centred", Dish{}, "x = 3, y = 3, rule = B3/S23:T65,63\nbo$2bo$3o!", {65, 63, Edges::Wrap, life},
         Glider(32, 31)},
        {"rule alone keeps size and edges", oddTorus, "x = 3, y = 3, rule = Life\nbo$2bo$3o!",
         {65, 63, Edges::Wrap, life}, Glider(31, 30)},
        {"no rule keeps the board's", oddTorus, "x = 1, y = 1\no!", oddTorus, {{32, 31}}},
        {"named rule, smallest grid", Dish{}, "x = 1, y = 1, rule = Day & Night:T8,8\no!",
         {8, 8, Edges::Wrap, dayAndNight}, {{5, 5}}},
        {"largest grid", Dish{}, "x = 1, y = 1, rule = b3678/s34678:P4096,4096\no!",
         {4096, 4096, Edges::Walls, dayAndNight}, {{2049, 2049}}},
        {"rule line's grid, header's rule", Dish{}, "#r B36/S23:T100,80\nx = 1, y = 1, rule = B3/S23\no!",
         {100, 80, Edges::Wrap, life}, {{51, 41}}},
        {"classic rule form, moved in", Dish{}, "x = 10, y = 1, rule = 23/36:P10,8\no8bo!",
         {10, 8, Edges::Walls, highLife}, {{1, 5}, {10, 5}}},
    };
    for (const Case& c : cases) {
        LifeField board(c.before);
        std::istringstream in(c.file);
        std::string description;
        RecordingMessages messages;
        EXPECT_EQ(ReadRle(in, board, description, messages), ReadOutcome::Complete) << c.name;
        EXPECT_EQ(messages.shown, std::vector<std::string>{}) << c.name;
        EXPECT_EQ(board.GetDish(), c.after) << c.name;
        // The expected cells are sorted to match the order LiveCells gives.
        EXPECT_EQ(LiveCells(board), Sorted(c.cells)) << c.name;
    }
}

// What the writer writes on any board reads back onto any other as the
// same board, cell for cell.
TEST(RleWriter, RoundTripsOnEveryBoard) {
    const LifeRule highLife = *ParseRule("B36/S23");
    // The dishes differ in odd sides, wrap or walls, a rule with no survival digits, and a long
    // thin plane.
    const Dish dishes[] = {{65, 63, Edges::Wrap, highLife}, {8, 8, Edges::Walls, *ParseRule("B2/S")},
                           {1000, 17, Edges::Walls, LifeRule{}}, Dish{}};
    for (const Dish& dish : dishes) {
        const LifeField board = RandomBoard(7, 30, dish);
        const std::string file = Written(board);
        // The target starts as a 500 x 400 wrap of Life, so each dish must be restored from the
        // file alone.
        LifeField back(Dish{500, 400, Edges::Wrap, LifeRule{}});
        std::istringstream in(file);
        std::string description;
        RecordingMessages messages;
        EXPECT_EQ(ReadRle(in, back, description, messages), ReadOutcome::Complete) << file;
        // Only the first 80 characters, the position and header lines, are printed on failure.
        EXPECT_EQ(back.GetDish(), dish) << file.substr(0, 80);
        EXPECT_TRUE(back.SameCells(board)) << file.substr(0, 80);
    }
    // A torus of B36/S23 says so in its header, the position in the grid's
    // coordinates.
    LifeField torus(Dish{1000, 800, Edges::Wrap, highLife});
    torus.SetCell(501, 401, 1);
    // The single cell at (501, 401) is the grid's centre, (1000 / 2 + 1, 800 / 2 + 1), hence
    // Pos=0,0.
    EXPECT_EQ(Written(torus), "#CXRLE Pos=0,0\nx = 1, y = 1, rule = B36/S23:T1000,800\no!\n");
}

}  // namespace
