#pragma once
// Jumping ahead: many generations of a board at once, unwatched, on the
// packed board, in chunks so that a caller can show progress and cancel.
// Once the board comes back, the rest is known: a board that settles at
// generation G with period P ends a jump of N >= G generations as the board
// of generation G + (N - G) mod P, whatever N, after about 2 (G + P)
// generations computed (PeriodSearch, comparing whole boards).

#include "board/LifeField.h"

#include <cstdint>
#include <functional>

// About 10 ms of the busiest board on the portable path.
inline constexpr uint64_t kJumpChunk = 4096;

// Runs up to `generations` generations of board. After each chunk of at most
// `chunk` generations computed, progress(done) is called with the
// generations done so far, those skipped as known included; when it returns
// false the jump stops there. The board then holds the generations done, its
// tick up by as many. Returns how many were done.
uint64_t JumpAhead(LifeField& board, uint64_t generations, const std::function<bool(uint64_t done)>& progress,
                   uint64_t chunk = kJumpChunk);

namespace jump_detail {
// For tests of what a long jump shows: with false, jumps compute every
// generation of a board that comes back with a period above 2, so that a jump
// on a small oscillator lasts as long as a test needs; true, the default,
// skips them.
void SkipRepeats(bool on);
}  // namespace jump_detail
