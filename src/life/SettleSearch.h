#pragma once
// Where a board settles: the first generation whose board comes back some
// generations later, found without a limit on the period (petrisso-cli
// settle). The window's run uses SettleDetector instead, which watches the
// boards as they come.

#include "board/LifeField.h"

#include <cstdint>
#include <optional>

struct Settlement {
    uint64_t generation;  // G: the first generation whose board comes back...
    uint64_t period;      // P: ...P generations later (the smallest such P)
    int population;       // live cells of that board
};

// Counting start as generation 0: the smallest G, then the smallest P, such
// that the board of generation G + P equals the board of generation G, when
// G + P <= maxGenerations (the repeat is seen within the boards of
// generations 0..maxGenerations); nothing otherwise. Every repeat is found
// by comparing whole boards, never by a hash.
//
// Runs Brent's cycle search on packed boards, keeping only two: finding P
// takes fewer than 3 * maxGenerations generations (about 2 * (G + P) when the
// board settles), pinning G down P + 2 * G more.
std::optional<Settlement> FindSettlement(const LifeField& start, uint64_t maxGenerations);
