#include "app/StatusTexts.h"

#include <gtest/gtest.h>

TEST(StatusTexts, TicksAreRightAlignedInSixPlaces) {
    EXPECT_EQ(FormatTicks(7), "     7 ticks\n");
    EXPECT_EQ(FormatTicks(1234567), "1234567 ticks\n");
    EXPECT_EQ(FormatTicks(0), "     0 ticks\n");
}

TEST(StatusTexts, PanesShowTheTextsWithoutTheirLineEnds) {
    EXPECT_EQ(PaneText("     7 ticks\n"), QStringLiteral("     7 ticks"));
    EXPECT_EQ(PaneText("Line Edit"), QStringLiteral("Line Edit"));
    EXPECT_EQ(PaneText("  0.050 s/gen\r\n"), QStringLiteral("  0.050 s/gen"));
}
