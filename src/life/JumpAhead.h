#pragma once
// Jumping ahead: many generations of a board at once, unwatched, on the
// packed board, in chunks so that a caller can show progress and cancel.

#include "board/LifeField.h"

#include <cstdint>
#include <functional>

// About 10 ms of the busiest board on the portable path.
inline constexpr uint64_t kJumpChunk = 4096;

// Runs up to `generations` generations of board. After each chunk of at most
// `chunk` generations, progress(done) is called with the generations done so
// far; when it returns false the jump stops there. The board then holds the
// generations done, its tick up by as many. Returns how many were done.
// A board that has come to repeat with period 1 or 2 finishes the rest at once.
uint64_t JumpAhead(LifeField& board, uint64_t generations, const std::function<bool(uint64_t done)>& progress,
                   uint64_t chunk = kJumpChunk);
