#include "view/PopulationPlot.h"

#include "life/PopulationHistory.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

std::vector<double> AxisMarks(double lo, double hi, int count) {
    std::vector<double> marks;
    if (!(hi > lo) || count < 1) {
        marks.push_back(lo);
        return marks;
    }
    // The step nearest to an even split: 1, 2 or 5 times a power of ten.
    const double rough = (hi - lo) / count;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double f = rough / power;
    const double step = (f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10) * power;
    for (double v = std::ceil(lo / step) * step; v <= hi + step * 1e-9; v += step) marks.push_back(v);
    return marks;
}

PopulationPlot::PopulationPlot(const PopulationHistory& history, QWidget* parent)
    : QWidget(parent), m_history(history) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PopulationPlot::HistoryChanged() {
    if (isVisible()) m_pacer.Changed();
}

void PopulationPlot::paintEvent(QPaintEvent*) {
    m_pacer.Painted();
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm = fontMetrics();

    const auto& buckets = m_history.Buckets();
    const double firstTick = buckets.empty() ? 0 : buckets.front().firstTick;
    const double lastTick = buckets.empty() ? 1 : std::max<double>(buckets.back().lastTick, firstTick + 1);
    const std::vector<double> yMarks = AxisMarks(0, std::max(m_history.Max(), 10), 5);
    const double yTop = std::max<double>(yMarks.back(), std::max(m_history.Max(), 1));

    // Room for the labels: the widest population left, one line of ticks below.
    const int left = fm.horizontalAdvance(QString::number(static_cast<qint64>(yTop))) + 10;
    const QRect area(left, fm.height() / 2 + 4, std::max(10, width() - left - 16),
                     std::max(10, height() - 2 * fm.height() - 8));
    const auto X = [&](double tick) { return area.left() + (tick - firstTick) / (lastTick - firstTick) * area.width(); };
    const auto Y = [&](double population) { return area.bottom() - population / yTop * area.height(); };

    // Axes, marks and labels.
    p.setPen(palette().color(QPalette::Mid));
    for (double v : yMarks) p.drawLine(QPointF(area.left(), Y(v)), QPointF(area.right(), Y(v)));
    p.setPen(palette().color(QPalette::Text));
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.drawLine(area.bottomLeft(), area.bottomRight());
    for (double v : yMarks) {
        const QString label = QString::number(static_cast<qint64>(v));
        p.drawText(QPointF(area.left() - 6 - fm.horizontalAdvance(label), Y(v) + fm.ascent() / 2.0), label);
    }
    const int xCount = std::max(2, area.width() / (fm.horizontalAdvance(QStringLiteral("0000000")) + 12));
    for (double v : AxisMarks(firstTick, lastTick, xCount)) {
        const QString label = QString::number(static_cast<qint64>(v));
        p.drawLine(QPointF(X(v), area.bottom()), QPointF(X(v), area.bottom() + 3));
        p.drawText(QPointF(X(v) - fm.horizontalAdvance(label) / 2.0, area.bottom() + 4 + fm.ascent()), label);
    }
    if (buckets.empty()) return;

    // Each bucket as the range of its populations, and a line through the
    // population at the end of each.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor live(0, 160, 0);
    p.setPen(QPen(live.lighter(150), 1));
    for (const auto& b : buckets)
        if (b.max != b.min) p.drawLine(QPointF(X(b.lastTick), Y(b.min)), QPointF(X(b.lastTick), Y(b.max)));
    QPainterPath line(QPointF(X(buckets.front().lastTick), Y(buckets.front().last)));
    for (const auto& b : buckets) line.lineTo(X(b.lastTick), Y(b.last));
    p.setPen(QPen(live, 1.5));
    p.drawPath(line);
}
