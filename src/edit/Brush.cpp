#include "edit/Brush.h"

#include <cstring>
#include <utility>

void Brush::Clear() {
    std::memset(cells, 0, sizeof cells);
    width = 0;
    height = 0;
}

void Brush::BuildFromCells(int count, const BrushCell* list, int w, int h) {
    Clear();
    for (int i = 0; i < count; ++i) SetCell(list[i].x, list[i].y, 1);
    width = w;
    height = h;
}

void Brush::FlipHorizontal() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            std::swap(cells[x * kMaxHeight + y], cells[(width - 1 - x) * kMaxHeight + y]);
        }
    }
}

void Brush::FlipVertical() {
    for (int x = 0; x < width; ++x) {
        uint8_t* column = cells + x * kMaxHeight;
        for (int y = 0; y < height / 2; ++y) std::swap(column[y], column[height - 1 - y]);
    }
}

void Brush::RotateClockwise() {
    // The turned brush is height x width; it must fit the 300 x 200 array.
    if (width > kMaxHeight || height > kMaxWidth) return;

    // Bit 0 holds the old picture, bit 1 collects the new one. Every target
    // cell is marked exactly once and only bit 0 is tested, so a source cell
    // that has already been marked still reads its old value.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (GetCell(x, y) & 1) cells[(height - 1 - y) * kMaxHeight + x] += 2;
        }
    }
    std::swap(width, height);

    // Keep only the new plane, over the whole array: this also clears every
    // leftover cell outside the new rectangle.
    for (uint8_t& c : cells) c = static_cast<uint8_t>(c >> 1);
}
