#pragma once
// The literal two-pass generation step: clear the counts, count the
// neighbours of every live cell, then update every cell in row order.
// Slow and obviously right; the fast step is checked against it.

#include "life/Generation.h"
#include "board/LifeField.h"

#include <cstdint>

template <class CellChanged>
void ReferenceComputeGeneration(LifeField& board, CellChanged&& cellChanged) {
    constexpr int R = LifeField::kRows;
    // The neighbour counts, laid out like the board's cells.
    static thread_local int8_t n[LifeField::kCells];
    for (int i = 0; i < LifeField::kCells; ++i) n[i] = 0;
    for (int y = 1; y <= LifeField::kHeight; ++y) {
        for (int x = 1; x <= LifeField::kWidth; ++x) {
            if (board.cells[x * R + y] == 1) {
                const int c = x * R + y;
                ++n[c - R - 1]; ++n[c - R]; ++n[c - R + 1];
                ++n[c - 1];                 ++n[c + 1];
                ++n[c + R - 1]; ++n[c + R]; ++n[c + R + 1];
            }
        }
    }
    for (int y = 1; y <= LifeField::kHeight; ++y) {
        for (int x = 1; x <= LifeField::kWidth; ++x) {
            const int c = x * R + y;
            const int k = n[c];
            if (k < 2 || k > 3) {
                if (board.cells[c]) {
                    cellChanged(x, y, uint8_t{0});
                    board.cells[c] = 0;
                }
            } else if (k == 3 && !board.cells[c]) {
                cellChanged(x, y, uint8_t{1});
                board.cells[c] = 1;
            }
        }
    }
    ++board.tick;
}
