#pragma once
// The benchmarks' soup: every cell of the board live or dead by a coin toss
// of std::mt19937 seeded with 42, the same board in every benchmark.

#include "board/LifeField.h"

#include <random>

inline void FillSoup(LifeField& board) {
    std::mt19937 rng(42);
    for (int x = 1; x <= board.Width(); ++x)
        for (int y = 1; y <= board.Height(); ++y) board.SetCell(x, y, rng() & 1);
}
