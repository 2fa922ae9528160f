#pragma once
// The next generation of blocks of 64 x 4 cells of a plane (CellPlane.h): the
// computation that the painted step (Generation.cpp) and the packed board
// (PackedLife.cpp) share. A block is one 256-bit vector: four rows of one
// word column.
//
// For each word column of a block row, the rows above, at and below every
// cell are loaded as three vectors (the plane's neighbouring words) and added
// into a 2-bit column sum; the sums of the neighbouring word columns, shifted
// by one cell, give every cell the sums of its left and right columns, and
// the rule kernel turns the three sums into the next states. Sums of a word
// column are computed once and serve it and both its neighbours.
//
// Edges. Inside walls, whatever lies beyond the board reads dead from the
// plane itself. On a torus:
// - the column left of column 1 is column `width`: its sums, moved to bit 63
//   of a word, stand in for word column -1;
// - the column right of column `width` is column 1: when the width is a
//   multiple of 64 the sums of word column 0 stand in for word column
//   `words`; otherwise column 1's cells are copied into the first unused bit
//   of the last word (the "ghost" bit) before its sums are taken;
// - the row above row 1 is row `height` and the row below row `height` is
//   row 1: the first and the last block row take those rows from copies made
//   when the generation began (so that the painted step may already have
//   changed them in the plane).
// Next states beyond the board (rows after the last, bits after the last
// column) are cut off, so the plane stays dead there whatever the rule.
//
// Only for those two source files; everything is inlined into their code,
// which is built once for baseline x86-64 and once for AVX2.

#include "board/CellPlane.h"
#include "board/Dish.h"
#include "engine/BitKernels.h"

#include <cstddef>
#include <cstring>

namespace block_step {

// Four consecutive rows of one word column.
typedef uint64_t Rows __attribute__((vector_size(32)));

ALWAYS_INLINE Rows LoadRows(const uint64_t* p) {
    Rows v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

ALWAYS_INLINE void StoreRows(uint64_t* p, Rows v) { std::memcpy(p, &v, sizeof v); }

ALWAYS_INLINE bool AnyBit(Rows v) { return (v[0] | v[1] | v[2] | v[3]) != 0; }

// The layout of the classic board (Dish{}), known to the compiler: the
// code built for that board has every index and mask folded in.
struct ClassicLayout {
    static constexpr PlaneLayout kPlane{Dish{}.width, Dish{}.height};
    static constexpr int width = kPlane.width, height = kPlane.height, words = kPlane.words, blocks = kPlane.blocks;
    static constexpr std::ptrdiff_t Index(int w, int y) { return kPlane.Index(w, y); }
    static constexpr uint64_t LastWordMask() { return kPlane.LastWordMask(); }
};

// What one generation reads, in a layout that is a PlaneLayout or
// ClassicLayout.
template <class Layout>
struct Source {
    Source(const uint64_t* cells, const Layout& shape, const uint64_t* above, const uint64_t* below)
        : plane(cells), layout(shape), rowAbove(above), rowBelow(below) {
        const int first = 4 * (layout.blocks - 1) + 1;
        for (int i = 0; i < 4; ++i) lastRows[i] = first + i <= layout.height ? ~uint64_t{0} : 0;
    }

    const uint64_t* plane;  // the current generation
    Layout layout;
    // On a torus, word by word as they were when the generation began: row
    // `height` (above row 1) and row 1 (below row `height`).
    const uint64_t* rowAbove;
    const uint64_t* rowBelow;
    Rows lastRows;  // the rows of the last block row that are on the board
};

// A word column of one block row: its cells (without a ghost bit) and its
// column sums.
struct Column {
    Rows cell, lo, hi;
};

ALWAYS_INLINE Column ColumnOf(Rows up, Rows mid, Rows down) {
    const Rows half = up ^ mid;
    return {mid, half ^ down, (up & mid) | (half & down)};
}

// Rows y0 - 1 .. y0 + 4 of word column w, as three overlapping vectors.
// `staged`: the block row is the first or last one of a torus.
template <Edges E, class L>
ALWAYS_INLINE void LoadColumn(const Source<L>& s, int w, int y0, bool staged, Rows& up, Rows& mid, Rows& down) {
    const uint64_t* p = s.plane + s.layout.Index(w, y0);
    if (E == Edges::Wrap && staged) {
        alignas(32) uint64_t rows[6];
        for (int i = 0; i < 6; ++i) {
            const int y = y0 - 1 + i;
            rows[i] = y == 0 ? s.rowAbove[w] : y == s.layout.height + 1 ? s.rowBelow[w] : p[i - 1];
        }
        up = LoadRows(rows);
        mid = LoadRows(rows + 1);
        down = LoadRows(rows + 2);
        return;
    }
    up = LoadRows(p - 1);
    mid = LoadRows(p);
    down = LoadRows(p + 1);
}

template <Edges E, class L>
ALWAYS_INLINE Column ColumnAt(const Source<L>& s, int w, int y0, bool staged) {
    Rows up, mid, down;
    LoadColumn<E>(s, w, y0, staged, up, mid, down);
    const Rows cell = mid;
    if constexpr (E == Edges::Wrap) {
        const int ghost = s.layout.width % 64;  // the first unused bit of the last word
        if (w == s.layout.words - 1 && ghost != 0) {
            Rows up0, mid0, down0;
            LoadColumn<E>(s, 0, y0, staged, up0, mid0, down0);
            up |= (up0 & 1) << ghost;
            mid |= (mid0 & 1) << ghost;
            down |= (down0 & 1) << ghost;
        }
    }
    Column c = ColumnOf(up, mid, down);
    c.cell = cell;
    return c;
}

// What stands left of word column 0.
template <Edges E, class L>
ALWAYS_INLINE Column LeftOfFirst(const Source<L>& s, int y0, bool staged) {
    if constexpr (E == Edges::Walls) {
        return Column{};
    } else {
        const int last = (s.layout.width - 1) % 64;  // column `width` in the last word
        const Column c = ColumnAt<E>(s, s.layout.words - 1, y0, staged);
        return {Rows{}, (c.lo >> last) << 63, (c.hi >> last) << 63};
    }
}

// What stands right of the last word column.
template <Edges E, class L>
ALWAYS_INLINE Column RightOfLast(const Source<L>& s, int y0, bool staged) {
    if constexpr (E == Edges::Walls) {
        return Column{};
    } else {
        if (s.layout.width % 64 != 0) return Column{};  // the ghost bit has column 1
        return ColumnAt<E>(s, 0, y0, staged);
    }
}

// The next states of the block of word column w in block row r, from the
// columns left of, at and right of it; dead beyond the board. cell is
// cut to the board too.
template <class L, class Rule>
ALWAYS_INLINE Rows NextOf(const Source<L>& s, const Rule& rule, int w, int r, const Column& left, Column& mid,
                          const Column& right) {
    // The sums of the columns left and right of each cell: the neighbouring
    // word supplies the bit at either end.
    const Rows lo0 = (mid.lo << 1) | (left.lo >> 63), hi0 = (mid.hi << 1) | (left.hi >> 63);
    const Rows lo2 = (mid.lo >> 1) | (right.lo << 63), hi2 = (mid.hi >> 1) | (right.hi << 63);
    Rows next = rule.Next(lo0, hi0, mid.lo, mid.hi, lo2, hi2, mid.cell);
    if (r == s.layout.blocks - 1) {
        next &= s.lastRows;
        mid.cell &= s.lastRows;
    }
    if (w == s.layout.words - 1) next &= s.layout.LastWordMask();
    return next;
}

// Whether block row r takes rows across the top and bottom edges.
template <Edges E, class L>
ALWAYS_INLINE bool Staged(const Source<L>& s, int r) {
    return E == Edges::Wrap && (r == 0 || r == s.layout.blocks - 1);
}

// Computes the blocks of word columns a..b of block row r (rows 4r + 1 ..
// 4r + 4), each column's sums once, and hands each to out(w, next, cell):
// the next states and the current cells of word column w, both dead beyond
// the board.
template <Edges E, class L, class Rule, class Out>
ALWAYS_INLINE void ComputeRun(const Source<L>& s, const Rule& rule, int r, int a, int b, Out&& out) {
    const int y0 = 4 * r + 1;
    const bool staged = Staged<E>(s, r);
    const int lastWord = s.layout.words - 1;
    Column left = a > 0 ? ColumnAt<E>(s, a - 1, y0, staged) : LeftOfFirst<E>(s, y0, staged);
    Column mid = ColumnAt<E>(s, a, y0, staged);
    for (int w = a; w <= b; ++w) {
        const Column right = w < lastWord ? ColumnAt<E>(s, w + 1, y0, staged) : RightOfLast<E>(s, y0, staged);
        const Rows next = NextOf(s, rule, w, r, left, mid, right);
        out(w, next, mid.cell);
        left = mid;
        mid = right;
    }
}

// The next states of the block of word column w in block row r alone, dead
// beyond the board.
template <Edges E, class L, class Rule>
ALWAYS_INLINE Rows ComputeBlock(const Source<L>& s, const Rule& rule, int w, int r) {
    const int y0 = 4 * r + 1;
    const bool staged = Staged<E>(s, r);
    const Column left = w > 0 ? ColumnAt<E>(s, w - 1, y0, staged) : LeftOfFirst<E>(s, y0, staged);
    Column mid = ColumnAt<E>(s, w, y0, staged);
    const Column right = w < s.layout.words - 1 ? ColumnAt<E>(s, w + 1, y0, staged) : RightOfLast<E>(s, y0, staged);
    return NextOf(s, rule, w, r, left, mid, right);
}

}  // namespace block_step
