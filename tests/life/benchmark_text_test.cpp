#include "life/Benchmark.h"

#include <gtest/gtest.h>

TEST(BenchmarkText, SecondsPerGenerationOverTheBenchmarksGenerations) {
    ASSERT_EQ(kBenchmarkGenerations, 25);
    EXPECT_EQ(FormatBenchmark(1000, 2250), "  0.050 s/gen\n");
    // The millisecond clock wrapped between the two readings.
    EXPECT_EQ(FormatBenchmark(0xFFFFFF00u, 1250 - 0x100), "  0.050 s/gen\n");
}
