// Mouse editing and the brush on boards other than the classic one: every
// gesture reaches the board's own edges and stops there.

#include "document/GLDoc.h"
#include "edit/EditController.h"
#include "edit/Presets.h"
#include "support/EditFakes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <utility>

// The board of a parameterised case, named in the test's output.
void PrintTo(const Dish& dish, std::ostream* out) { *out << DescribeDish(dish); }

namespace {

using Cells = std::set<std::pair<int, int>>;

class NullPainter : public CellPainter {
public:
    void BeginDrawing() override {}
    void DrawCell(int, int, CellInk) override {}
    void EndDrawing() override {}
};

Dish MakeDish(int width, int height, Edges edges) {
    Dish dish;
    dish.width = width;
    dish.height = height;
    dish.edges = edges;
    return dish;
}

Cells LiveOf(const LifeField& board) {
    Cells cells;
    board.ForEachLiveCell([&](int x, int y) { cells.insert({x, y}); });
    return cells;
}

class OtherBoards : public testing::TestWithParam<Dish> {
protected:
    void SetUp() override { doc.SetBoard(LifeField(GetParam())); }

    int W() const { return GetParam().width; }
    int H() const { return GetParam().height; }
    void Click(BoardCell at, bool left = true) {
        if (left) {
            ed.OnLButtonDown(at);
            ed.OnLButtonUp(at);
        } else {
            ed.OnRButtonDown(at);
            ed.OnRButtonUp(at);
        }
    }
    void Drag(BoardCell from, BoardCell to) {
        ed.OnLButtonDown(from);
        ed.OnMouseMove(to, true, false);
        ed.OnLButtonUp(to);
    }

    CountingReports reports;
    PumpHook desktop;
    GLDoc doc{reports, desktop};
    NullPainter painter;
    EditController ed{doc, painter};
};

TEST_P(OtherBoards, FreehandAndLinesReachTheFarEdgesAndNoFurther) {
    Click({W(), H()});
    Click({1, 1});
    // Just past the board: nothing is drawn, the dead border stays dead.
    Click({W() + 1, 5});
    Click({5, H() + 1});
    EXPECT_EQ(LiveOf(doc.Board()), (Cells{{1, 1}, {W(), H()}}));
    EXPECT_EQ(doc.Board().GetCell(W() + 1, 5) + doc.Board().GetCell(5, H() + 1), 0);

    ed.SetEditMode(kLine);
    Drag({W() - 3, H()}, {W(), H() - 3});
    EXPECT_EQ(LiveOf(doc.Board()),
              (Cells{{1, 1}, {W() - 3, H()}, {W() - 2, H() - 1}, {W() - 1, H() - 2}, {W(), H() - 3}, {W(), H()}}));
    // A line whose end lies off the board is not drawn.
    Drag({W() - 3, 2}, {W() + 1, 2});
    EXPECT_EQ(doc.Board().GetCell(W() - 3, 2), 0);
}

TEST_P(OtherBoards, BrushesAreCutAndPaintedAtTheFarCorner) {
    for (auto [x, y] : {std::pair{W() - 2, H() - 1}, {W(), H()}}) doc.SetCell(x, y, 1);
    ed.SetEditMode(kDefineBrush);
    ed.OnRButtonDown({W() - 4, H() - 2});
    ed.OnMouseMove({W(), H()}, false, true);
    ed.OnMouseMove({W() + 3, H() + 3}, false, true);  // past the corner: the rectangle stops there
    ed.OnRButtonUp({W() + 3, H() + 3});
    EXPECT_EQ(ed.GetBrush().width, 5);
    EXPECT_EQ(ed.GetBrush().height, 3);
    EXPECT_EQ(RowsOf(ed.GetBrush()), (std::vector<std::string>{".....", "..X..", "....X"}));
    EXPECT_TRUE(LiveOf(doc.Board()).empty());  // cut

    ed.OnPreset(kPresetEater);
    ed.OnMouseMove({W(), H()}, false, false);
    ed.OnLButtonDown({W(), H()});
    EXPECT_EQ(LiveOf(doc.Board()), (Cells{{W() - 1, H() - 3}, {W(), H() - 3}, {W(), H() - 2}, {W() - 3, H() - 1},
                                          {W() - 2, H() - 1}, {W() - 1, H() - 1}, {W() - 3, H()}}));
}

INSTANTIATE_TEST_SUITE_P(Dishes, OtherBoards,
                         testing::Values(MakeDish(65, 63, Edges::Wrap), MakeDish(1000, 800, Edges::Walls)),
                         [](const testing::TestParamInfo<Dish>& param) {
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

// A brush holds at most 300 x 200 cells; on a larger board a larger
// rectangle gives its top-left part.
TEST(BrushOnABigBoard, ALargerRectangleKeepsItsTopLeftPart) {
    CountingReports reports;
    PumpHook desktop;
    GLDoc doc{reports, desktop};
    NullPainter painter;
    EditController ed{doc, painter};
    doc.SetBoard(LifeField(MakeDish(1000, 800, Edges::Walls)));
    for (auto [x, y] : {std::pair{501, 401}, {800, 600}, {801, 550}, {700, 601}, {820, 620}}) doc.SetCell(x, y, 1);

    ed.SetEditMode(kDefineBrush);
    ed.OnLButtonDown({820, 620});
    ed.OnMouseMove({501, 401}, true, false);
    ed.OnLButtonUp({501, 401});

    const Brush& brush = ed.GetBrush();
    ASSERT_EQ(brush.width, Brush::kMaxWidth);
    ASSERT_EQ(brush.height, Brush::kMaxHeight);
    Cells live;
    for (int x = 0; x < brush.width; ++x)
        for (int y = 0; y < brush.height; ++y)
            if (brush.GetCell(x, y)) live.insert({x, y});
    EXPECT_EQ(live, (Cells{{0, 0}, {299, 199}}));
}

// A quarter turn is refused when the turned brush would not fit the board.
TEST(BrushOnASmallBoard, RotateRefusedWhenTheTurnedBrushWouldNotFit) {
    CountingReports reports;
    PumpHook desktop;
    GLDoc doc{reports, desktop};
    NullPainter painter;
    EditController ed{doc, painter};
    doc.SetBoard(LifeField(MakeDish(65, 63, Edges::Wrap)));
    for (const int width : {63, 64}) {
        SCOPED_TRACE(width);
        ed.SetEditMode(kDefineBrush);
        ed.OnLButtonDown({1, 1});
        ed.OnMouseMove({width, 2}, true, false);
        ed.OnLButtonUp({width, 2});
        ed.OnRotate();
        EXPECT_EQ(ed.GetBrush().width, width == 63 ? 2 : 64);
    }
}

}  // namespace
