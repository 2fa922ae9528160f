#include "view/GLView.h"

#include "document/GLDoc.h"
#include "picture/BoardGeometry.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace bg = board_geometry;

GLView::GLView(GLDoc& doc, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_editor(doc, *this) {
    setFrameShape(QFrame::NoFrame);
    // paintEvent covers every pixel it is asked for.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    // Brush Edit follows the mouse with no button held.
    viewport()->setMouseTracking(true);
    m_board.SetGeometry(m_cellSize, m_cellPitch);
    m_board.Rebuild(m_doc.Board(), m_background);
    SetScrollSizes();
    // A click in a trough or PageUp/PageDown moves 25 cells, whatever the
    // thumb's length.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
            const int page = bg::PageScroll(m_cellPitch);
            if (action == QAbstractSlider::SliderPageStepAdd) bar->setSliderPosition(bar->value() + page);
            if (action == QAbstractSlider::SliderPageStepSub) bar->setSliderPosition(bar->value() - page);
        });
    }
    m_sinceFlush.start();
    m_lateFlush.setSingleShot(true);
    connect(&m_lateFlush, &QTimer::timeout, this, [this] {
        if (m_batchDepth == 0) FlushChanges();
    });
}

GLView::~GLView() = default;

QPoint GLView::GetScrollPosition() const {
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// ---------------------------------------------------------------------------
// Scroll sizes and centring

QSize GLView::ClientSize() const {
    const QSize most = maximumViewportSize();
    const int boardW = bg::BoardWidth(m_cellPitch);
    const int boardH = bg::BoardHeight(m_cellPitch);
    const bool overlay = style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this);
    const int barH = overlay ? 0 : horizontalScrollBar()->sizeHint().height();
    const int barV = overlay ? 0 : verticalScrollBar()->sizeHint().width();
    const auto hPolicy = horizontalScrollBarPolicy();
    const auto vPolicy = verticalScrollBarPolicy();
    // maximumViewportSize() already leaves out bars that are always on.
    bool needH = hPolicy == Qt::ScrollBarAsNeeded && boardW > most.width();
    bool needV = vPolicy == Qt::ScrollBarAsNeeded && boardH > most.height();
    if (needH && !needV) needV = vPolicy == Qt::ScrollBarAsNeeded && boardH > most.height() - barH;
    if (needV && !needH) needH = hPolicy == Qt::ScrollBarAsNeeded && boardW > most.width() - barV;
    return QSize(std::max(0, most.width() - (needV ? barV : 0)),
                 std::max(0, most.height() - (needH ? barH : 0)));
}

void GLView::SetScrollSizes() {
    const QSize client = ClientSize();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(0, bg::ScrollMaximum(bg::BoardWidth(m_cellPitch), client.width()));
    v->setRange(0, bg::ScrollMaximum(bg::BoardHeight(m_cellPitch), client.height()));
    // The thumbs show the visible part of the board; a page still moves 25
    // cells (see the constructor).
    h->setPageStep(client.width());
    v->setPageStep(client.height());
    h->setSingleStep(bg::LineScroll(m_cellPitch));
    v->setSingleStep(bg::LineScroll(m_cellPitch));
}

void GLView::CenterBoard() {
    const QSize client = ClientSize();
    const bool wasCentring = m_centring;
    m_centring = true;
    // The scroll bars clamp the target into 0 .. board - client.
    horizontalScrollBar()->setValue(bg::CentreTarget(bg::BoardWidth(m_cellPitch), client.width()));
    verticalScrollBar()->setValue(bg::CentreTarget(bg::BoardHeight(m_cellPitch), client.height()));
    m_centring = wasCentring;
}

void GLView::scrollContentsBy(int dx, int dy) {
    if (!m_centring) m_centreOnResize = false;  // the user scrolled
    if (m_wholeRepaintComing) return;
    viewport()->scroll(dx, dy);
}

void GLView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const bool wasCentring = m_centring;
    m_centring = true;  // clamping by the new ranges is no user scroll
    SetScrollSizes();
    m_centring = wasCentring;
    if (m_centreOnResize) CenterBoard();
}

// ---------------------------------------------------------------------------
// Zoom, grid and updates

void GLView::SetCellSize(int size) {
    size = std::clamp(size, bg::kSmallestCell, bg::kLargestCell);
    m_cellSize = size;
    m_cellPitch = bg::PitchFromSize(size);
    m_board.SetGeometry(m_cellSize, m_cellPitch);
    SetScrollSizes();
    OnUpdate();
}

void GLView::OnZoomIn() { SetCellSize(bg::ZoomedIn(m_cellSize)); }

void GLView::OnZoomOut() { SetCellSize(bg::ZoomedOut(m_cellSize)); }

void GLView::OnGrid() {
    m_background = GridShown() ? board_colours::kBackgroundNoGrid : board_colours::kBackgroundGrid;
    RepaintAll();
}

void GLView::OnInitialUpdate() {
    SetScrollSizes();
    OnUpdate();
}

void GLView::OnUpdate() {
    m_wholeRepaintComing = true;
    CenterBoard();
    m_wholeRepaintComing = false;
    RepaintAll();
}

void GLView::OnActivateView() {
    CenterBoard();
    setFocus(Qt::ActiveWindowFocusReason);
}

void GLView::RepaintAll() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_board.Rebuild(m_doc.Board(), m_background);
    viewport()->repaint();
    QGuiApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------
// Single cells

void GLView::BeginDrawing() { ++m_batchDepth; }

void GLView::DrawCell(int x, int y, CellInk ink) {
    QRgb colour;
    if (!Dish{}.Contains(x, y) || !board_colours::InkColour(ink, m_background, colour)) return;
    m_board.FillCell(x, y, colour);
    // A cell drawn outside any batch reaches the screen like a batch of one.
    if (m_batchDepth == 0) ScheduleFlush();
}

void GLView::EndDrawing() {
    if (m_batchDepth > 0) --m_batchDepth;
    if (m_batchDepth == 0) ScheduleFlush();
}

void GLView::ScheduleFlush() {
    if (!m_board.HasChanges()) return;
    // Edits reach the screen at once. While the board evolves, generations
    // come faster than the eye: they are gathered into frames.
    if (m_doc.LoopDepth() == 0 || m_sinceFlush.elapsed() >= kFrameMs) {
        FlushChanges();
    } else if (!m_lateFlush.isActive()) {
        // More generations will probably come sooner; if none does, the
        // squares reach the screen when this frame is over.
        m_lateFlush.start(kFrameMs - static_cast<int>(m_sinceFlush.elapsed()));
    }
}

void GLView::FlushChanges() {
    if (!m_board.HasChanges()) return;
    m_lateFlush.stop();
    m_sinceFlush.start();
    const QRegion changed = m_board.TakeChanges(GetScrollPosition(), viewport()->rect());
    if (!changed.isEmpty()) viewport()->repaint(changed);
}

// ---------------------------------------------------------------------------
// Painting

void GLView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QPoint scroll = GetScrollPosition();
    const QRect board(-scroll, m_board.Image().size());
    const QRegion& region = event->region();
    // One blit: the painter is clipped to the region asked for, which is
    // far cheaper than a blit per rectangle of it.
    const QRect part = region.boundingRect() & board;
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), m_board.Image(), part.translated(scroll));
    if (!board.contains(region.boundingRect())) {
        for (const QRect& r : region.subtracted(board)) painter.fillRect(r, QColor(board_colours::kMargin));
    }
}

// ---------------------------------------------------------------------------
// Mouse

BoardCell GLView::PointToCell(QPoint client) const {
    const QPoint scroll = GetScrollPosition();
    return bg::PointToCell(client.x(), client.y(), scroll.x(), scroll.y(), m_cellPitch);
}

bool GLView::SeesPoint(QPointF pos) const {
    // Qt keeps sending a pressed mouse to the widget it went down on; the
    // view only sees what happens over its own window.
    return viewport()->rect().contains(QPoint(static_cast<int>(std::floor(pos.x())),
                                              static_cast<int>(std::floor(pos.y()))));
}

BoardCell GLView::CellAt(QPointF pos) const {
    return PointToCell(QPoint(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y()))));
}

void GLView::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if ((button != Qt::LeftButton && button != Qt::RightButton) || !SeesPoint(event->position())) {
        event->ignore();
        return;
    }
    m_centreOnResize = false;
    if (button == Qt::LeftButton)
        m_editor.OnLButtonDown(CellAt(event->position()));
    else
        m_editor.OnRButtonDown(CellAt(event->position()));
}

void GLView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void GLView::mouseMoveEvent(QMouseEvent* event) {
    if (!SeesPoint(event->position())) return;
    const Qt::MouseButtons held = event->buttons();
    m_editor.OnMouseMove(CellAt(event->position()), held.testFlag(Qt::LeftButton),
                         held.testFlag(Qt::RightButton));
}

void GLView::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        event->ignore();
        return;
    }
    if (!SeesPoint(event->position())) return;  // released outside the view: never seen
    if (button == Qt::LeftButton)
        m_editor.OnLButtonUp(CellAt(event->position()));
    else
        m_editor.OnRButtonUp(CellAt(event->position()));
}
