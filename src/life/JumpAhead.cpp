/*
 * Jumps the board ahead on a packed copy, chunk by chunk with a progress call after each, then
 * unpacks it once.
 */
#include "life/JumpAhead.h"

#include "life/PackedLife.h"

#include <algorithm>
#include <memory>

uint64_t JumpAhead(LifeField& board, uint64_t generations, const std::function<bool(uint64_t done)>& progress,
                   uint64_t chunk) {
    auto life = std::make_unique<PackedLife>(board);
    chunk = std::max<uint64_t>(chunk, 1);
    uint64_t done = 0;
    while (done < generations) {
        const uint64_t left = generations - done;
        // A board that repeats every two generations finishes a run of any length at once, so the
        // rest needs no chunks.
        const uint64_t step = life->RepeatsEveryTwo() ? left : std::min(chunk, left);
        life->Run(step);
        done += step;
        if (progress && !progress(done)) break;
    }
    life->Store(board);
    return done;
}
