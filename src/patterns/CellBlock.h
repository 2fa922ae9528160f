#pragma once
// A pattern of its own shape rather than a place on the board: what the
// clipboard carries between programs. Reading clipboard text in any format
// into a block, and writing a block as RLE; the whole board goes to the
// clipboard through WriteRle (Rle.h), with its position.

#include "board/Dish.h"

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

// At most 300 x 200 cells, laid out as the editor's brush, so that one
// copies into the other cell for cell.
struct CellBlock {
    static constexpr int kMaxWidth = 300;
    static constexpr int kMaxHeight = 200;

    int32_t width;
    int32_t height;
    uint8_t cells[kMaxWidth * kMaxHeight];  // cell (x, y) at x * 200 + y, 0 or 1

    CellBlock() { Clear(); }

    // 0 x 0, every cell dead.
    void Clear() {
        width = 0;
        height = 0;
        std::memset(cells, 0, sizeof cells);
    }
    // No range checks: callers keep 0 <= x < 300, 0 <= y < 200.
    uint8_t GetCell(int x, int y) const { return cells[x * kMaxHeight + y]; }
    void SetCell(int x, int y, uint8_t value) { cells[x * kMaxHeight + y] = value; }
};

enum class CellBlockStatus {
    Read,         // the block holds the pattern
    TooLarge,     // its rectangle is larger than 300 x 200
    OtherRule,    // it names a rule (or grid) this program cannot run
    NoCells,      // it has no live cell (or the text is empty)
    NotAPattern,  // the text is no pattern in any of the formats
};

struct CellBlockRead {
    CellBlockStatus status = CellBlockStatus::NotAPattern;
    std::string message;  // what to tell the user, when the status is not Read
};

// The messages of ReadCellBlock, exact texts. Another rule gets the readers'
// unsupported-rule message naming it, and a pattern in a recognised format
// that breaks its rules gets that reader's message.
inline constexpr char kBlockTooLarge[] =
    "Too Big!\n\nThe pattern on the clipboard is larger than 300 x 200 cells.";
inline constexpr char kBlockNoCells[] = "Nothing here!\n\nThe pattern on the clipboard has no live cells.";
inline constexpr char kBlockNotAPattern[] =
    "Wrong Format!\n\nThe clipboard holds no Life pattern in a format this program reads\n"
    "(RLE, plaintext, Life 1.06 or Life 1.05).";

// Reads text in any format Open reads, recognised by its content alone (the
// same way, with Life 1.05 for text that shows no other format), and also the
// runs of an RLE pattern without their header. The block's rectangle is the
// RLE header's x by y (grown to take in runs past it), otherwise the bounding
// box of the live cells; a position in the text is ignored. Warnings that
// would leave a file readable are not reasons to refuse it. The block is
// changed only when the result is Read; memory stays bounded by the block,
// whatever the text holds.
CellBlockRead ReadCellBlock(std::string_view text, CellBlock& block);

// Writes the block as RLE: the header "x = W, y = H, rule = B3/S23" with the
// block's own width and height and the rule it was taken under (a block has
// no grid), then its runs as WriteRle writes them.
void WriteCellBlockRle(std::ostream& out, const CellBlock& block, const LifeRule& rule = {});
