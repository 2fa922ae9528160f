/*
 * Checks FormatTicks's six-place right alignment, which widens past six digits, and
 * FormatBenchmark's seconds per generation from two millisecond clock readings.
 */
#include "life/ProgramState.h"

#include <gtest/gtest.h>

TEST(StatusTexts, TicksAreRightAlignedInSixPlaces) {
    EXPECT_EQ(FormatTicks(7), "     7 ticks\n");
    EXPECT_EQ(FormatTicks(1234567), "1234567 ticks\n");
    EXPECT_EQ(FormatTicks(0), "     0 ticks\n");
}

TEST(StatusTexts, BenchmarkIsSecondsPerGenerationOverTwentyFive) {
    // 2250 - 1000 = 1250 ms over 25 generations is 0.050 s.
    EXPECT_EQ(FormatBenchmark(1000, 2250), "  0.050 s/gen\n");
    // The millisecond clock wrapped between the two readings.
    EXPECT_EQ(FormatBenchmark(0xFFFFFF00u, 1250 - 0x100), "  0.050 s/gen\n");
}
