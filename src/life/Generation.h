#pragma once
// The generation step under rule 23/3 on a LifeField, in place.
//
// Contract: every cell that changes is reported to cellChanged(x, y, value)
// (value 1 born, 0 died) before it is stored, rows top to bottom and left to
// right within a row; unchanged cells are never reported; the border stays
// dead and never counts as a neighbour; tick goes up by one.
// No allocation; the callback is a template parameter so it inlines.
//
// How: the board is packed into one 256-bit word per column, the next
// generation is computed for all cells at once with bitwise adders, and the
// cells that change come back as a list in row order
// (generation_detail::FindChanges, Generation.cpp). Only those cells are
// reported and written.
// Nothing is kept between calls: the board may be edited freely in between.

#include "board/LifeField.h"

#include <cstdint>

namespace generation_detail {

// The cells that change in the next generation of a board, as cell indexes
// (x * LifeField::kRows + y) in row order. The list lives in scratch space of
// the calling thread and holds until the next FindChanges on that thread.
struct ChangeList {
    const uint16_t* cells;
    int count;
};

// Finds the changes of the next generation; the board is only read.
// Uses AVX2 when the processor has it, portable code otherwise.
ChangeList FindChanges(const LifeField& board);

// For tests: whether FindChanges takes the AVX2 path, and forcing the
// portable path (false goes back to the processor's best).
bool UsesAvx2();
void ForceBaseline(bool on);

}  // namespace generation_detail

// cellChanged must not start another generation on the same thread while it
// runs.
template <class CellChanged>
void ComputeGeneration(LifeField& board, CellChanged&& cellChanged) {
    const generation_detail::ChangeList changes = generation_detail::FindChanges(board);
    for (int i = 0; i < changes.count; ++i) {
        const int c = changes.cells[i];
        const uint8_t value = board.cells[c] ^ 1;  // a changed cell flips
        cellChanged(c / LifeField::kRows, c % LifeField::kRows, value);
        board.cells[c] = value;
    }
    board.tick = static_cast<int32_t>(static_cast<uint32_t>(board.tick) + 1u);  // wraps, never overflows
}
