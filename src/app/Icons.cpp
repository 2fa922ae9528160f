#include "app/Icons.h"

#include "commands/CommandIds.h"
#include "edit/Presets.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <initializer_list>
#include <cstring>

namespace {

// The colours of the board, as the pictures use them.
const QColor kBoard(0x1b, 0x1f, 0x24);
const QColor kDeadCell(0x2c, 0x33, 0x3b);
const QColor kLiveCell(0x4c, 0xd9, 0x64);
const QColor kInk(0x20, 0x2a, 0x36);
const QColor kPaper(0xfa, 0xfa, 0xf6);
const QColor kGo(0x2e, 0xa0, 0x43);
const QColor kStop(0xc8, 0x2d, 0x2d);
const QColor kBlue(0x2f, 0x6f, 0xc0);
const QColor kFolder(0xe0, 0xb0, 0x40);

constexpr int kSizes[] = {16, 24, 32, 48};

// A picture drawn on a 16 x 16 grid of logical units, scaled to any size.
using Drawing = void (*)(QPainter&);

QPixmap Render(Drawing draw, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    return pm;
}

QIcon IconFrom(Drawing draw) {
    QIcon icon;
    for (int s : kSizes) icon.addPixmap(Render(draw, s));
    return icon;
}

QPen Pen(const QColor& c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// ---- cell pictures -------------------------------------------------------

// Live cells given as rows of 'X' and '.', drawn on a dark board, square
// cells with a one-pixel gap where they are large enough.
QPixmap RenderCells(const char* const* rows, int width, int height, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const int cells = std::max(width, height);
    const int margin = size >= 24 ? 2 : 1;
    const int pitch = std::max(1, (size - 2 * margin) / cells);
    const int gap = pitch >= 4 ? 1 : 0;
    const int w = pitch * width;
    const int h = pitch * height;
    const int left = (size - w) / 2;
    const int top = (size - h) / 2;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBoard);
    const qreal pad = margin;
    p.drawRoundedRect(QRectF(left - pad, top - pad, w + 2 * pad, h + 2 * pad), 1.5, 1.5);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool live = rows[y][x] == 'X';
            if (!live && gap == 0) continue;
            p.fillRect(left + x * pitch, top + y * pitch, pitch - gap, pitch - gap, live ? kLiveCell : kDeadCell);
        }
    }
    return pm;
}

// The preset's own pattern. The glider guns are far wider than a button:
// their middle sixteen columns (the shuttle and the block it bounces on) are
// shown.
QIcon PresetIcon(PresetId preset) {
    const PresetPicture& pic = GetPresetPicture(preset);
    const char* rows[9] = {};
    static char cropped[kPresetCount][9][17];
    int width = pic.width;
    const int shown = 16;
    if (width > shown) {
        const int from = (width - shown) / 2;
        for (int y = 0; y < pic.height; ++y) {
            std::memcpy(cropped[preset][y], pic.rows[y] + from, shown);
            cropped[preset][y][shown] = '\0';
            rows[y] = cropped[preset][y];
        }
        width = shown;
    } else {
        for (int y = 0; y < pic.height; ++y) rows[y] = pic.rows[y];
    }
    QIcon icon;
    for (int s : kSizes) icon.addPixmap(RenderCells(rows, width, pic.height, s));
    return icon;
}

// ---- drawn pictures ------------------------------------------------------

// A closed outline filled with the painter's brush.
void DrawPolygon(QPainter& p, std::initializer_list<QPointF> corners) {
    p.drawPolygon(QPolygonF(QList<QPointF>(corners)));
}

void Page(QPainter& p) {
    p.setPen(Pen(kInk, 1));
    p.setBrush(kPaper);
    DrawPolygon(p, {{3, 1.5}, {10, 1.5}, {13, 4.5}, {13, 14.5}, {3, 14.5}});
    p.drawPolyline(QPolygonF({QPointF(10, 1.5), QPointF(10, 4.5), QPointF(13, 4.5)}));
}

void DrawNew(QPainter& p) {
    Page(p);
    // A few live cells on the fresh page.
    p.setPen(Qt::NoPen);
    p.setBrush(kGo);
    p.drawRect(QRectF(6, 7, 2, 2));
    p.drawRect(QRectF(8.5, 9.5, 2, 2));
}

void DrawOpen(QPainter& p) {
    p.setPen(Pen(kInk, 1));
    p.setBrush(kFolder.darker(115));
    DrawPolygon(p, {{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}});
    p.setBrush(kFolder);
    DrawPolygon(p, {{1.5, 13.5}, {4, 7.5}, {15, 7.5}, {13.5, 13.5}});
}

void DrawSave(QPainter& p) {
    p.setPen(Pen(kInk, 1));
    p.setBrush(kBlue);
    DrawPolygon(p, {{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}});
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 1.5, 7, 4.5));
    p.drawRect(QRectF(3.5, 9, 9, 5.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(8.5, 2.5, 1.5, 2.5));
}

void DrawFreehand(QPainter& p) {
    // A pencil drawing single cells.
    p.setPen(Pen(kInk, 1));
    p.setBrush(QColor(0xf2, 0xc2, 0x4a));
    DrawPolygon(p, {{4, 12}, {12, 4}, {14, 6}, {6, 14}});
    p.setBrush(kInk);
    DrawPolygon(p, {{4, 12}, {6, 14}, {2, 15}});
    p.setPen(Qt::NoPen);
    p.setBrush(kGo);
    p.drawRect(QRectF(1, 2, 3, 3));
    p.drawRect(QRectF(5, 1, 3, 3));
}

void DrawLine(QPainter& p) {
    // A diagonal line of cells.
    p.setPen(Qt::NoPen);
    p.setBrush(kGo);
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(1 + i * 3, 12 - i * 2.5, 2.6, 2.6));
}

void DrawBrush(QPainter& p) {
    // A dashed selection around a block of cells.
    p.setPen(QPen(kInk, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(kGo);
    p.drawRect(QRectF(4, 4, 3, 3));
    p.drawRect(QRectF(8, 4, 3, 3));
    p.drawRect(QRectF(8, 8, 3, 3));
    p.drawRect(QRectF(4, 8, 3, 3));
}

void ArrowHead(QPainter& p, QPointF tip, QPointF dir) {
    const QPointF n(-dir.y(), dir.x());
    QPolygonF head({tip, tip - dir * 3.5 + n * 2.5, tip - dir * 3.5 - n * 2.5});
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(head);
}

void DrawUndo(QPainter& p) {
    p.setPen(Pen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(4, 6);
    path.lineTo(10, 6);
    path.cubicTo(15, 6, 15, 13, 10, 13);
    path.lineTo(6, 13);
    p.drawPath(path);
    ArrowHead(p, QPointF(1, 6), QPointF(-1, 0));
}

void DrawStop(QPainter& p) {
    p.setPen(Pen(kStop.darker(130), 1));
    p.setBrush(kStop);
    p.drawRoundedRect(QRectF(3, 3, 10, 10), 1.5, 1.5);
}

void Triangle(QPainter& p, qreal left, qreal right, const QColor& c) {
    p.setPen(Pen(c.darker(130), 1));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(left, 2.5), QPointF(right, 8), QPointF(left, 13.5)}));
}

void DrawGo(QPainter& p) { Triangle(p, 3.5, 13.5, kGo); }

void DrawSlow(QPainter& p) {
    // Go! at a walk: a small triangle and the dots of a slow trail.
    Triangle(p, 7.5, 14, kGo.lighter(120));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(2, 8), 1, 1);
    p.drawEllipse(QPointF(5, 8), 1, 1);
}

void DrawStep(QPainter& p) {
    // One generation forward: a triangle up to a bar.
    Triangle(p, 2.5, 10, kGo);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(11, 2.5, 2.5, 11));
}

void Chip(QPainter& p) {
    p.setPen(Pen(kInk, 1));
    p.setBrush(QColor(0xd8, 0xdc, 0xe2));
    p.drawRect(QRectF(2.5, 9.5, 11, 5));
    p.setPen(Pen(kInk, 1));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(4 + i * 2.7, 14.5), QPointF(4 + i * 2.7, 15.5));
}

void DrawStore(QPainter& p) {
    // Into the memory.
    Chip(p);
    p.setPen(Pen(kBlue, 2));
    p.drawLine(QPointF(8, 1), QPointF(8, 5));
    ArrowHead(p, QPointF(8, 8.5), QPointF(0, 1));
}

void DrawRecall(QPainter& p) {
    // Out of the memory.
    Chip(p);
    p.setPen(Pen(kBlue, 2));
    p.drawLine(QPointF(8, 8), QPointF(8, 4.5));
    ArrowHead(p, QPointF(8, 1), QPointF(0, -1));
}

void DrawRotate(QPainter& p) {
    // A quarter turn clockwise.
    p.setPen(Pen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    // From the left, over the top, round to the bottom: clockwise.
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 180 * 16, -250 * 16);
    ArrowHead(p, QPointF(5, 13.8), QPointF(-1, -0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(kGo);
    p.drawRect(QRectF(6.5, 7, 3, 3));
}

void Magnifier(QPainter& p) {
    p.setPen(Pen(kInk, 2.5));
    p.drawLine(QPointF(10.5, 10.5), QPointF(14.5, 14.5));
    p.setPen(Pen(kInk, 1.5));
    p.setBrush(QColor(0xe8, 0xf0, 0xfa));
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
    p.setPen(Pen(kInk, 1.5));
    p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
}

void DrawZoomOut(QPainter& p) { Magnifier(p); }

void DrawZoomIn(QPainter& p) {
    Magnifier(p);
    p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
}

struct Picture {
    int id;
    const char* themeName;  // nullptr: no standard icon fits
    Drawing draw;
};

const Picture kPictures[] = {
    {ID_FILE_NEW, "document-new", DrawNew},
    {ID_FILE_OPEN, "document-open", DrawOpen},
    {ID_FILE_SAVE, "document-save", DrawSave},
    {ID_MODE_FREEHAND, nullptr, DrawFreehand},
    {ID_MODE_LINE, nullptr, DrawLine},
    {ID_MODE_BRUSH, nullptr, DrawBrush},
    {ID_EDIT_UNDO, "edit-undo", DrawUndo},
    {ID_EVOLVE_STOP, "media-playback-stop", DrawStop},
    {ID_EVOLVE_GO, "media-playback-start", DrawGo},
    {ID_EVOLVE_SLOW, nullptr, DrawSlow},
    {ID_EVOLVE_STEP, nullptr, DrawStep},
    {ID_BRUSH_STORE, nullptr, DrawStore},
    {ID_BRUSH_RECALL, nullptr, DrawRecall},
    {ID_BRUSH_ROTATE, nullptr, DrawRotate},
    {ID_VIEW_ZOOM_OUT, "zoom-out", DrawZoomOut},
    {ID_VIEW_ZOOM_IN, "zoom-in", DrawZoomIn},
};

const Picture* FindPicture(int id) {
    for (const Picture& p : kPictures)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace

QIcon AppIcon() {
    // A glider on a four by four board, the same picture as the desktop icon.
    static const char* const rows[] = {"....", ".X..", "..X.", "XXX."};
    QIcon icon;
    for (int s : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pm(s, s);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(s / 32.0, s / 32.0);
        p.setPen(Qt::NoPen);
        p.setBrush(kBoard);
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 2, 2);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                p.fillRect(QRectF(3 + 7 * x, 3 + 7 * y, 5, 5), rows[y][x] == 'X' ? kLiveCell : kDeadCell);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QIcon DrawnToolbarIcon(int commandId) {
    const PresetId preset = PresetFromCommand(commandId);
    if (preset != kPresetCount) return PresetIcon(preset);
    const Picture* pic = FindPicture(commandId);
    return pic ? IconFrom(pic->draw) : QIcon();
}

QIcon ToolbarIcon(int commandId) {
    const Picture* pic = FindPicture(commandId);
    if (pic && pic->themeName) return QIcon::fromTheme(QString::fromLatin1(pic->themeName), IconFrom(pic->draw));
    return DrawnToolbarIcon(commandId);
}
