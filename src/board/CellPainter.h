#pragma once
// How cells reach the screen: the board view implements this once, and the
// document (every generation) and mouse editing (every gesture and brush
// command) are handed it. Cells drawn between BeginDrawing and EndDrawing
// reach the screen together; the calls nest.

class CellPainter {
public:
    virtual ~CellPainter() = default;

    virtual void BeginDrawing() = 0;
    // Draws board cell (x, y), 1 <= x <= width, 1 <= y <= height, by state: 1 in
    // the live colour, 0 in the background colour, -1 in the marker colour;
    // any other state draws nothing.
    virtual void DrawCell(int x, int y, int state) = 0;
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
