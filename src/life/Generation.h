#pragma once
// The generation step under rule 23/3 on a LifeField, in place.
//
// Contract: every cell that changes is reported to cellChanged(x, y, value)
// (value 1 born, 0 died) before it is stored, rows top to bottom and left to
// right within a row; the border stays dead; tick goes up by one.
// No allocation; the callback is a template parameter so it inlines.

#include "life/LifeField.h"

#include <cstdint>

// Scratch space of one generation, laid out like a board's cells.
struct NeighborCountArray {
    int8_t counts[LifeField::kCells];
};

template <class CellChanged>
void ComputeGeneration(LifeField& board, NeighborCountArray& counts, CellChanged&& cellChanged) {
    constexpr int R = LifeField::kRows;
    int8_t* n = counts.counts;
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
