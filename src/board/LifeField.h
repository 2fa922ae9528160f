#pragma once
// One complete Life board: 300 x 200 playable cells inside a one-cell dead
// border, stored column by column, plus the board's generation counter.
// A plain value: copying a board copies the counter and every cell as one block.

#include <cstdint>
#include <cstring>

struct LifeField {
    static constexpr int kWidth = 300;          // playable columns, x 1..300
    static constexpr int kHeight = 200;         // playable rows, y 1..200
    static constexpr int kColumns = kWidth + 2; // with the border, x 0..301
    static constexpr int kRows = kHeight + 2;   // with the border, y 0..201
    static constexpr int kCells = kColumns * kRows;

    int32_t tick;
    uint8_t cells[kCells];

    LifeField() { Clear(); }

    // Every cell dead, border included; tick 0.
    void Clear() {
        std::memset(cells, 0, sizeof cells);
        tick = 0;
    }

    // No range checks: callers keep to x 0..301, y 0..201 and write only 0 or 1.
    uint8_t GetCell(int x, int y) const { return cells[x * kRows + y]; }
    void SetCell(int x, int y, uint8_t value) { cells[x * kRows + y] = value; }

    static constexpr bool OnBoard(int x, int y) {
        return x >= 1 && x <= kWidth && y >= 1 && y <= kHeight;
    }
};
