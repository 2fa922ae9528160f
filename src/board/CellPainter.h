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
