// The clipboard's side of the pattern formats: text in any format read into a
// block of its own shape, the results that refuse it, and blocks and boards
// written as RLE and read back.

#include "patterns/CellBlock.h"
#include "patterns/Life105.h"
#include "patterns/Plaintext.h"
#include "patterns/Rle.h"
#include "support/PatternTesting.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using BlockCells = std::vector<std::pair<int, int>>;  // block x, y

BlockCells LiveCellsOf(const CellBlock& block) {
    BlockCells cells;
    for (int y = 0; y < CellBlock::kMaxHeight; ++y)
        for (int x = 0; x < CellBlock::kMaxWidth; ++x)
            if (block.GetCell(x, y) != 0) cells.emplace_back(x, y);
    return cells;
}

const BlockCells kGlider = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

struct ReadCase {
    const char* name;
    std::string text;
    int width;
    int height;
    BlockCells cells;
};

TEST(CellBlockReader, ReadsEveryFormatIntoABlockOfItsOwnShape) {
    const std::vector<ReadCase> cases = {
        {"RLE: the header's rectangle", "x = 5, y = 4, rule = B3/S23\n$bo$2bo$3o!", 5, 4,
         {{1, 1}, {2, 2}, {0, 3}, {1, 3}, {2, 3}}},
        {"RLE: position ignored", "#CXRLE Pos=140,90\nx = 3, y = 3\nbo$2bo$3o!\n", 3, 3, kGlider},
        {"RLE: runs past the rectangle", "x = 2, y = 1\n4o!", 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"RLE: full size", "x = 300, y = 200\n199$299bo!", 300, 200, {{299, 199}}},
        {"RLE: rule spelt Life", "x = 3, y = 3, rule = life\nbo$2bo$3o!", 3, 3, kGlider},
        {"RLE: rule without slash, survival first", "x = 3, y = 3, rule = S23B3\nbo$2bo$3o!", 3, 3, kGlider},
        {"RLE: the board's bounded plane", "x = 3, y = 3, rule = B3/S23:P300,200\nbo$2bo$3o!", 3, 3, kGlider},
        // A block is cells alone: the rule and grid it came with are the board's business.
        {"RLE: another rule on a torus", "x = 3, y = 3, rule = B36/S23:T1000,800\nbo$2bo$3o!", 3, 3, kGlider},
        {"bare body", "bo$2bo$3o!", 3, 3, kGlider},
        {"bare body, trimmed to its cells", "2$3bo!\n", 1, 1, {{0, 0}}},
        {"bare body after comments, no end", "#C found on a forum\n\nbo$2bo$\n3o\n", 3, 3, kGlider},
        {"plaintext", "!Name: Glider\n.O\n..O\nOOO\n", 3, 3, kGlider},
        {"plaintext, trimmed to its cells", "!Pos=5,5\n....\n..O.\n\n", 1, 1, {{0, 0}}},
        {"Life 1.06", "#Life 1.06\n10 10\n12 11\n", 3, 2, {{0, 0}, {2, 1}}},
        {"Life 1.05 off the board", "#Life 1.05\n#P 200 -150\n*.*\n", 3, 1, {{0, 0}, {2, 0}}},
        {"Life 1.05 without header", "0 0\n1 1\n", 2, 2, {{0, 0}, {1, 1}}},
    };
    for (const ReadCase& c : cases) {
        CellBlock block;
        block.width = block.height = 9;
        block.SetCell(250, 150, 1);  // left over from before
        const CellBlockRead read = ReadCellBlock(c.text, block);
        EXPECT_EQ(read.status, CellBlockStatus::Read) << c.name << ": " << read.message;
        EXPECT_EQ(read.message, "") << c.name;
        EXPECT_EQ(block.width, c.width) << c.name;
        EXPECT_EQ(block.height, c.height) << c.name;
        EXPECT_EQ(LiveCellsOf(block), c.cells) << c.name;
    }
}

std::string RuleMessage(const std::string& rule) {
    return "Unsupported Rule!\n\nThis file expects Life rule " + rule +
           "\nwhich is not supported by this program.\nLoad aborted.";
}

TEST(CellBlockReader, RefusesWhatCannotBeABlockAndChangesNothing) {
    struct Case {
        const char* name;
        std::string text;
        CellBlockStatus status;
        std::string message;
    };
    const CellBlockStatus tooLarge = CellBlockStatus::TooLarge;
    const CellBlockStatus noCells = CellBlockStatus::NoCells;
    const CellBlockStatus wrong = CellBlockStatus::NotAPattern;
    const std::vector<Case> cases = {
        {"RLE rectangle too wide", "x = 301, y = 1\no!", tooLarge, kBlockTooLarge},
        {"RLE rectangle too high", "x = 1, y = 201\no!", tooLarge, kBlockTooLarge},
        {"RLE runs too wide", "x = 1, y = 1\n301o!", tooLarge, kBlockTooLarge},
        {"huge count", "4000000000o!", tooLarge, kBlockTooLarge},
        {"plaintext too high", "O\n" + std::string(200, '\n') + "O\n", tooLarge, kBlockTooLarge},
        {"Life 1.05 too wide", "#Life 1.05\n0 0\n300 0\n", tooLarge, kBlockTooLarge},
        {"RLE with another kind of rule", "x = 3, y = 3, rule = 23/3/4\nbo$2bo$3o!", CellBlockStatus::OtherRule,
         RuleMessage("23/3/4")},
        {"RLE with another kind of plane", "x = 3, y = 3, rule = B3/S23:K300,200\nbo$2bo$3o!",
         CellBlockStatus::OtherRule, RuleMessage("B3/S23:K300,200")},
        {"RLE with another kind of rule line", "#r B3/S23V\nx = 3, y = 3\nbo$2bo$3o!", CellBlockStatus::OtherRule,
         RuleMessage("B3/S23V")},
        {"Life 1.05 with another rule", "#Life 1.05\n#R 34/3\n0 0\n", CellBlockStatus::OtherRule,
         RuleMessage("34/3")},
        {"empty text", "", noCells, kBlockNoCells},
        {"blanks", " \n\t\n", noCells, kBlockNoCells},
        {"empty RLE", "x = 3, y = 3\n!", noCells, kBlockNoCells},
        {"dead runs only", "3b$!", noCells, kBlockNoCells},
        {"plaintext comment only", "!Name: none\n", noCells, kBlockNoCells},
        {"empty Life 1.06", "#Life 1.06\n", noCells, kBlockNoCells},
        {"empty Life 1.05", "#Life 1.05\r\n#N\r\n", noCells, kBlockNoCells},
        {"prose", "Hello, world!\n", wrong, kBlockNotAPattern},
        {"numbers and words", "0 0\nthen some words\n", wrong, kBlockNotAPattern},
        {"broken RLE", "x = 3, y = 3\nbo$#!", wrong, kRleBadCharacter},
        {"broken plaintext", "!Name: x\nO?O\n", wrong, kPlaintextBadCharacter},
        {"broken Life 1.05", "#Life 1.05\n#P x\n", wrong, kBadBlockLine},
    };
    for (const Case& c : cases) {
        CellBlock block;
        block.width = 2;
        block.height = 1;
        block.SetCell(1, 0, 1);
        const CellBlockRead read = ReadCellBlock(c.text, block);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.message, c.message) << c.name;
        EXPECT_EQ(block.width, 2) << c.name;
        EXPECT_EQ(block.height, 1) << c.name;
        EXPECT_EQ(LiveCellsOf(block), (BlockCells{{1, 0}})) << c.name;
    }
}

TEST(CellBlockReader, MessageTextsAreExact) {
    EXPECT_STREQ(kBlockTooLarge, "Too Big!\n\nThe pattern on the clipboard is larger than 300 x 200 cells.");
    EXPECT_STREQ(kBlockNoCells, "Nothing here!\n\nThe pattern on the clipboard has no live cells.");
    EXPECT_STREQ(kBlockNotAPattern,
                 "Wrong Format!\n\nThe clipboard holds no Life pattern in a format this program reads\n"
                 "(RLE, plaintext, Life 1.06 or Life 1.05).");
}

std::string WrittenBlock(const CellBlock& block) {
    std::ostringstream out;
    WriteCellBlockRle(out, block);
    return out.str();
}

TEST(CellBlockWriter, WritesTheBlocksOwnRectangle) {
    CellBlock block;
    EXPECT_EQ(WrittenBlock(block), "x = 0, y = 0, rule = B3/S23\n!\n");
    block.width = 4;
    block.height = 3;
    block.SetCell(1, 1, 1);
    block.SetCell(2, 2, 1);
    EXPECT_EQ(WrittenBlock(block), "x = 4, y = 3, rule = B3/S23\n$bo$2bo!\n");
    // A block taken under another rule carries it, and no grid.
    std::ostringstream out;
    WriteCellBlockRle(out, block, *ParseRule("B36/S23"));
    EXPECT_EQ(out.str(), "x = 4, y = 3, rule = B36/S23\n$bo$2bo!\n");
}

TEST(CellBlockWriter, BlocksRoundTrip) {
    std::mt19937 random(5);
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{300, 200}, {7, 5}, {1, 200}, {300, 1}}) {
        CellBlock block;
        block.width = width;
        block.height = height;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) block.SetCell(x, y, random() % 2);
        block.SetCell(width / 2, height / 2, 1);  // never empty
        CellBlock back;
        const CellBlockRead read = ReadCellBlock(WrittenBlock(block), back);
        ASSERT_EQ(read.status, CellBlockStatus::Read) << width << " x " << height;
        EXPECT_EQ(back.width, width);
        EXPECT_EQ(back.height, height);
        EXPECT_EQ(LiveCellsOf(back), LiveCellsOf(block)) << width << " x " << height;
    }
}

// Copy Board puts the board's RLE on the clipboard: pasted as a brush it is
// the bounding box of the live cells.
TEST(CellBlockWriter, TheBoardsRleReadsBackAsItsLiveCells) {
    std::ostringstream out;
    WriteRle(out, BoardWithCells({{300, 198}, {299, 199}, {298, 200}}));
    CellBlock block;
    ASSERT_EQ(ReadCellBlock(out.str(), block).status, CellBlockStatus::Read);
    EXPECT_EQ(block.width, 3);
    EXPECT_EQ(block.height, 3);
    EXPECT_EQ(LiveCellsOf(block), (BlockCells{{2, 0}, {1, 1}, {0, 2}}));
}

TEST(CellBlockReader, HugeTextInBoundedMemory) {
    // 100 MB of runs in one line: refused as too large without holding more
    // than the text itself.
    std::string text = "x = 1, y = 1\n";
    text.reserve(100u << 20);
    while (text.size() + 2 < (100u << 20)) text += "ob";
    text += "!";
    const long before = PeakResidentKilobytes();
    CellBlock block;
    EXPECT_EQ(ReadCellBlock(text, block).status, CellBlockStatus::TooLarge);
    EXPECT_LT(PeakResidentKilobytes() - before, 16 * 1024);
}

}  // namespace
