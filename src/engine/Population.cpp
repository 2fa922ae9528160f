#include "engine/Population.h"

#include "engine/BitKernels.h"
#include "engine/Generation.h"

#include <bit>

namespace {

// Word column by word column, rows 1..height: nothing else is ever live.
ALWAYS_INLINE int CountWith(const PlaneLayout& layout, const uint64_t* plane) {
    int total = 0;
    for (int w = 0; w < layout.words; ++w) {
        const uint64_t* column = plane + layout.Index(w, 0);
        for (int y = 1; y <= layout.height; ++y) total += std::popcount(column[y]);
    }
    return total;
}

int CountBaseline(const PlaneLayout& layout, const uint64_t* plane) { return CountWith(layout, plane); }

#ifdef PETRISSO_HAVE_AVX2_PATH
PETRISSO_AVX2 int CountAvx2(const PlaneLayout& layout, const uint64_t* plane) { return CountWith(layout, plane); }
#endif

}  // namespace

int CountLiveCells(const PlaneLayout& layout, const uint64_t* plane, EnginePath path) {
#ifdef PETRISSO_HAVE_AVX2_PATH
    if (RunsAvx2(path)) return CountAvx2(layout, plane);
#endif
    return CountBaseline(layout, plane);
}

int LiveCells(const LifeField& board, EnginePath path) { return CountLiveCells(board.Layout(), board.Plane(), path); }
