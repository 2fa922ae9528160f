/*
 * Counts live cells by popcounting each packed row word of every word column.
 */
#include "life/Population.h"

#include <bit>
#include <cstdint>

int LiveCells(const LifeField& board) {
    const PlaneLayout& layout = board.Layout();
    int total = 0;
    for (int w = 0; w < layout.words; ++w) {
        const uint64_t* column = board.Plane() + layout.Index(w, 0);
        // Row 0 is skipped; rows 1..height are counted.
        for (int y = 1; y <= layout.height; ++y) total += std::popcount(column[y]);
    }
    return total;
}
