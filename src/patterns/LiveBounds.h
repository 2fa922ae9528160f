#pragma once
// The bounding box of the board's live cells, for the writers that store a
// pattern's rectangle rather than the whole board.

#include "board/LifeField.h"

#include <cstdint>

struct LiveBounds {
    bool any = false;  // false on an empty board; the rest is then meaningless
    int left = 0;      // board columns and rows, inclusive
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return any ? right - left + 1 : 0; }
    int Height() const { return any ? bottom - top + 1 : 0; }
};

// Column by column, as the board is stored: each column is searched from
// its ends for its first and last live cell.
inline LiveBounds LiveBoundsOf(const LifeField& board) {
    LiveBounds box;
    for (int x = 1; x <= LifeField::kWidth; ++x) {
        const uint8_t* column = board.cells + x * LifeField::kRows;
        int top = 1;
        while (top <= LifeField::kHeight && column[top] == 0) ++top;
        if (top > LifeField::kHeight) continue;
        int bottom = LifeField::kHeight;
        while (column[bottom] == 0) --bottom;
        if (!box.any) {
            box = {true, x, top, x, bottom};
            continue;
        }
        box.right = x;  // columns come in order
        if (top < box.top) box.top = top;
        if (bottom > box.bottom) box.bottom = bottom;
    }
    return box;
}
