#include "view/PrintPage.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

PrintLayout ComputePrintLayout(int widthTenthsMm, int heightTenthsMm) {
    PrintLayout layout{};
    layout.W = std::max(widthTenthsMm, 0);
    layout.H = std::max(heightTenthsMm, 0);
    layout.s = std::min(layout.W / Dish{}.width, layout.H / Dish{}.height);
    layout.d = 2 * layout.s / 3;
    layout.leftOffset = (layout.W - Dish{}.width * layout.s) / 2;
    return layout;
}

void SetTenthsOfMillimetre(QPainter& painter, double dpiX, double dpiY) {
    // 254 tenths of a millimetre make one inch.
    painter.scale(dpiX / 254.0, dpiY / 254.0);
}

void DrawPrintPage(QPainter& painter, const LifeField& board, const PrintLayout& layout) {
    const int s = layout.s;
    const int d = layout.d;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(layout.leftOffset, 0);

    // Live cells: a d x d square in the top-left corner of each s x s slot.
    if (d > 0) {
        const QColor black(0, 0, 0);
        for (int y = 1; y <= Dish{}.height; ++y)
            for (int x = 1; x <= Dish{}.width; ++x)
                if (board.GetCell(x, y) == 1)
                    painter.fillRect(QRectF((x - 1) * s, (y - 1) * s, d, d), black);
    }

    // The frame, 0.2 mm wide, drawn over the cells. With s = 0 it shrinks
    // to a point at the top-left corner.
    QPen pen(QColor(0, 0, 0));
    pen.setWidthF(2.0);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPointF corners[] = {
        {0.0, 0.0},
        {0.0, 200.0 * s},
        {300.0 * s, 200.0 * s},
        {300.0 * s, 0.0},
        {0.0, 0.0},
    };
    painter.drawPolyline(corners, 5);

    painter.restore();
}
