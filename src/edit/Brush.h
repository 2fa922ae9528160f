#pragma once
// A rectangular block of at most 300 x 200 cells (the classic board; on a
// larger board a larger rectangle gives its top-left part) that is copied or
// cut from the board, loaded from a preset, mirrored, rotated, stored and
// painted.
// A plain value: assignment copies every cell.

#include <cstdint>

struct BrushCell {
    int32_t x;
    int32_t y;
};

struct Brush {
    static constexpr int kMaxWidth = 300;
    static constexpr int kMaxHeight = 200;

    int32_t width;
    int32_t height;
    uint8_t cells[kMaxWidth * kMaxHeight];  // cell (x, y) at x * 200 + y

    Brush() { Clear(); }

    void Clear();
    // No range checks: callers keep 0 <= x < 300, 0 <= y < 200.
    uint8_t GetCell(int x, int y) const { return cells[x * kMaxHeight + y]; }
    void SetCell(int x, int y, uint8_t value) { cells[x * kMaxHeight + y] = value; }
    void BuildFromCells(int count, const BrushCell* list, int w, int h);
    void FlipHorizontal();
    void FlipVertical();
    // Quarter turn clockwise; refused, changing nothing, when the turned brush
    // would not fit (width > 200 or height > 300).
    void RotateClockwise();
};
