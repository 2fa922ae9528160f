#pragma once
// The hidden benchmark: the R-pentomino evolved for a fixed number of
// generations, timed, the result shown in the mode pane.

#include <cstdint>
#include <string>

inline constexpr int kBenchmarkGenerations = 25;

// The time per generation of kBenchmarkGenerations generations that took
// elapsedMicroseconds: "%7.3f s/gen" from a millisecond per generation up,
// "%7.3f ms/gen" below that.
std::string FormatBenchmark(int64_t elapsedMicroseconds);
