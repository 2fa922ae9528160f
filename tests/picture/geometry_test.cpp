// Board geometry: cell sizes and pitches, scroll sizes, point to cell,
// centring and zoom steps.

#include "picture/BoardGeometry.h"

#include <gtest/gtest.h>

namespace bg = board_geometry;

TEST(BoardGeometry, SizesPitchesAndScrollSizes) {
    struct Row { int size, pitch, width, height, page, line; };
    const Row rows[] = {
        {8, 12, 3600, 2400, 300, 60},
        {4, 6, 1800, 1200, 150, 30},
        {2, 3, 900, 600, 75, 15},
        {1, 1, 300, 200, 25, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.size);
        const int pitch = bg::PitchFromSize(r.size);
        EXPECT_EQ(pitch, r.pitch);
        EXPECT_EQ(bg::BoardWidth(pitch), r.width);
        EXPECT_EQ(bg::BoardHeight(pitch), r.height);
        EXPECT_EQ(bg::PageScroll(pitch), r.page);
        EXPECT_EQ(bg::LineScroll(pitch), r.line);
    }
}

TEST(BoardGeometry, PointToCell) {
    struct Case { int px, py, sx, sy, pitch, x, y; };
    const Case cases[] = {
        {0, 0, 0, 0, 6, 1, 1},
        {5, 0, 0, 0, 6, 1, 1},        // a gap pixel belongs to the cell on its left
        {6, 0, 0, 0, 6, 2, 1},
        {0, 5, 0, 0, 6, 1, 1},        // ... or above it
        {1800, 0, 0, 0, 6, 301, 1},   // right of the board: no cell
        {1799, 1199, 0, 0, 6, 300, 200},
        {0, 1200, 0, 0, 6, 1, 201},
        {0, 0, 600, 300, 6, 101, 51},
        {11, 11, 600, 300, 12, 51, 26},
        {299, 199, 0, 0, 1, 300, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " scrolled " << c.sx << "," << c.sy);
        const BoardCell cell = bg::PointToCell(c.px, c.py, c.sx, c.sy, c.pitch);
        EXPECT_EQ(cell.x, c.x);
        EXPECT_EQ(cell.y, c.y);
    }
    // Every cell square maps back to its own cell, corner to corner.
    for (int size : {1, 2, 4, 8}) {
        const int p = bg::PitchFromSize(size);
        for (int x : {1, 2, 150, 300}) {
            const BoardCell first = bg::PointToCell(bg::CellLeft(x, p), bg::CellTop(x % 200 + 1, p), 0, 0, p);
            const BoardCell last = bg::PointToCell(bg::CellLeft(x, p) + p - 1, bg::CellTop(x % 200 + 1, p) + p - 1, 0, 0, p);
            EXPECT_EQ(first.x, x);
            EXPECT_EQ(last.x, x);
            EXPECT_EQ(first.y, x % 200 + 1);
            EXPECT_EQ(last.y, x % 200 + 1);
        }
    }
}

TEST(BoardGeometry, CentringAndZoomSteps) {
    EXPECT_EQ(bg::CentreTarget(1800, 1000), 400);
    EXPECT_EQ(bg::CentreTarget(1200, 700), 250);
    EXPECT_EQ(bg::CentreTarget(300, 1001), -350);  // halved toward zero
    EXPECT_EQ(bg::ScrollMaximum(300, 1001), 0);
    EXPECT_EQ(bg::ScrollMaximum(1800, 1000), 800);

    int size = 1;
    for (int expected : {2, 4, 8, 8}) EXPECT_EQ(size = bg::ZoomedIn(size), expected);
    for (int expected : {4, 2, 1, 1}) EXPECT_EQ(size = bg::ZoomedOut(size), expected);
}
