#include "edit/EditController.h"

#include "board/LifeField.h"
#include "edit/Presets.h"
#include "document/GLDoc.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

BoardCell ClampToBoard(const Dish& dish, BoardCell c) {
    return BoardCell{std::clamp(c.x, 1, dish.width), std::clamp(c.y, 1, dish.height)};
}

// Calls f(x, y) for every board cell of the rectangle from top-left b to
// bottom-right a, column by column; cells off the board are skipped.
template <class F>
void ForEachCell(const Dish& dish, BoardCell b, BoardCell a, F&& f) {
    const int x0 = std::max(b.x, 1), x1 = std::min(a.x, dish.width);
    const int y0 = std::max(b.y, 1), y1 = std::min(a.y, dish.height);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) f(x, y);
    }
}

}  // namespace

EditController::EditController(GLDoc& doc, CellPainter& painter)
    : m_doc(doc), m_painter(painter), m_modeText(ModeTextOf(m_editMode)) {}

// ---------------------------------------------------------------------------
// Mouse messages

void EditController::OnLButtonDown(BoardCell m) { OnButtonDown(m, true); }
void EditController::OnRButtonDown(BoardCell m) { OnButtonDown(m, false); }
void EditController::OnLButtonUp(BoardCell m) { OnButtonUp(m, true); }
void EditController::OnRButtonUp(BoardCell m) { OnButtonUp(m, false); }

const Dish& EditController::Board() const { return m_doc.Board().GetDish(); }

bool EditController::OnBoard(BoardCell c) const { return Board().Contains(c.x, c.y); }

bool EditController::PressPrologue(BoardCell m) {
    if (!OnBoard(m)) return false;
    if (m_doc.GetEvolveState() == kEvolveStopped) m_doc.SaveUndo();
    m_doc.SetTick(0);
    m_doc.ShowTicks();
    return true;
}

void EditController::OnButtonDown(BoardCell m, bool left) {
    DrawingBatch batch(m_painter);
    if (!PressPrologue(m)) return;
    switch (m_editMode) {
    case kFreehand: {
        const uint8_t v = left ? 1 : 0;
        m_doc.SetCell(m.x, m.y, v);
        m_doc.SetModifiedFlag(true);
        m_painter.DrawCell(m.x, m.y, InkOfCell(v));
        break;
    }
    case kLine:
        m_cellA = m;
        m_cellB = m;
        m_lineValid = true;
        break;
    case kDefineBrush:
        m_cellA = m;
        m_cellB = m;
        m_lineValid = false;
        m_painter.DrawCell(m.x, m.y, CellInk::Marker);
        break;
    case kBrushEdit:
        PaintWithBrush(left);
        break;
    }
}

void EditController::OnMouseMove(BoardCell m, bool leftHeld, bool rightHeld) {
    DrawingBatch batch(m_painter);
    if (!OnBoard(m)) return;
    const bool dragging = leftHeld || rightHeld;
    switch (m_editMode) {
    case kFreehand:
        if (dragging) {
            const uint8_t v = leftHeld ? 1 : 0;  // left wins when both are held
            m_doc.SetCell(m.x, m.y, v);
            m_doc.SetModifiedFlag(true);
            m_painter.DrawCell(m.x, m.y, InkOfCell(v));
        }
        break;
    case kLine:
        // Only a pair set by a press in Line mode is known to lie on a line.
        if (dragging && m_lineValid) LineMove(m);
        break;
    case kDefineBrush:
        if (dragging) {
            WalkRectangle(m_cellA, m_cellB, LineAction::Restore);
            m_cellB = m;
            m_lineValid = false;
            WalkRectangle(m_cellA, m_cellB, LineAction::Highlight);
        }
        break;
    case kBrushEdit:
        // The brush follows the mouse whatever the buttons.
        PlaceBrush();
        RestoreBrushArea();
        m_cellA = m;
        PlaceBrush();
        DrawBrushImage();
        break;
    }
}

void EditController::LineMove(BoardCell m) {
    WalkLine(m_cellA, m_cellB, LineAction::Restore);
    const int dx = m.x - m_cellA.x;
    const int dy = m.y - m_cellA.y;
    // Off the eight directions the line shrinks to its anchor.
    m_cellB = (dx == 0 || dy == 0 || dx == dy || dy == -dx) ? m : m_cellA;
    WalkLine(m_cellA, m_cellB, LineAction::Highlight);
}

void EditController::OnButtonUp(BoardCell m, bool left) {
    DrawingBatch batch(m_painter);
    switch (m_editMode) {
    case kFreehand:
    case kBrushEdit:
        break;
    case kLine:
        if (!m_lineValid) break;
        if (OnBoard(m)) {
            WalkLine(m_cellA, m_cellB, left ? LineAction::Paint : LineAction::Erase);
        } else {
            WalkLine(m_cellA, m_cellB, LineAction::Restore);
        }
        break;
    case kDefineBrush:
        DefineBrush(!left);
        break;
    }
}

// ---------------------------------------------------------------------------
// Drawing helpers

void EditController::DrawFromBoard(int x, int y) { m_painter.DrawCell(x, y, InkOfCell(m_doc.GetCell(x, y))); }

void EditController::WalkLine(BoardCell from, BoardCell to, LineAction action) {
    // A pair off one row, column or diagonal would never reach its end.
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) return;
    if (!OnBoard(from) || !OnBoard(to)) return;

    const int sx = Sign(dx);
    const int sy = Sign(dy);
    int x = from.x;
    int y = from.y;
    for (;;) {
        switch (action) {
        case LineAction::Erase:
            m_painter.DrawCell(x, y, CellInk::Background);
            m_doc.SetCell(x, y, 0);
            m_doc.SetModifiedFlag(true);
            break;
        case LineAction::Paint:
            m_painter.DrawCell(x, y, CellInk::Live);
            m_doc.SetCell(x, y, 1);
            m_doc.SetModifiedFlag(true);
            break;
        case LineAction::Restore:
            DrawFromBoard(x, y);
            break;
        case LineAction::Highlight:
            m_painter.DrawCell(x, y, CellInk::Marker);
            break;
        }
        if (x == to.x && y == to.y) break;
        x += sx;
        y += sy;
    }
}

void EditController::WalkRectangle(BoardCell a, BoardCell b, LineAction action) {
    WalkLine({a.x, a.y}, {b.x, a.y}, action);
    WalkLine({b.x, a.y}, {b.x, b.y}, action);
    WalkLine({b.x, b.y}, {a.x, b.y}, action);
    WalkLine({a.x, b.y}, {a.x, a.y}, action);
}

void EditController::RestoreBrushArea() {
    ForEachCell(Board(), m_cellB, m_cellA, [&](int x, int y) { DrawFromBoard(x, y); });
}

void EditController::DrawBrushImage() {
    const BoardCell b = m_cellB;
    ForEachCell(Board(), b, m_cellA, [&](int x, int y) {
        if (m_brush.GetCell(x - b.x, y - b.y) == 1) m_painter.DrawCell(x, y, CellInk::Marker);
    });
}

// ---------------------------------------------------------------------------
// Brush on the board

void EditController::PlaceBrush() {
    const int w = std::max(m_brush.width, 1);
    const int h = std::max(m_brush.height, 1);
    // Hang up and to the left of A, stopping at the left and top edges.
    m_cellA.x = std::max(m_cellA.x, w);
    m_cellA.y = std::max(m_cellA.y, h);
    m_cellB = BoardCell{m_cellA.x - (w - 1), m_cellA.y - (h - 1)};
    m_lineValid = false;
}

void EditController::PaintWithBrush(bool left) {
    PlaceBrush();
    const BoardCell b = m_cellB;
    ForEachCell(Board(), b, m_cellA, [&](int x, int y) {
        const uint8_t brush = m_brush.GetCell(x - b.x, y - b.y);
        const uint8_t board = m_doc.GetCell(x, y);
        uint8_t v;
        if (left) {
            v = (brush != 0 || board != 0) ? 1 : 0;
        } else {
            v = brush != 0 ? 0 : (board != 0 ? 1 : 0);
        }
        m_doc.SetCell(x, y, v);
        DrawFromBoard(x, y);
    });
    m_doc.SetModifiedFlag(true);
}

void EditController::DefineBrush(bool cut) {
    // A and B always lie on the board; clamping only guards that promise.
    m_cellA = ClampToBoard(Board(), m_cellA);
    m_cellB = ClampToBoard(Board(), m_cellB);
    m_lineValid = false;
    if (m_cellA.x < m_cellB.x) std::swap(m_cellA.x, m_cellB.x);
    if (m_cellB.y > m_cellA.y) std::swap(m_cellA.y, m_cellB.y);
    // A brush holds at most Brush::kMaxWidth x kMaxHeight cells: on a larger
    // board a larger rectangle keeps its top-left part, and the rest of its
    // outline goes back to the board's cells.
    const BoardCell fits{std::min(m_cellA.x, m_cellB.x + Brush::kMaxWidth - 1),
                         std::min(m_cellA.y, m_cellB.y + Brush::kMaxHeight - 1)};
    if (fits.x != m_cellA.x || fits.y != m_cellA.y) {
        WalkRectangle(m_cellA, m_cellB, LineAction::Restore);
        m_cellA = fits;
    }

    m_brush.width = m_cellA.x - m_cellB.x + 1;
    m_brush.height = m_cellA.y - m_cellB.y + 1;
    const BoardCell b = m_cellB;
    ForEachCell(Board(), b, m_cellA, [&](int x, int y) {
        const uint8_t v = m_doc.GetCell(x, y);
        m_brush.SetCell(x - b.x, y - b.y, v);
        if (cut) m_doc.SetCell(x, y, 0);
        m_painter.DrawCell(x, y, v == 1 ? CellInk::Marker : CellInk::Background);
    });
    m_doc.SetModifiedFlag(true);
    SetEditMode(kBrushEdit);
}

// ---------------------------------------------------------------------------
// Modes and brush commands

void EditController::SetEditMode(EditMode mode) {
    DrawingBatch batch(m_painter);
    if (mode < kFreehand || mode > kBrushEdit) return;
    if (m_editMode == kBrushEdit) RestoreBrushArea();
    m_editMode = mode;
    m_modeText = ModeTextOf(mode);
    m_doc.RefreshStatus();
}

// Flips, Rotate and Store work only in Brush Edit and Recall only once a
// brush has been stored; elsewhere they do nothing, whoever calls them.

void EditController::OnFlipHoriz() {
    DrawingBatch batch(m_painter);
    if (m_editMode != kBrushEdit) return;
    RestoreBrushArea();
    m_brush.FlipHorizontal();
}

void EditController::OnFlipVert() {
    DrawingBatch batch(m_painter);
    if (m_editMode != kBrushEdit) return;
    RestoreBrushArea();
    m_brush.FlipVertical();
}

void EditController::OnRotate() {
    DrawingBatch batch(m_painter);
    if (m_editMode != kBrushEdit) return;
    // The turned brush must fit its array and the board.
    if (m_brush.width > std::min(Brush::kMaxHeight, Board().height) ||
        m_brush.height > std::min(Brush::kMaxWidth, Board().width))
        return;
    RestoreBrushArea();
    m_brush.RotateClockwise();
    // The bottom-right cell stays unless the turned brush would leave the
    // board at the left or top edge.
    PlaceBrush();
    DrawBrushImage();
}

void EditController::OnStore() {
    if (m_editMode != kBrushEdit) return;
    m_brushMemory = m_brush;
    m_brushStored = true;
}

void EditController::OnRecall() {
    if (!m_brushStored) return;
    OnPasteBrush(m_brushMemory);
}

void EditController::OnPasteBrush(const Brush& brush) {
    DrawingBatch batch(m_painter);
    if (m_editMode == kBrushEdit) RestoreBrushArea();
    m_brush = brush;
    SetEditMode(kBrushEdit);
}

void EditController::OnPreset(PresetId preset) {
    DrawingBatch batch(m_painter);
    if (preset < 0 || preset >= kPresetCount) return;
    if (m_editMode == kBrushEdit) RestoreBrushArea();
    BuildPresetBrush(preset, m_brush);
    // Where the brush's top-left cell would be cell (1, 1); B follows later.
    m_cellA = BoardCell{m_brush.width, m_brush.height};
    m_lineValid = false;
    SetEditMode(kBrushEdit);
}
