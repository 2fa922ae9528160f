#pragma once
// The hidden benchmark: the R-pentomino evolved for a fixed number of
// generations, timed, the result shown in the mode pane.

#include <cstdint>
#include <string>

inline constexpr int kBenchmarkGenerations = 25;

// "%7.3f s/gen\n" for kBenchmarkGenerations generations between two readings
// of a millisecond clock; the difference is taken as unsigned 32-bit, so a
// wrap of the clock between the readings still gives the right figure.
std::string FormatBenchmark(uint32_t t0Ms, uint32_t t1Ms);
