#include "view/AxisMarks.h"

#include <algorithm>

int64_t AxisStep(int64_t lo, int64_t hi, int length, int spacing) {
    const int64_t range = std::max<int64_t>(hi - lo, 0);
    const int64_t pixels = std::max(length, 1);
    const int64_t needed = std::max(spacing, 0) * range;  // step * pixels must reach this
    // 1, 2, 5, 10, 20, 50, ...: each at most 2.5 times the one before, so
    // step * pixels stays far within 64 bits for any 32-bit range.
    int64_t decade = 1;
    for (;;) {
        for (const int64_t m : {1, 2, 5}) {
            const int64_t step = m * decade;
            if (step * pixels >= needed) return step;
        }
        decade *= 10;
    }
}

std::vector<int64_t> AxisMarks(int64_t lo, int64_t hi, int length, int spacing) {
    std::vector<int64_t> marks;
    if (hi < lo) return marks;
    const int64_t step = AxisStep(lo, hi, length, spacing);
    // The first multiple of step at or above lo, for any sign of lo.
    int64_t first = lo / step * step;
    if (first < lo) first += step;
    for (int64_t v = first; v <= hi; v += step) marks.push_back(v);
    return marks;
}
