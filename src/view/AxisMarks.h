#pragma once
// The marks of a plot's axis: round whole numbers, far enough apart for
// their labels.

#include <cstdint>
#include <vector>

// The marks of an axis from lo to hi (lo <= hi) drawn over `length` pixels:
// every multiple of one step that lies within lo..hi, the step being the
// smallest of 1, 2, 5, 10, 20, 50, ... whose marks come at least `spacing`
// pixels apart. Whole numbers only: a step is never below 1.
std::vector<int64_t> AxisMarks(int64_t lo, int64_t hi, int length, int spacing);

// The step those marks are apart.
int64_t AxisStep(int64_t lo, int64_t hi, int length, int spacing);
