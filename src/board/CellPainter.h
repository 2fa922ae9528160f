#pragma once
// How cells reach the screen: the board view implements this once, and the
// document (every generation) and mouse editing (every gesture and brush
// command) are handed it. Cells drawn between BeginDrawing and EndDrawing
// reach the screen together; the calls nest.

#include <cstdint>

// What a cell is drawn in: the live colour, the background colour of a dead
// cell, or the marker colour of mouse editing's previews.
enum class CellInk : int8_t { Background, Live, Marker };

// The ink of a board cell's value: live for any value but 0.
constexpr CellInk InkOfCell(uint8_t value) { return value != 0 ? CellInk::Live : CellInk::Background; }

class CellPainter {
public:
    virtual ~CellPainter() = default;

    virtual void BeginDrawing() = 0;
    // Draws board cell (x, y), 1 <= x <= width, 1 <= y <= height, in ink.
    virtual void DrawCell(int x, int y, CellInk ink) = 0;
    virtual void EndDrawing() = 0;

    // Whether the painter wants the cells of a generation one by one. When
    // it doesn't (a board too big for that, or a view that merges cells into
    // pixels), the board is changed first and DrawRows then tells it which
    // rows changed, inside a batch.
    virtual bool DrawsCellByCell() const { return true; }
    // Board rows top..bottom have changed: drawn again from the board.
    virtual void DrawRows(int top, int bottom) {
        static_cast<void>(top);
        static_cast<void>(bottom);
    }
};

// Brackets drawing for as long as it lives.
class DrawingBatch {
public:
    explicit DrawingBatch(CellPainter& painter) : m_painter(painter) { m_painter.BeginDrawing(); }
    ~DrawingBatch() { m_painter.EndDrawing(); }
    DrawingBatch(const DrawingBatch&) = delete;
    DrawingBatch& operator=(const DrawingBatch&) = delete;

private:
    CellPainter& m_painter;
};
