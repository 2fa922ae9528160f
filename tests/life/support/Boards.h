/*
 * Test helpers for LifeField that count live cells and compare boards over the whole field, border
 * ring included, with x from 0 to Width() + 1 and y from 0 to Height() + 1, and that build boards
 * from lists of live cells. SameBoard returns a gtest AssertionResult, so a failure names the
 * differing dish, the tick or the first differing cell.
 */
#pragma once
// Small board helpers for the document tests.

#include "board/LifeField.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

inline int CountLive(const LifeField& b) {
    int n = 0;
    for (int x = 0; x <= b.Width() + 1; ++x)
        for (int y = 0; y <= b.Height() + 1; ++y) n += b.GetCell(x, y) != 0;
    return n;
}

// The border is that outer ring, rows 0 and Height() + 1 and columns 0 and Width() + 1; any live
// cell there fails.
inline bool BorderDead(const LifeField& b) {
    for (int x = 0; x <= b.Width() + 1; ++x)
        if (b.GetCell(x, 0) || b.GetCell(x, b.Height() + 1)) return false;
    for (int y = 0; y <= b.Height() + 1; ++y)
        if (b.GetCell(0, y) || b.GetCell(b.Width() + 1, y)) return false;
    return true;
}

// Same dish, same tick and same cells, border included; names the first
// difference.
inline ::testing::AssertionResult SameBoard(const LifeField& a, const LifeField& b) {
    if (!(a.GetDish() == b.GetDish()))
        return ::testing::AssertionFailure() << DescribeDish(a.GetDish()) << " vs " << DescribeDish(b.GetDish());
    if (a.tick != b.tick)
        return ::testing::AssertionFailure() << "tick " << a.tick << " vs " << b.tick;
    for (int x = 0; x <= a.Width() + 1; ++x)
        for (int y = 0; y <= a.Height() + 1; ++y)
            if (a.GetCell(x, y) != b.GetCell(x, y))
                return ::testing::AssertionFailure()
                       << "cell (" << x << ", " << y << ") " << int(a.GetCell(x, y)) << " vs "
                       << int(b.GetCell(x, y));
    return ::testing::AssertionSuccess();
}

// Sets each listed cell live on a default LifeField and gives it the tick.
inline LifeField BoardWith(std::initializer_list<std::pair<int, int>> live, int32_t tick = 0) {
    LifeField b;
    for (auto [x, y] : live) b.SetCell(x, y, 1);
    b.tick = tick;
    return b;
}

// A glider heading down and right, its top-left corner at (x, y).
inline LifeField Glider(int x, int y, int32_t tick = 0) {
    return BoardWith({{x + 1, y}, {x + 2, y + 1}, {x, y + 2}, {x + 1, y + 2}, {x + 2, y + 2}}, tick);
}
