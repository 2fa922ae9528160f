#include "app/StatusTexts.h"

#include <gtest/gtest.h>

TEST(StatusTexts, TicksAreRightAlignedInSixPlaces) {
    EXPECT_EQ(FormatTicks(7), QStringLiteral("     7 ticks"));
    EXPECT_EQ(FormatTicks(1234567), QStringLiteral("1234567 ticks"));
    EXPECT_EQ(FormatTicks(0), QStringLiteral("     0 ticks"));
}
