#pragma once
// What the bit-parallel engines (Generation.cpp, PackedLife.cpp) and the
// settle detector's board hash share: what it takes to build their code
// twice, for the baseline x86-64 instruction set and for AVX2, chosen at run
// time (RunsAvx2).

#if defined(__x86_64__)
#include <immintrin.h>
#define PETRISSO_HAVE_AVX2_PATH 1
// AVX2 with BMI1 and POPCNT, which every AVX2 processor has (tzcnt, blsr,
// popcnt).
#define PETRISSO_AVX2 __attribute__((target("avx2,bmi,popcnt")))
#endif

// 32-byte vectors in functions built without AVX would change the calling
// convention if they were passed by value across a call; every function that
// takes them is inlined, so GCC's warning about it does not apply.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#define ALWAYS_INLINE inline __attribute__((always_inline))
