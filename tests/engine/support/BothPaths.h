#pragma once
// Tests run once on the AVX2 path of the engines and once on the portable
// one: the parameter is true for AVX2, which is skipped where the processor
// lacks it. Path() is the engine path to hand the code under test.

#include "engine/EnginePath.h"

#include <gtest/gtest.h>

#include <string>

class OnBothPaths : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam() && !RunsAvx2(EnginePath::Best)) GTEST_SKIP() << "no AVX2 on this processor";
        ASSERT_EQ(RunsAvx2(Path()), GetParam());
    }
    EnginePath Path() const { return GetParam() ? EnginePath::Best : EnginePath::Portable; }
};

inline std::string PathName(const ::testing::TestParamInfo<bool>& path) { return path.param ? "Avx2" : "Baseline"; }

// INSTANTIATE_BOTH_PATHS(Suite) runs every TEST_P of Suite on both paths.
#define INSTANTIATE_BOTH_PATHS(suite) \
    INSTANTIATE_TEST_SUITE_P(Paths, suite, ::testing::Values(true, false), PathName)
