#pragma once
// The board view: draws the document's current board, zooms between four
// cell sizes, scrolls, and turns mouse input into edits.

#include "edit/EditController.h"
#include "view/BoardColours.h"
#include "view/BoardImage.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QTimer>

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
    // written into the board image and repainted together at the end. While
    // generations follow each other faster than kGenerationFrameMs, the
    // squares of several are gathered and repainted together, at the latest
    // kGenerationFrameMs after the previous repaint.
    static constexpr int kGenerationFrameMs = 8;
    void BeginCellPaint();
    void PaintCell(int x, int y, int state);
    void EndCellPaint();

    // Changed squares that have not been repainted yet.
    bool PaintPending() const { return m_board.HasChanges(); }

    // CellDrawer: one cell at once.
    void DrawCell(int x, int y, int state) override;

    // Board cell under a client (viewport) point; may lie off the board.
    BoardCell PointToCell(QPoint client) const;

    // The size the viewport has once the scroll bars follow the current
    // scroll sizes (the client area of the centring rule).
    QSize ClientSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;  // a second press

private:
    void SetScrollSizes();
    void RepaintAll();           // the whole board from the document, at once
    void WriteCell(int x, int y, int state);
    void FlushChanges();         // repaints the changed squares now
    void QueueFlush();
    bool SeesPoint(QPointF pos) const;
    BoardCell CellAt(QPointF pos) const;

    // Mouse messages reach the editor inside one batch, so every cell a
    // message draws goes to the screen together when the message is done.
    struct Batch {
        explicit Batch(GLView& view) : m_view(view) { ++m_view.m_batchDepth; }
        ~Batch() {
            if (--m_view.m_batchDepth == 0) m_view.FlushChanges();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        GLView& m_view;
    };

    GLDoc& m_doc;
    EditController m_editor;
    int m_cellSize = 4;
    int m_cellPitch = 6;

    BoardImage m_board;          // what the viewport shows, in board pixels
    int m_batchDepth = 0;
    bool m_flushQueued = false;
    QElapsedTimer m_sinceFlush;  // since the last repaint of changed squares
    QTimer m_lateFlush;          // repaints what a run of generations left
    bool m_centring = false;     // scrolling done by the centring rule
    bool m_wholeRepaintComing = false;
    bool m_centreOnResize = false;  // until the user acts, after the first maximise
};

// The program-wide flag that the main window has not been maximised yet; the
// first initial update of the run clears it.
extern bool mainWindowNotYetMaximised;
