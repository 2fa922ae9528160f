#pragma once
// Where a board settles by the literal two-pass step and nothing cleverer:
// every board is kept until one comes back. The reference for finding where
// boards settle and for jumps over what repeats.

#include "board/LifeField.h"
#include "engine/support/ReferenceGeneration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

// The playable cells, eight to a byte.
inline std::string CellsOf(const LifeField& board) {
    std::string cells((board.Width() * board.Height() + 7) / 8, '\0');
    int i = 0;
    for (int x = 1; x <= board.Width(); ++x)
        for (int y = 1; y <= board.Height(); ++y, ++i) cells[i / 8] |= char(board.GetCell(x, y) << i % 8);
    return cells;
}

inline int LiveCellsOf(const std::string& cells) {
    int live = 0;
    for (const char byte : cells) live += __builtin_popcount(static_cast<unsigned char>(byte));
    return live;
}

struct LiteralHistory {
    std::deque<std::string> boards;  // the cells of generations 0 .. G + P - 1
    uint64_t generation = 0;          // G: the first generation whose board comes back...
    uint64_t period = 0;              // P: ...P generations later, 0 if none did within the limit

    // The cells of generation n of the run, any n (once settled).
    const std::string& At(uint64_t n) const {
        return boards[n < generation ? n : generation + (n - generation) % period];
    }
};

// Runs board by the literal step until a board comes back, for at most
// `limit` generations.
inline LiteralHistory LiteralRun(LifeField board, int limit) {
    LiteralHistory history;
    std::unordered_map<std::string_view, uint64_t> seen;  // views of the boards kept
    for (uint64_t generation = 0; generation <= uint64_t(limit); ++generation) {
        const std::string& cells = history.boards.emplace_back(CellsOf(board));
        const auto [it, added] = seen.emplace(cells, generation);
        if (!added) {
            history.boards.pop_back();
            history.generation = it->second;
            history.period = generation - it->second;
            return history;
        }
        ReferenceComputeGeneration(board, [](int, int, uint8_t) {});
    }
    ADD_FAILURE() << "no repeat within " << limit << " generations";
    return history;
}
