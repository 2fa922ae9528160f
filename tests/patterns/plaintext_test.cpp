// Reading and writing plaintext (.cells) files: rows, placement, the
// position line of our own, the description, bad input, the exact text
// written.

#include "patterns/Life105.h"
#include "patterns/Plaintext.h"
#include "support/ReadTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Copies of the shared message texts as std::string, so that EXPECT_EQ compares their text against
// the message lists in the cases.
const std::string NothingHere = kNothingHere;
const std::string TooBig = kTooBig;
const std::string BadCharacter = kPlaintextBadCharacter;

// Each case lists a name, the file text, the outcome, the messages shown, the live cells expected
// and, where given, the description. The description comes back without the leading '!' and with
// every line ended by "\r\n", whatever line ends the file used.
std::vector<ReadCase> ReadCases() {
    const ReadOutcome done = ReadOutcome::Complete;
    const ReadOutcome partial = ReadOutcome::Partial;
    // Stopped cases expect no live cells: a bad character refuses the file before any cell is set,
    // even after good rows as in OtherCharacter, though the description read so far is still given
    // back.
    const ReadOutcome stop = ReadOutcome::Stopped;
    const Cells glider = {{150, 99}, {151, 100}, {149, 101}, {150, 101}, {151, 101}};
    // Without a position line the pattern's rectangle is centred on (150, 100) with sizes halved:
    // the 3 x 3 glider's top-left goes to (150 - 1, 100 - 1) = (149, 99), and "*.*" sets 149 and
    // 151. A position line adds to (150, 100): Pos=-149,-99 puts the top-left on (1, 1), while
    // Pos=150,0 puts the second 'O' at 301, off the board, so only (300, 100) is set and TooBig
    // comes with Partial. A 300 x 200 pattern, which centring would start at column 0, is moved
    // wholly onto the board.
    return {
        // Rows.
        {"Glider", "!Name: Glider\n!A small ship.\n.O\n..O\nOOO\n", done, {}, glider,
         "Name: Glider\r\nA small ship.\r\n"},
        {"StarIsLive", "*.*\n", done, {}, {{149, 100}, {151, 100}}},
        {"RaggedRows", "O\n..O\n.O", done, {}, {{149, 99}, {151, 100}, {150, 101}}},
        {"EmptyLineIsAnEmptyRow", "O\n\nO\n", done, {}, {{150, 99}, {150, 101}}},
        {"BlankLinesAtTheEndAreNoRows", "OO\n\n\n  \n", done, {}, {{149, 100}, {150, 100}}},
        {"DeadRowsAtTheEndAreRows", "O\n.\n.\n", done, {}, {{150, 99}}},
        {"BlanksMayTrailARow", "O.O \t\n", done, {}, {{149, 100}, {151, 100}}},
        {"CrLfAndLoneCr", "!Name: x\r\nO\r.O\r\n", done, {}, {{149, 99}, {150, 100}}, "Name: x\r\n"},
        {"CommentBetweenRowsIsNoRow", "O\n!between\nO\n", done, {}, {{150, 99}, {150, 100}}, "between\r\n"},
        {"OnlyComments", "!Name: nothing\n", done, {}, {}, "Name: nothing\r\n"},
        {"OnlyDeadRows", "...\n", done, {}, {}},

        // Placement: centred, or where our position line says.
        {"Position", "!Name: p\n!Pos=-149,-99\nO.O\n", done, {}, {{1, 1}, {3, 1}}, "Name: p\r\n"},
        {"PositionWithBlanks", "!Pos= 10, -5  \nO\n", done, {}, {{160, 95}}},
        {"PositionBlanksBeforeComma", "!Pos=3 ,4\nO\n", done, {}, {{153, 104}}},
        {"WholeBoardMovedIn", "O" + std::string(298, '.') + "O\n" + std::string(198, '\n') + "O\n", done, {},
         {{1, 1}, {300, 1}, {1, 200}}},
        {"NotAPosition", "!Pos=1\n!Pos=1,2x\n!pos=1,2\nO\n", done, {}, {{150, 100}},
         "Pos=1\r\nPos=1,2x\r\npos=1,2\r\n"},
        {"PositionPartlyOffBoard", "!Pos=150,0\nOO\n", partial, {TooBig}, {{300, 100}}},
        {"WideRowCentredAndCut", std::string(400, 'O') + "\n", partial, {TooBig}, RowOfCells(100, 1, 300)},

        // Description.
        {"LongCommentCutInPieces", "!" + std::string(100, 'n') + "\nO\n", done, {}, {{150, 100}},
         std::string(78, 'n') + "\r\n" + std::string(22, 'n') + "\r\n"},

        // Bad input: refused before any cell is set.
        {"Empty", "", stop, {NothingHere}, {}},
        {"OnlyBlankLines", "\n\n  \n", stop, {NothingHere}, {}},
        {"OtherCharacter", "!Name: x\nO\nO.x\n", stop, {BadCharacter}, {}, "Name: x\r\n"},
        {"BlankInsideARow", "O O\n", stop, {BadCharacter}, {}},
        {"BinaryBytes", Bytes("O\0O\n\xff\n"), stop, {BadCharacter}, {}},
    };
}

class PlaintextReadTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PlaintextReadTable, ReadsAsExpected) { ExpectRead(ReadPlaintext, GetParam()); }

// Each case runs as its own test, named through CaseName.
INSTANTIATE_TEST_SUITE_P(Files, PlaintextReadTable, ::testing::ValuesIn(ReadCases()), CaseName);

// These are the texts shown to the user, each a title, a blank line, then the explanation.
TEST(PlaintextReader, MessageTextsAreExact) {
    EXPECT_EQ(BadCharacter,
              "Wrong Format!\n\nThis is not a valid plaintext file (unexpected character in a row) - aborting load.");
    EXPECT_STREQ(kPlaintextNotRewindable,
                 "Cannot read!\n\nA plaintext pattern is read twice, and this one can only be read once.");
}

TEST(PlaintextReader, AStreamThatCannotSeekIsRefused) {
    // The false last argument makes a source that cannot be rewound; since the reader needs two
    // passes, it must notice this before setting any cell and stop with the not-rewindable
    // message.
    GeneratedStreambuf source("O\n", "", 0, "", false);
    std::istream in(&source);
    LifeField board;
    std::string description;
    RecordingMessages messages;
    EXPECT_EQ(ReadPlaintext(in, board, description, messages), ReadOutcome::Stopped);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kPlaintextNotRewindable});
    EXPECT_TRUE(LiveCells(board).empty());
}

// The longest row decides where the rows go, so everything is read twice;
// memory stays where it was however long the rows or how many.
TEST(PlaintextReader, HugeInputsInBoundedMemory) {
    constexpr uint64_t k100MB = 100u * 1024 * 1024;
    struct HugeCase {
        const char* name;
        std::string unit;
        uint64_t count;
        Cells cells;
    };
    Cells everyOther;
    // Row 100 gets x = 1, 3, ..., 299: the live 'O' of each ".O" pair keeps an odd column after
    // centring, 150 cells in all.
    for (int x = 1; x < 300; x += 2) everyOther.emplace_back(x, 100);
    Cells column;
    // Column 150, rows 1 to 200: the centred 200 of the ten million one-cell rows.
    for (int y = 1; y <= 200; ++y) column.emplace_back(150, y);
    const std::vector<HugeCase> cases = {
        // A row of 100 MB, centred: the middle 300 cells land on the board.
        {"100MB row", ".O", k100MB / 2, everyOther},
        // Ten million rows: the middle 200 land on the board.
        {"10M rows", "O\n", 10'000'000, column},
    };
    // Peak resident size only grows, so one reading before both cases and one after bound the
    // memory of either.
    const long before = PeakResidentKilobytes();
    for (const HugeCase& c : cases) {
        // Produces the name line, then count copies of the unit, then a final newline.
        GeneratedStreambuf source("!Name: huge\n", c.unit, c.count, "\n");
        std::istream in(&source);
        LifeField board;
        std::string description;
        RecordingMessages messages;
        // Partial, with TooBig, because most of the row or column falls off the board while its
        // centred middle is set.
        EXPECT_EQ(ReadPlaintext(in, board, description, messages), ReadOutcome::Partial) << c.name;
        EXPECT_EQ(messages.shown, std::vector<std::string>{TooBig}) << c.name;
        EXPECT_EQ(LiveCells(board), c.cells) << c.name;
        EXPECT_EQ(description, "Name: huge\r\n") << c.name;
        // 12 is the length of "!Name: huge\n" and 1 that of the final newline; the factor 2 shows
        // the whole input is read exactly twice, e.g. 2 * (12 + 2 * 52428800 + 1) bytes for the
        // long row.
        EXPECT_EQ(source.produced(), 2 * (12 + c.unit.size() * c.count + 1)) << c.name;
    }
    // 16 MB, far below the 100 MB of input, so neither pass may hold a whole row or all the rows.
    EXPECT_LT(PeakResidentKilobytes() - before, 16 * 1024);
}

std::string Written(const LifeField& board, const std::string& name, const std::string& description = "") {
    std::ostringstream out;
    WritePlaintext(out, board, name, description);
    return out.str();
}

TEST(PlaintextWriter, WritesExactFormat) {
    struct Case {
        const char* name;
        Cells cells;
        std::string file;
        std::string description = "";
    };
    const Cells glider = {{150, 99}, {151, 100}, {149, 101}, {150, 101}, {151, 101}};
    // The position line is the top-left cell minus (150, 100): the glider's (149, 99) gives
    // Pos=-1,-1 and (1, 1) gives Pos=-149,-99. Rows with no live cell are empty lines and each row
    // stops at its last live cell, so rows 5 to 199 are 195 bare newlines. An empty board gets no
    // position line.
    const std::vector<Case> cases = {
        {"empty", {}, "!Name: empty\n"},
        {"glider", glider, "!Name: glider\n!Pos=-1,-1\n.O\n..O\nOOO\n"},
        {"rows", {{1, 1}, {3, 1}, {2, 4}, {300, 200}},
         "!Name: rows\n!Pos=-149,-99\nO.O\n\n\n.O\n" + std::string(195, '\n') + std::string(299, '.') + "O\n"},
        // A description stands in place of the name line.
        {"described", glider, "!Name: Glider\n!\n! A small ship.\n!Pos=-1,-1\n.O\n..O\nOOO\n",
         "Name: Glider\r\n\r\n A small ship.\r\n"},
        {"described, empty board", {}, "! only words\n", " only words\r\n"},
        {"line ends of every kind", {}, "!one\n!two\n!three\n!four\n", "one\r\ntwo\nthree\rfour"},
    };
    // A description replaces the name line, each of its lines written after '!'; "\r\n", "\n" and
    // "\r" each end a line, and a last line without an end is still written.
    for (const Case& c : cases)
        EXPECT_EQ(Written(BoardWithCells(c.cells), c.name, c.description), c.file) << c.name;
}

TEST(PlaintextWriter, NamesStayOneLine) {
    // An empty name gets no blank after the colon, and each of \n, \r and \x7f becomes '?', so the
    // name cannot start a second line.
    EXPECT_EQ(Written(LifeField{}, ""), "!Name:\n");
    EXPECT_EQ(Written(LifeField{}, "a\nb\rc\x7f"), "!Name: a?b?c?\n");
}

}  // namespace
