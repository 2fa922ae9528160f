#include "view/PopulationPlot.h"

#include "engine/PopulationHistory.h"
#include "view/AxisMarks.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kInset = 3;     // between the frame's lines and the curve
constexpr int kMarkLength = 3;  // the marks of the ticks, under the frame

// The widest a whole number of up to max's digits is in this font.
int WidestNumber(const QFontMetrics& fm, int64_t max) {
    const int digits = static_cast<int>(QString::number(std::max<int64_t>(max, 0)).size());
    int widest = 0;
    for (char d = '0'; d <= '9'; ++d) widest = std::max(widest, fm.horizontalAdvance(QString(digits, QLatin1Char(d))));
    return widest;
}

}  // namespace

double PlotLayout::X(double tick) const {
    return curve.left() + (tick - firstTick) / double(lastTick - firstTick) * (curve.width() - 1);
}

double PlotLayout::Y(double cells) const { return curve.bottom() - cells / double(topCells) * (curve.height() - 1); }

PlotLayout LayOutPlot(QSize size, const QFontMetrics& fm, int64_t firstTick, int64_t lastTick, int64_t maxCells) {
    PlotLayout l;
    l.firstTick = firstTick;
    l.lastTick = std::max(lastTick, firstTick + 1);
    l.topCells = std::max<int64_t>(maxCells, 1);
    const int h = fm.height();
    const int gap = fm.horizontalAdvance(QLatin1Char('0'));
    const auto labelOf = [&](int64_t value) {
        const QString text = QString::number(value);
        return PlotLayout::Label{value, text, QRect(0, 0, fm.horizontalAdvance(text), h)};
    };
    const auto title = [&](const QString& text) { return PlotLayout::Label{0, text, QRect(0, 0, fm.horizontalAdvance(text), h)}; };
    l.cellTitle = title(QStringLiteral("Cells"));
    l.tickTitle = title(QStringLiteral("Ticks"));

    // From top to bottom: the cells axis's title, half a label (the top
    // label is centred on the top of the curve), the frame, the marks and
    // labels of the ticks, which also clear the bottom label of the cells.
    const int top = h + (h + 1) / 2 + 2;
    const int below = std::max(kMarkLength + 1, (h + 1) / 2 - kInset + 1);
    const int bottom = std::max(top + 2 * kInset + 1, size.height() - 1 - h - below);
    const int curveHeight = bottom - top + 1 - 2 * kInset;
    for (int64_t v : AxisMarks(0, l.topCells, curveHeight - 1, h + h / 2)) l.cellLabels.push_back(labelOf(v));

    // From left to right: the labels of the cells (and room for half the
    // first label of the ticks), the frame, half the last label of the
    // ticks, the ticks' title.
    const int widestTick = WidestNumber(fm, l.lastTick);
    int widestCells = 0;
    for (const auto& label : l.cellLabels) widestCells = std::max(widestCells, label.rect.width());
    const int left = std::max(widestCells + gap, (widestTick + 1) / 2 - kInset);
    const int right = std::max(left + 2 * kInset + 1,
                               size.width() - 1 - l.tickTitle.rect.width() - gap - (widestTick + 1) / 2 + kInset);
    l.frame = QRect(QPoint(left, top), QPoint(right, bottom));
    l.curve = l.frame.adjusted(kInset, kInset, -kInset, -kInset);

    for (auto& label : l.cellLabels)
        label.rect.moveTopLeft(QPoint(left - gap - label.rect.width(), qRound(l.Y(double(label.value)) - h / 2.0)));
    const int labelTop = bottom + below;
    for (int64_t v : AxisMarks(l.firstTick, l.lastTick, l.curve.width() - 1, widestTick + 2 * gap)) {
        PlotLayout::Label label = labelOf(v);
        label.rect.moveTopLeft(QPoint(qRound(l.X(double(v)) - label.rect.width() / 2.0), labelTop));
        l.tickLabels.push_back(label);
    }
    l.cellTitle.rect.moveTopLeft(QPoint(0, 0));
    l.tickTitle.rect.moveTopRight(QPoint(size.width() - 1, labelTop));
    return l;
}

PopulationPlot::PopulationPlot(const PopulationHistory& history, QWidget* parent)
    : QWidget(parent), m_history(history) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PopulationPlot::HistoryChanged() {
    if (isVisible()) m_pacer.Changed();
}

PlotLayout PopulationPlot::Layout() const {
    const auto& buckets = m_history.Buckets();
    const int64_t firstTick = buckets.empty() ? 0 : buckets.front().firstTick;
    const int64_t lastTick = buckets.empty() ? 1 : buckets.back().lastTick;
    return LayOutPlot(size(), fontMetrics(), firstTick, lastTick, m_history.Max());
}

void PopulationPlot::paintEvent(QPaintEvent*) {
    m_pacer.Painted();
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const PlotLayout l = Layout();

    // The frame, a line across it at each mark of the cells, the marks of
    // the ticks under it; labels and titles.
    p.setPen(palette().color(QPalette::Mid));
    for (const auto& label : l.cellLabels) {
        const int y = qRound(l.Y(double(label.value)));
        p.drawLine(l.frame.left() + 1, y, l.frame.right() - 1, y);
    }
    p.setPen(palette().color(QPalette::Text));
    p.drawRect(l.frame.adjusted(0, 0, -1, -1));
    for (const auto& label : l.tickLabels) {
        const int x = qRound(l.X(double(label.value)));
        p.drawLine(x, l.frame.bottom() + 1, x, l.frame.bottom() + kMarkLength);
    }
    for (const auto* labels : {&l.cellLabels, &l.tickLabels})
        for (const auto& label : *labels) p.drawText(label.rect, Qt::AlignCenter, label.text);
    p.drawText(l.cellTitle.rect, Qt::AlignCenter, l.cellTitle.text);
    p.drawText(l.tickTitle.rect, Qt::AlignCenter, l.tickTitle.text);

    const auto& buckets = m_history.Buckets();
    if (buckets.empty()) return;
    // Each bucket as the range of its populations, and a line through the
    // population at the end of each; never over the frame.
    p.setClipRect(l.curve);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor live(0, 160, 0);
    p.setPen(QPen(live.lighter(150), 1));
    for (const auto& b : buckets)
        if (b.max != b.min) p.drawLine(QPointF(l.X(b.lastTick), l.Y(b.min)), QPointF(l.X(b.lastTick), l.Y(b.max)));
    QPainterPath line(QPointF(l.X(buckets.front().lastTick), l.Y(buckets.front().last)));
    for (const auto& b : buckets) line.lineTo(l.X(b.lastTick), l.Y(b.last));
    p.setPen(QPen(live, 1.5));
    p.drawPath(line);
}
