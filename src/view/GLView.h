#pragma once
// The board view: draws the document's current board, zooms between four
// cell sizes, scrolls, and turns mouse input into edits.

#include "edit/EditController.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QRegion>

class GLDoc;

class GLView : public QAbstractScrollArea, public CellDrawer {
    Q_OBJECT
public:
    explicit GLView(GLDoc& doc, QWidget* parent = nullptr);
    ~GLView() override;

    GLDoc& GetDocument() const { return m_doc; }
    EditController& Editor() { return m_editor; }

    // Geometry.
    int CellSize() const { return m_cellSize; }
    int CellPitch() const { return m_cellPitch; }
    QPoint GetScrollPosition() const;

    // View commands.
    void SetCellSize(int size);  // 1, 2, 4 or 8; re-centres and repaints
    void OnZoomIn();
    void OnZoomOut();
    void OnGrid();               // switches the program-wide background colour

    // Framework-style updates.
    void OnInitialUpdate();      // scroll sizes; maximises the main window once
    void OnUpdate();             // re-centre, then repaint the whole board at once
    void OnActivateView();       // re-centre
    void CenterBoard();

    // Cell painting of a generation, batched: the changed squares are
    // written into the board image and repainted together at the end.
    void BeginCellPaint();
    void PaintCell(int x, int y, int state);
    void EndCellPaint();

    // CellDrawer: one cell at once.
    void DrawCell(int x, int y, int state) override;

    // Board cell under a client (viewport) point; may lie off the board.
    BoardCell PointToCell(QPoint client) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    GLDoc& m_doc;
    EditController m_editor;
    int m_cellSize = 4;
    int m_cellPitch = 6;
    // Implementation state (board image, dirty region …) is the .cpp's
    // business; add members as needed.
};

// The program-wide background colour (dead cells): dark grey while the grid
// is shown, black while it is hidden.
bool GridShown();
