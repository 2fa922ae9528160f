#pragma once
// Tests run once on the AVX2 path of the generation code and once on the
// portable one: the parameter is true for AVX2, which is skipped where the
// processor lacks it.

#include "engine/Generation.h"

#include <gtest/gtest.h>

#include <string>

class OnBothPaths : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        const bool avx2 = GetParam();
        if (avx2 && !(__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi")))
            GTEST_SKIP() << "no AVX2 on this processor";
        generation_detail::ForceBaseline(!avx2);
        ASSERT_EQ(generation_detail::UsesAvx2(), avx2);
    }
    void TearDown() override { generation_detail::ForceBaseline(false); }
};

inline std::string PathName(const ::testing::TestParamInfo<bool>& path) { return path.param ? "Avx2" : "Baseline"; }

// INSTANTIATE_BOTH_PATHS(Suite) runs every TEST_P of Suite on both paths.
#define INSTANTIATE_BOTH_PATHS(suite) \
    INSTANTIATE_TEST_SUITE_P(Paths, suite, ::testing::Values(true, false), PathName)
