#include "app/BrushClipboard.h"

#include "board/LifeField.h"
#include "edit/Brush.h"
#include "patterns/CellBlock.h"
#include "patterns/Rle.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <memory>
#include <sstream>

namespace {

void PutOnClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace

// A brush and a cell block share their layout: 300 x 200 cells, x-major.
static_assert(Brush::kMaxWidth == CellBlock::kMaxWidth && Brush::kMaxHeight == CellBlock::kMaxHeight);

void CopyBrushToClipboard(const Brush& brush, const LifeRule& rule) {
    auto block = std::make_unique<CellBlock>();
    block->width = brush.width;
    block->height = brush.height;
    std::copy(std::begin(brush.cells), std::end(brush.cells), block->cells);
    // Cells outside the rectangle in use may hold what an earlier, larger
    // brush left there: they are not part of this one.
    for (int x = 0; x < CellBlock::kMaxWidth; ++x)
        for (int y = 0; y < CellBlock::kMaxHeight; ++y)
            if (x >= brush.width || y >= brush.height) block->SetCell(x, y, 0);
    std::ostringstream text;
    WriteCellBlockRle(text, *block, rule);
    PutOnClipboard(text.str());
}

void CopyBoardToClipboard(const LifeField& board) {
    std::ostringstream text;
    WriteRle(text, board);
    PutOnClipboard(text.str());
}

bool BrushFromClipboard(Brush& brush, std::string& message) {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    auto block = std::make_unique<CellBlock>();
    const CellBlockRead read = ReadCellBlock(text, *block);
    if (read.status != CellBlockStatus::Read) {
        message = read.message;
        return false;
    }
    brush.width = block->width;
    brush.height = block->height;
    std::copy(std::begin(block->cells), std::end(block->cells), brush.cells);
    return true;
}
