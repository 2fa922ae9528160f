#pragma once
// The bounding box of the board's live cells, for the writers that store a
// pattern's rectangle rather than the whole board.

#include "board/LifeField.h"

struct LiveBounds {
    bool any = false;  // false on an empty board; the rest is then meaningless
    int left = 0;      // board columns and rows, inclusive
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return any ? right - left + 1 : 0; }
    int Height() const { return any ? bottom - top + 1 : 0; }
};

inline LiveBounds LiveBoundsOf(const LifeField& board) {
    LiveBounds box;
    for (int x = 1; x <= LifeField::kWidth; ++x) {
        for (int y = 1; y <= LifeField::kHeight; ++y) {
            if (board.GetCell(x, y) == 0) continue;
            if (!box.any) {
                box = {true, x, y, x, y};
            } else {
                if (y < box.top) box.top = y;
                if (y > box.bottom) box.bottom = y;
                box.right = x;  // columns come in order
            }
        }
    }
    return box;
}
