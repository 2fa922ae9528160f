/*
 * Drives an EditController with presses, moves and releases, and with its brush commands, against
 * a real GLDoc. A RecordingDrawer stands in for the screen. The fixture compares the drawer with
 * the board (ScreenDiff), collects marker and live cells, and lays a brush out at a spot
 * (BrushOn). Tests then check the board, the undo board, the tick, the modified flag, the refresh
 * count and what was drawn. Each gesture is built in the order press, moves, release. Live shows
 * the whole board on the drawer first, so differences come only from the controller.
 */
#include "edit/EditController.h"
#include "edit/Presets.h"
#include "document/GLDoc.h"
#include "support/EditFakes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using Cells = std::set<std::pair<int, int>>;

// Two boards count as equal only with the same tick as well as the same cells.
bool SameBoard(const LifeField& a, const LifeField& b) {
    return a.tick == b.tick && a.SameCells(b);
}

class EditTest : public testing::Test {
protected:
    // After setting the cells, the whole board is shown, so ScreenDiff starts out empty.
    void Live(const Cells& cells) {
        for (auto [x, y] : cells) doc.SetCell(x, y, 1);
        drawer.ShowBoard(doc.Board());
    }

    // Every cell of the screen whose state differs from the board.
    Cells ScreenDiff() const {
        Cells d;
        // Board cells run from 1 to the Dish width and height inclusive, so x = 301 or y = 201
        // lies in the margin.
        for (int x = 1; x <= Dish{}.width; ++x)
            for (int y = 1; y <= Dish{}.height; ++y)
                if (drawer.At(x, y) != InkOfCell(doc.GetCell(x, y))) d.insert({x, y});
        return d;
    }

    Cells Markers() const {
        Cells d;
        for (int x = 1; x <= Dish{}.width; ++x)
            for (int y = 1; y <= Dish{}.height; ++y)
                if (drawer.At(x, y) == CellInk::Marker) d.insert({x, y});
        return d;
    }

    Cells LiveCells() const {
        Cells d;
        for (int x = 1; x <= Dish{}.width; ++x)
            for (int y = 1; y <= Dish{}.height; ++y)
                if (doc.GetCell(x, y)) d.insert({x, y});
        return d;
    }

    // A press, then one move with that same button held: enough to start a gesture and give it a
    // second point.
    void Drag(BoardCell from, BoardCell to, bool left = true) {
        if (left) ed.OnLButtonDown(from); else ed.OnRButtonDown(from);
        ed.OnMouseMove(to, left, !left);
    }

    // Live brush cells placed with their top-left cell on (bx, by).
    static Cells BrushOn(const Brush& b, int bx, int by) {
        Cells c;
        for (int x = 0; x < b.width; ++x)
            for (int y = 0; y < b.height; ++y)
                if (b.GetCell(x, y) == 1) c.insert({bx + x, by + y});
        return c;
    }

    CountingReports reports;
    PumpHook desktop;
    GLDoc doc{reports, desktop};
    RecordingDrawer drawer;
    EditController ed{doc, drawer};
};

// n cells stepping by (sx, sy). Diagonal(10, 10, 1, 1, 3) gives (10, 10), (11, 11) and (12, 12).
Cells Diagonal(int x0, int y0, int sx, int sy, int n) {
    Cells c;
    for (int i = 0; i < n; ++i) c.insert({x0 + i * sx, y0 + i * sy});
    return c;
}

}  // namespace

// --- presses, Freehand ------------------------------------------------------

TEST_F(EditTest, PressOffTheBoardDoesNothingInAnyMode) {
    const EditMode modes[] = {kFreehand, kLine, kDefineBrush, kBrushEdit};
    const BoardCell margin[] = {{301, 5}, {5, 201}, {301, 201}, {900, 700}};
    // A preset first, so Brush Edit has a brush to press with.
    ed.OnPreset(kPresetEater);
    doc.SetTick(7);
    doc.SaveUndo();
    doc.SetCell(3, 3, 1);  // the board differs from the undo board
    for (EditMode mode : modes) {
        ed.SetEditMode(mode);
        const auto before = std::make_unique<LifeField>(doc.Board());
        const auto undoBefore = std::make_unique<LifeField>(doc.UndoBoard());
        const int refreshes = reports.refreshes;
        drawer.Forget();
        // Cleared each round, so any change a margin press made would show.
        doc.SetModifiedFlag(false);
        // Both buttons on every margin cell, in every mode.
        for (BoardCell m : margin) {
            ed.OnLButtonDown(m);
            ed.OnRButtonDown(m);
        }
        EXPECT_TRUE(SameBoard(doc.Board(), *before)) << mode;
        EXPECT_TRUE(SameBoard(doc.UndoBoard(), *undoBefore)) << mode;
        EXPECT_EQ(doc.GetTick(), 7);
        EXPECT_EQ(reports.refreshes, refreshes);
        EXPECT_TRUE(drawer.calls.empty()) << mode;
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(EditTest, FreehandPressDrawsAtOnceAndUndoBringsTheBoardBack) {
    Live({{5, 5}});
    doc.SetTick(42);
    // A Freehand press writes the cell at once, as one Live draw call, and restarts the tick at 0
    // in both the document and the ticks pane.
    ed.OnLButtonDown({10, 10});
    EXPECT_EQ(doc.GetCell(10, 10), 1);
    EXPECT_EQ(drawer.calls, (std::vector<DrawCall>{{10, 10, CellInk::Live}}));
    EXPECT_EQ(doc.GetTick(), 0);
    EXPECT_EQ(reports.ticks, 0);
    EXPECT_TRUE(doc.IsModified());

    // Undo goes back to the board from before the press: the press took the snapshot.
    doc.OnUndo();
    EXPECT_EQ(LiveCells(), (Cells{{5, 5}}));

    // A right press clears the cell and draws it in the background ink.
    ed.OnRButtonDown({5, 5});
    EXPECT_EQ(doc.GetCell(5, 5), 0);
    EXPECT_EQ(drawer.calls.back(), (DrawCall{5, 5, CellInk::Background}));
}

TEST_F(EditTest, PressWhileEvolvingTakesNoSnapshotButRestartsTheCount) {
    for (bool slow : {true, false}) {
        SCOPED_TRACE(slow ? "slow motion" : "Go!");
        doc.SetBoard(LifeField());
        // The press arrives from the pump of the first generation.
        EvolveState stateAtPress = kEvolveStopped;
        bool undoKept = false;
        int32_t tickAfterPress = -1;
        // Runs inside the first pump of the run, so the press lands while the document is
        // evolving.
        desktop.onPump = [&] {
            stateAtPress = doc.GetEvolveState();
            doc.SetCell(3, 3, 1);  // the board differs from the undo board
            // The undo board before the press is kept, to show that the press did not replace it.
            const auto undoBefore = std::make_unique<LifeField>(doc.UndoBoard());
            doc.SetTick(50);
            // Reset, so reports.ticks shows only what the press set.
            reports.ticks.reset();
            ed.OnLButtonDown({20, 20});
            undoKept = SameBoard(doc.UndoBoard(), *undoBefore);
            tickAfterPress = doc.GetTick();
            // Ends the run, so OnGo or OnSlowMotion returns to the checks.
            doc.OnStop();
        };
        if (slow) {
            doc.SetSlowSpeed(0);
            doc.OnSlowMotion();
        } else {
            doc.OnGo();
        }
        EXPECT_EQ(stateAtPress, slow ? kEvolveSlowMotion : kEvolveRunning);
        EXPECT_TRUE(undoKept);
        EXPECT_EQ(tickAfterPress, 0);
        EXPECT_EQ(reports.ticks, 0);
        EXPECT_EQ(doc.GetCell(20, 20), 1);
    }
}

TEST_F(EditTest, FreehandMovesWriteUnderTheMouseByButton) {
    struct Case {
        bool left, right;
        int expect;  // -1: the cell keeps its value
    } cases[] = {{true, true, 1}, {true, false, 1}, {false, true, 0}, {false, false, -1}};
    for (const Case& c : cases) {
        for (int start : {0, 1}) {
            // Each case starts from a dead cell and then a live one, so a write of the same value
            // is tested too.
            doc.SetCell(30, 30, static_cast<uint8_t>(start));
            drawer.Forget();
            ed.OnMouseMove({30, 30}, c.left, c.right);
            // A move into the margin must neither write nor draw.
            ed.OnMouseMove({301, 30}, c.left, c.right);  // off the board: ignored
            const int want = c.expect < 0 ? start : c.expect;
            EXPECT_EQ(doc.GetCell(30, 30), want);
            if (c.expect < 0) {
                EXPECT_TRUE(drawer.calls.empty());
            } else {
                EXPECT_EQ(drawer.calls, (std::vector<DrawCall>{{30, 30, InkOfCell(uint8_t(c.expect))}}));
            }
        }
    }
}

// --- Line --------------------------------------------------------------------

TEST_F(EditTest, LinePreviewShrinksToTheAnchorOffTheEightDirections) {
    ed.SetEditMode(kLine);
    Live({{12, 12}, {40, 40}});
    ed.OnLButtonDown({10, 10});
    EXPECT_TRUE(drawer.calls.empty());  // the press shows nothing
    // (15, 12) is 5 across and 2 down, on none of the eight directions, so only the anchor is
    // shown.
    ed.OnMouseMove({15, 12}, true, false);
    EXPECT_EQ(Markers(), (Cells{{10, 10}}));
    ed.OnMouseMove({15, 15}, true, false);
    // 5 across and 5 down: the diagonal of six cells from the anchor.
    EXPECT_EQ(Markers(), Diagonal(10, 10, 1, 1, 6));
    EXPECT_EQ(ScreenDiff(), Diagonal(10, 10, 1, 1, 6));
    ed.OnMouseMove({16, 12}, false, true);
    // The move to (16, 12) is off the directions again; the six-cell preview is drawn back to the
    // board, and only the anchor marker differs.
    EXPECT_EQ(ScreenDiff(), (Cells{{10, 10}}));  // the old line shows the board again
    // 3 left and 3 down: the other diagonal, of four cells.
    ed.OnMouseMove({7, 13}, true, false);
    EXPECT_EQ(Markers(), (Cells{{10, 10}, {9, 11}, {8, 12}, {7, 13}}));
    EXPECT_EQ(LiveCells(), (Cells{{12, 12}, {40, 40}}));  // previews never reach the board
}

TEST_F(EditTest, LineReleaseCommitsErasesOrDrops) {
    // (10, 10) to (15, 15), six cells.
    const Cells line = Diagonal(10, 10, 1, 1, 6);
    struct Case {
        const char* what;
        bool left;
        BoardCell at;
        bool startLive;
        int expect;  // value of the six cells afterwards
    } cases[] = {
        {"left release paints", true, {15, 15}, false, 1},
        {"right release erases", false, {100, 100}, true, 0},
        {"left release in the margin drops", true, {301, 15}, false, 0},
        {"right release in the margin drops", false, {15, 201}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.SetBoard(LifeField());
        // Live cells next to the line, to show that a commit or an erase touches nothing beyond
        // it.
        Cells around = {{9, 9}, {16, 16}, {11, 10}};
        if (c.startLive) around.insert(line.begin(), line.end());
        Live(around);
        ed.SetEditMode(kLine);
        // The drag goes off direction first and then to (15, 15), so the committed line is the
        // last preview shown.
        Drag({10, 10}, {15, 12}, c.left);
        ed.OnMouseMove({15, 15}, c.left, !c.left);
        // Cleared just before the release, so the flag shows only what the release changed.
        doc.SetModifiedFlag(false);
        // A release on the board commits the last preview wherever it lands, as (100, 100) shows.
        // A release in the margin drops the line.
        if (c.left) ed.OnLButtonUp(c.at); else ed.OnRButtonUp(c.at);

        Cells expected = {{9, 9}, {16, 16}, {11, 10}};
        if (c.expect) expected.insert(line.begin(), line.end());
        EXPECT_EQ(LiveCells(), expected);
        EXPECT_TRUE(ScreenDiff().empty());
        // Set only when the six cells change value. A dropped left line over dead cells leaves the
        // flag clear.
        EXPECT_EQ(doc.IsModified(), c.expect != c.startLive);
    }
}

TEST_F(EditTest, LineReachesAllEightDirections) {
    struct Case {
        BoardCell end;
        Cells cells;
    } cases[] = {
        {{53, 50}, {{50, 50}, {51, 50}, {52, 50}, {53, 50}}},
        {{48, 50}, {{50, 50}, {49, 50}, {48, 50}}},
        {{50, 52}, {{50, 50}, {50, 51}, {50, 52}}},
        {{50, 48}, {{50, 50}, {50, 49}, {50, 48}}},
        {{52, 52}, Diagonal(50, 50, 1, 1, 3)},
        {{48, 48}, Diagonal(50, 50, -1, -1, 3)},
        {{52, 48}, Diagonal(50, 50, 1, -1, 3)},
        {{48, 52}, Diagonal(50, 50, -1, 1, 3)},
        {{52, 51}, {{50, 50}}},
        {{50, 50}, {{50, 50}}},
    };
    ed.SetEditMode(kLine);
    for (const Case& c : cases) {
        doc.SetBoard(LifeField());
        Drag({50, 50}, c.end);
        ed.OnLButtonUp(c.end);
        EXPECT_EQ(LiveCells(), c.cells) << c.end.x << "," << c.end.y;
    }
    // A press and release without a move commits the anchor alone.
    doc.SetBoard(LifeField());
    ed.OnLButtonDown({200, 150});
    ed.OnLButtonUp({200, 150});
    EXPECT_EQ(LiveCells(), (Cells{{200, 150}}));
}

TEST_F(EditTest, LineModeIgnoresAPairItDidNotSet) {
    // After each of these, A and B are the corners of a rectangle.
    struct Case {
        const char* what;
        // Captureless lambdas turn into this plain function pointer.
        void (*setUp)(EditController&);
    } cases[] = {
        {"Define Brush", [](EditController& e) {
             // A rectangle from (300, 200) to (10, 25) leaves A and B far apart on both axes.
             e.SetEditMode(kDefineBrush);
             e.OnLButtonDown({300, 200});
             e.OnMouseMove({10, 25}, true, false);
             e.OnLButtonUp({10, 25});
         }},
        {"Brush Edit move", [](EditController& e) {
             e.OnPreset(kPresetLeftGliderGun);
             e.OnMouseMove({300, 200}, false, false);
         }},
        {"preset", [](EditController& e) { e.OnPreset(kPresetLeftSpaceship); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp(ed);
        // Confirms the set-up: the x and y offsets between A and B differ, as for the corners of a
        // rectangle.
        ASSERT_NE(ed.CellA().x - ed.CellB().x, ed.CellA().y - ed.CellB().y);
        ed.SetEditMode(kLine);
        doc.SetBoard(LifeField());
        drawer.ShowBoard(doc.Board());
        drawer.Forget();
        // A move and releases in Line mode with no press of its own must neither draw nor commit.
        ed.OnMouseMove({40, 50}, true, false);
        ed.OnLButtonUp({40, 50});
        ed.OnRButtonUp({300, 1});
        EXPECT_TRUE(drawer.calls.empty());
        EXPECT_TRUE(LiveCells().empty());

        // The next press on the board starts a proper line.
        Drag({40, 50}, {43, 50});
        ed.OnLButtonUp({43, 50});
        EXPECT_EQ(LiveCells(), (Cells{{40, 50}, {41, 50}, {42, 50}, {43, 50}}));
        // No draw call reached a cell off the board.
        EXPECT_EQ(drawer.offBoard, 0);
    }
}

// --- Define Brush ------------------------------------------------------------

TEST_F(EditTest, DefineBrushCopiesOrCutsTheNormalisedRectangle) {
    // The inside cells span 10..20 by 25..30, an 11 x 6 rectangle. Each outside cell lies just
    // past one side of it.
    const Cells inside = {{10, 25}, {20, 30}, {15, 27}, {11, 30}};
    const Cells outside = {{9, 25}, {21, 30}, {15, 24}};
    struct Case {
        BoardCell press, drag;
        bool cut;
    } cases[] = {
        {{20, 30}, {10, 25}, false}, {{20, 30}, {10, 25}, true}, {{10, 25}, {20, 30}, false},
        {{10, 30}, {20, 25}, true},  {{20, 25}, {10, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press.x << "," << c.press.y << " to " << c.drag.x << ","
                                        << c.drag.y << (c.cut ? " cut" : " copy"));
        doc.SetBoard(LifeField());
        Live(inside);
        Live(outside);
        ed.SetEditMode(kDefineBrush);
        if (c.cut) ed.OnRButtonDown(c.press); else ed.OnLButtonDown(c.press);
        EXPECT_EQ(Markers(), (Cells{{c.press.x, c.press.y}}));
        // A move in between, whose outline must be drawn back before the final one is drawn.
        ed.OnMouseMove({15, 28}, !c.cut, c.cut);
        ed.OnMouseMove(c.drag, !c.cut, c.cut);
        // Only the border of 11 x 6 is marked: 2 * (11 + 6) - 4 = 30 cells.
        EXPECT_EQ(Markers().size(), 2u * (11 + 6) - 4);  // the outline only
        doc.SetModifiedFlag(false);
        // Emptied, so the check below shows that the release set the text.
        ed.SetModeText("");
        if (c.cut) ed.OnRButtonUp(c.drag); else ed.OnLButtonUp(c.drag);

        const Brush& b = ed.GetBrush();
        EXPECT_EQ(b.width, 11);
        EXPECT_EQ(b.height, 6);
        EXPECT_EQ(BrushOn(b, 10, 25), inside);
        // Whichever corner was pressed, A ends bottom-right at (20, 30) and B top-left at (10,
        // 25).
        EXPECT_EQ(ed.CellA().x, 20);
        EXPECT_EQ(ed.CellA().y, 30);
        EXPECT_EQ(ed.CellB().x, 10);
        EXPECT_EQ(ed.CellB().y, 25);
        Cells board = outside;
        if (!c.cut) board.insert(inside.begin(), inside.end());
        EXPECT_EQ(LiveCells(), board);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(ed.GetEditMode(), kBrushEdit);
        EXPECT_EQ(ed.ModeText(), "Brush Edit");
        EXPECT_EQ(Markers(), inside);  // the image stays where the brush came from
        Cells diff = ScreenDiff();
        if (!c.cut) {
            EXPECT_EQ(diff, inside);
        }
    }
}

TEST_F(EditTest, ClickInDefineBrushGivesOneCell) {
    // A press and release on one cell, with no move.
    Live({{7, 8}});
    ed.SetEditMode(kDefineBrush);
    ed.OnLButtonDown({7, 8});
    ed.OnLButtonUp({7, 8});
    EXPECT_EQ(ed.GetBrush().width, 1);
    EXPECT_EQ(ed.GetBrush().height, 1);
    EXPECT_EQ(ed.GetBrush().GetCell(0, 0), 1);
}

// --- Brush Edit -----------------------------------------------------------------

TEST_F(EditTest, BrushHangsUpLeftOfTheMouseAndStopsAtTheEdges) {
    // A preset switches to Brush Edit.
    ed.OnPreset(kPresetLeftGlider);
    EXPECT_EQ(ed.GetEditMode(), kBrushEdit);
    EXPECT_EQ(ed.ModeText(), "Brush Edit");
    EXPECT_TRUE(drawer.calls.empty());  // nothing until the mouse moves
    const Brush& b = ed.GetBrush();

    struct Case {
        BoardCell mouse, a;
    } cases[] = {{{1, 1}, {3, 3}}, {{300, 200}, {300, 200}}, {{2, 150}, {3, 150}}, {{150, 2}, {150, 3}},
                 {{50, 60}, {50, 60}}};
    for (const Case& c : cases) {
        // Odd and even x alternate the left button, and the results must not change.
        ed.OnMouseMove(c.mouse, c.mouse.x % 2 == 0, false);  // buttons make no difference
        EXPECT_EQ(ed.CellA().x, c.a.x);
        EXPECT_EQ(ed.CellA().y, c.a.y);
        EXPECT_EQ(ed.CellB().x, c.a.x - 2);
        EXPECT_EQ(ed.CellB().y, c.a.y - 2);
        EXPECT_EQ(Markers(), BrushOn(b, c.a.x - 2, c.a.y - 2));
    }
    EXPECT_TRUE(LiveCells().empty());
    EXPECT_EQ(drawer.offBoard, 0);
}

TEST_F(EditTest, BrushPressAddsOrClearsUnderTheBrush) {
    // Glider rows ".X.", "X..", "XXX" placed on (10..12, 10..12).
    const Cells board = {{10, 10}, {12, 10}, {11, 11}, {11, 12}, {9, 10}, {13, 12}};
    struct Case {
        bool left;
        Cells expected;
    } cases[] = {
        {true, {{10, 10}, {11, 10}, {12, 10}, {10, 11}, {11, 11}, {10, 12}, {11, 12}, {12, 12}, {9, 10}, {13, 12}}},
        {false, {{10, 10}, {12, 10}, {11, 11}, {9, 10}, {13, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left ? "left" : "right");
        doc.SetBoard(LifeField());
        Live(board);
        ed.OnPreset(kPresetLeftGlider);
        // Hangs the brush with A at (12, 12), so the glider covers 10..12 by 10..12.
        ed.OnMouseMove({12, 12}, false, false);
        ed.OnMouseMove({80, 80}, c.left, !c.left);  // dragging paints nothing
        ed.OnMouseMove({12, 12}, c.left, !c.left);
        EXPECT_EQ(LiveCells(), board);
        doc.SetTick(9);
        doc.SetModifiedFlag(false);
        // The brush stays where the mouse put it; the pressed cell only has
        // to be on the board.
        if (c.left) ed.OnLButtonDown({200, 100}); else ed.OnRButtonDown({200, 100});
        EXPECT_EQ(LiveCells(), c.expected);
        EXPECT_TRUE(ScreenDiff().empty());  // the result replaces the image
        EXPECT_EQ(doc.GetTick(), 0);
        EXPECT_TRUE(doc.IsModified());
        // The press took an undo snapshot, so undo brings back the board from before it.
        doc.OnUndo();
        EXPECT_EQ(LiveCells(), board);
    }
}

TEST_F(EditTest, ChangingModeOrFlippingRemovesTheImage) {
    Live({{5, 5}});
    ed.OnPreset(kPresetLeftSpaceship);
    ed.OnMouseMove({6, 6}, false, false);
    ASSERT_FALSE(Markers().empty());

    // A flip removes the image at once; nothing is drawn again until the next move.
    ed.OnFlipHoriz();
    EXPECT_TRUE(ScreenDiff().empty());
    ed.OnMouseMove({6, 6}, false, false);
    auto mirrored = std::make_unique<Brush>();
    BuildPresetBrush(kPresetRightSpaceship, *mirrored);
    // The 5 x 4 mirrored spaceship, with A at (6, 6), has B at (2, 3).
    EXPECT_EQ(Markers(), BrushOn(*mirrored, 2, 3));

    const int refreshes = reports.refreshes;
    ed.SetEditMode(kDefineBrush);
    EXPECT_TRUE(ScreenDiff().empty());
    EXPECT_EQ(ed.ModeText(), "Define Brush");
    // Changing mode refreshes the status once.
    EXPECT_EQ(reports.refreshes, refreshes + 1);
}

TEST_F(EditTest, SetEditModeShowsTheModeText) {
    // A text set by hand stays only until the next SetEditMode.
    ed.SetModeText("  0.050 s/gen");  // until the mode is next set
    const std::pair<EditMode, const char*> modes[] = {
        {kLine, "Line Edit"}, {kDefineBrush, "Define Brush"}, {kBrushEdit, "Brush Edit"}, {kFreehand, "Freehand Edit"}};
    for (auto [mode, text] : modes) {
        const int refreshes = reports.refreshes;
        ed.SetEditMode(mode);
        EXPECT_EQ(ed.GetEditMode(), mode);
        EXPECT_EQ(ed.ModeText(), text);
        EXPECT_EQ(reports.refreshes, refreshes + 1);
    }
}

TEST(EditControllerStart, StartsInFreehandWithItsText) {
    QuietReports reports;
    QuietDesktop desktop;
    auto doc = std::make_unique<GLDoc>(reports, desktop);
    RecordingDrawer drawer;
    auto ed = std::make_unique<EditController>(*doc, drawer);
    EXPECT_EQ(ed->GetEditMode(), kFreehand);
    EXPECT_EQ(ed->ModeText(), "Freehand Edit");
    EXPECT_FALSE(ed->IsBrushStored());
    EXPECT_EQ(ed->GetBrush().width, 0);
    // Both corners start on the board.
    EXPECT_TRUE(Dish{}.Contains(ed->CellA().x, ed->CellA().y));
    EXPECT_TRUE(Dish{}.Contains(ed->CellB().x, ed->CellB().y));
}

// --- brush commands ---------------------------------------------------------

TEST_F(EditTest, RotateKeepsTheBottomRightCellUnlessTheBrushWouldLeave) {
    // A glider gun whose bottom-right cell A is (20, 100), reached by
    // recalling it over a glider placed there, and one hung from (50, 10).
    ed.OnPreset(kPresetLeftGliderGun);
    // The gun is stored so it can be recalled over the glider in the first case.
    ed.OnStore();
    struct Case {
        BoardCell mouse;
        bool recall;
        BoardCell a, b;
    } cases[] = {{{20, 100}, true, {20, 100}, {12, 65}}, {{50, 10}, false, {50, 36}, {42, 1}}};
    for (const Case& c : cases) {
        ed.OnPreset(c.recall ? kPresetLeftGlider : kPresetLeftGliderGun);
        ed.OnMouseMove(c.mouse, false, false);
        // Recall puts the stored gun in place of the glider and keeps A where the mouse left it.
        if (c.recall) ed.OnRecall();
        ASSERT_EQ(ed.CellA().x, c.mouse.x);
        ASSERT_EQ(ed.CellA().y, c.mouse.y);
        // The expected image: a copy turned by Brush alone.
        auto turned = std::make_unique<Brush>(ed.GetBrush());
        turned->RotateClockwise();
        drawer.Forget();
        ed.OnRotate();
        EXPECT_EQ(ed.GetBrush().width, 9);
        EXPECT_EQ(ed.GetBrush().height, 36);
        EXPECT_EQ(ed.CellA().x, c.a.x);
        EXPECT_EQ(ed.CellA().y, c.a.y);
        EXPECT_EQ(ed.CellB().x, c.b.x);
        EXPECT_EQ(ed.CellB().y, c.b.y);
        EXPECT_EQ(Markers(), BrushOn(*turned, c.b.x, c.b.y));  // drawn at once
        // The screen differs from the board only by the new image, so the old one was fully
        // removed.
        EXPECT_EQ(ScreenDiff(), Markers());
    }
}

TEST_F(EditTest, RotateOfAWideBrushChangesNothing) {
    ed.SetEditMode(kDefineBrush);
    // Corners (1, 1) and (201, 5) give a brush 201 wide, past what a turn accepts.
    Live({{1, 1}, {201, 5}, {100, 3}});
    Drag({1, 1}, {201, 5});
    ed.OnLButtonUp({201, 5});
    ed.OnMouseMove({250, 50}, false, false);
    const auto before = std::make_unique<Brush>(ed.GetBrush());
    const BoardCell a = ed.CellA(), b = ed.CellB();
    drawer.Forget();
    ed.OnRotate();
    // A refused turn draws nothing and leaves the brush and both corners as they were.
    EXPECT_TRUE(drawer.calls.empty());
    EXPECT_EQ(std::memcmp(ed.GetBrush().cells, before->cells, sizeof before->cells), 0);
    EXPECT_EQ(ed.GetBrush().width, 201);
    EXPECT_EQ(ed.CellA().x, a.x);
    EXPECT_EQ(ed.CellB().y, b.y);
}

TEST_F(EditTest, StoreDefineRecall) {
    // (10, 10) to (12, 11): a 3 x 2 brush whose live cells form rows X.. and ..X.
    Live({{10, 10}, {12, 11}});
    ed.SetEditMode(kDefineBrush);
    Drag({10, 10}, {12, 11});
    ed.OnLButtonUp({12, 11});
    ed.OnStore();
    EXPECT_TRUE(ed.IsBrushStored());
    EXPECT_TRUE(drawer.calls.size() > 0);

    ed.SetEditMode(kDefineBrush);
    // A 5-wide brush defined by a right drag replaces the current brush but not the stored one.
    Drag({50, 50}, {54, 53});
    ed.OnRButtonUp({54, 53});
    EXPECT_EQ(ed.GetBrush().width, 5);
    ed.OnMouseMove({100, 100}, false, false);
    ed.SetEditMode(kLine);

    // Recall works from Line mode too and switches to Brush Edit.
    ed.OnRecall();
    EXPECT_EQ(ed.GetEditMode(), kBrushEdit);
    EXPECT_EQ(ed.GetBrush().width, 3);
    EXPECT_EQ(ed.GetBrush().height, 2);
    EXPECT_EQ(RowsOf(ed.GetBrush()), (std::vector<std::string>{"X..", "..X"}));
    ed.OnMouseMove({30, 30}, false, false);
    // With A at (30, 30), B is (28, 29); the live cells land there and at (30, 30).
    EXPECT_EQ(Markers(), (Cells{{28, 29}, {30, 30}}));
}

TEST_F(EditTest, BrushCommandsOutsideTheirStateDoNothing) {
    // Flips, Rotate and Store belong to Brush Edit, Recall to a stored brush.
    ed.OnRecall();
    EXPECT_EQ(ed.GetEditMode(), kFreehand);
    ed.OnPreset(kPresetLeftGlider);
    // Out of Brush Edit, so the flips, Rotate and Store below must neither draw nor change the
    // brush.
    ed.SetEditMode(kLine);
    drawer.Forget();
    ed.OnFlipHoriz();
    ed.OnFlipVert();
    ed.OnRotate();
    ed.OnStore();
    EXPECT_TRUE(drawer.calls.empty());
    EXPECT_FALSE(ed.IsBrushStored());
    EXPECT_EQ(RowsOf(ed.GetBrush()), (std::vector<std::string>{".X.", "X..", "XXX"}));
}

TEST_F(EditTest, RecallOfALargerBrushStaysOnTheBoard) {
    // A 36 x 9 brush stored, then a glider placed in the top-left corner:
    // the recalled brush must not reach past the left or top edge.
    ed.OnPreset(kPresetLeftGliderGun);
    ed.OnStore();
    ed.OnPreset(kPresetLeftGlider);
    // The glider's A is pushed to (3, 3) near the corner. A 36 x 9 gun with A there would reach
    // past the top and left edges.
    ed.OnMouseMove({2, 2}, false, false);
    ed.OnRecall();
    ed.OnLButtonDown({2, 2});
    EXPECT_EQ(drawer.offBoard, 0);
    // All 43 gun cells land on the board.
    EXPECT_EQ(LiveCells().size(), 43u);
    EXPECT_GE(ed.CellB().x, 1);
    EXPECT_GE(ed.CellB().y, 1);
}

TEST_F(EditTest, GesturesAndBrushCommandsDrawInsideOneBatchEach) {
    // The view sends a batch's cells to the screen together when it closes:
    // every cell must be drawn inside one, and every batch closed again.
    Live({{10, 10}, {11, 10}, {12, 12}});
    // A run that takes the controller through every mode and brush command, each step starting
    // from the state the last one left.
    const std::function<void()> steps[] = {
        [&] { ed.OnLButtonDown({5, 5}); },
        [&] { ed.OnMouseMove({6, 5}, true, false); },
        [&] { ed.SetEditMode(kLine); },
        [&] { ed.OnRButtonDown({10, 10}); },
        [&] { ed.OnMouseMove({13, 10}, false, true); },
        [&] { ed.OnRButtonUp({13, 10}); },
        [&] { ed.SetEditMode(kDefineBrush); },
        [&] { ed.OnLButtonDown({9, 9}); },
        [&] { ed.OnMouseMove({13, 13}, true, false); },
        [&] { ed.OnLButtonUp({13, 13}); },
        [&] { ed.OnMouseMove({40, 40}, false, false); },
        [&] { ed.OnFlipHoriz(); },
        [&] { ed.OnFlipVert(); },
        [&] { ed.OnRotate(); },
        [&] { ed.OnStore(); },
        [&] { ed.OnPreset(kPresetEater); },
        [&] { ed.OnMouseMove({60, 60}, false, false); },
        [&] { ed.OnLButtonDown({60, 60}); },
        [&] { ed.OnRecall(); },
        [&] { ed.SetEditMode(kFreehand); },
    };
    int n = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++n);
        const std::size_t calls = drawer.calls.size();
        const int batches = drawer.batches;
        step();
        // Every batch opened by the step is closed again, and no cell was drawn outside one.
        EXPECT_EQ(drawer.depth, 0);
        EXPECT_EQ(drawer.outsideBatches, 0);
        // A step that drew anything did so within exactly one new batch.
        if (drawer.calls.size() > calls) {
            EXPECT_EQ(drawer.batches, batches + 1);
        }
    }
}
