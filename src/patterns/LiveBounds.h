#pragma once
// The bounding box of the board's live cells, for the writers that store a
// pattern's rectangle rather than the whole board.

#include "board/LifeField.h"

#include <algorithm>
#include <bit>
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

// Row by row, a word of 64 cells at a time.
inline LiveBounds LiveBoundsOf(const LifeField& board) {
    LiveBounds box;
    for (int y = 1; y <= board.Height(); ++y) {
        for (int w = 0; w < board.RowWords(); ++w) {
            const uint64_t bits = board.RowWord(w, y);
            if (bits == 0) continue;
            const int left = 64 * w + std::countr_zero(bits) + 1;
            const int right = 64 * w + 64 - std::countl_zero(bits);
            if (!box.any) box = {true, left, y, right, y};
            box.left = std::min(box.left, left);
            box.right = std::max(box.right, right);
            box.bottom = y;  // rows come in order
        }
    }
    return box;
}
