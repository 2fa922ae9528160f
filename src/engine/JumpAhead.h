#pragma once
// Jumping ahead: many generations of a board at once, unwatched, on the
// packed board, in chunks so that a caller can show progress and cancel.
// Once the board comes back, the rest is known: a board that settles at
// generation G with period P ends a jump of N >= G generations as the board
// of generation G + (N - G) mod P, whatever N, after about 2 (G + P)
// generations computed (PeriodSearch, comparing whole boards).

#include "board/LifeField.h"
#include "engine/EnginePath.h"

#include <cstdint>
#include <functional>

// About 10 ms of the busiest board on the portable path.
inline constexpr uint64_t kJumpChunk = 4096;

struct JumpOptions {
    // The most generations computed between two progress reports.
    uint64_t chunk = kJumpChunk;
    // Whether the jump looks for the board to come back and skips what
    // repeats. Without it every generation of a board that comes back with a
    // period above 2 is computed: a jump on a small oscillator then lasts as
    // long as one on a busy board (what shows a long jump, or measures what
    // skipping saves).
    bool skipRepeats = true;
    EnginePath path = EnginePath::Best;
};

// Runs up to `generations` generations of board. After each chunk of
// generations computed, progress(done) is called with the generations done
// so far, those skipped as known included; when it returns false the jump
// stops there. The board then holds the generations done, its tick up by as
// many. Returns how many were done.
uint64_t JumpAhead(LifeField& board, uint64_t generations, const std::function<bool(uint64_t done)>& progress,
                   const JumpOptions& options = {});
