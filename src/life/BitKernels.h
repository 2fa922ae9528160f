#pragma once
// What the two bit-parallel engines (Generation.cpp, PackedLife.cpp) share:
// the rule itself as bitwise adders, and what it takes to build their code
// twice, for the baseline x86-64 instruction set and for AVX2, chosen at run
// time. Only for those two source files and the settle detector's board
// hash, which is built twice the same way.

#if defined(__x86_64__)
#include <immintrin.h>
#define PETRISSO_HAVE_AVX2_PATH 1
// AVX2 with BMI1, which every AVX2 processor has (tzcnt, blsr).
#define PETRISSO_AVX2 __attribute__((target("avx2,bmi")))
#endif

// 32-byte vectors in functions built without AVX would change the calling
// convention if they were passed by value across a call; every function that
// takes them is inlined, so GCC's warning about it does not apply.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#define ALWAYS_INLINE inline __attribute__((always_inline))

// The next state of every cell a vector holds, from the sums of live cells
// in the three cells above, at and below each cell, as bit pairs (lo, hi)
// worth 0..3: of the column to its left (0), its own (1) and the one to its
// right (2). Rule 23/3: live when the 3 x 3 block holds 3 live cells, or 4
// and the cell itself is live.
template <class V>
ALWAYS_INLINE V NextState(V lo0, V hi0, V lo1, V hi1, V lo2, V hi2, V cell) {
    // Adding the lo bits and the hi bits of the three sums, the block sum is
    // lo + 2 * (loCarry + hi) + 4 * hiCarry = lo + 2 * twos + 4 * (fourA + hiCarry).
    const V loHalf = lo0 ^ lo1, lo = loHalf ^ lo2;
    const V loCarry = (lo0 & lo1) | (loHalf & lo2);
    const V hiHalf = hi0 ^ hi1, hi = hiHalf ^ hi2;
    const V hiCarry = (hi0 & hi1) | (hiHalf & hi2);
    const V twos = loCarry ^ hi, fourA = loCarry & hi;
    const V sumIs3 = lo & twos & ~(fourA | hiCarry);
    const V sumIs4 = ~(lo | twos) & (fourA ^ hiCarry);
    return sumIs3 | (sumIs4 & cell);
}
