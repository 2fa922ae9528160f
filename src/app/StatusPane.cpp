#include "app/StatusPane.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr int kPadding = 3;  // left and right of the text

// The text with every digit made a 0. Counters change their digits with
// every generation; the figures of a user-interface font share one width,
// so the text is measured again only when its shape changes.
QString Shape(const QString& text) {
    QString s = text;
    for (QChar& c : s)
        if (c.isDigit()) c = QLatin1Char('0');
    return s;
}

}  // namespace

StatusPane::StatusPane(const QString& measure, QWidget* parent) : QWidget(parent), m_fits{measure} {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The pane paints all of itself: a new text repaints the pane alone,
    // not the status bar under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Measure();
}

void StatusPane::PaintAtMostEvery(int frameMs) { m_pacer.SetInterval(frameMs); }

int StatusPane::TextWidth(const QString& text) const { return fontMetrics().horizontalAdvance(text); }

void StatusPane::Measure() {
    m_width = TextWidth(m_text);
    for (const QString& t : m_fits) m_width = std::max(m_width, TextWidth(t));
    m_measuredShape = Shape(m_text);
    // Fixed in both directions, so that a new text never re-lays out the bar.
    setFixedSize(sizeHint());
}

void StatusPane::AlsoFit(const QString& text) {
    m_fits.append(text);
    Measure();
}

bool StatusPane::SetText(const QString& text) {
    if (text == m_text) return false;
    m_text = text;
    QString shape = Shape(m_text);
    if (shape != m_measuredShape) {
        m_measuredShape = std::move(shape);
        if (TextWidth(m_text) > m_width) Measure();
    }
    m_pacer.Changed();
    return true;
}

QSize StatusPane::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    return QSize(m_width + 2 * kPadding, fm.height() + 2);
}

void StatusPane::paintEvent(QPaintEvent*) {
    m_pacer.Painted();
    QPainter p(this);
    p.fillRect(rect(), palette().brush(backgroundRole()));
    QStyleOption frame;
    frame.initFrom(this);
    frame.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &p, this);
    const QFontMetrics fm = fontMetrics();
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // A plain run of text at its baseline: no line breaking to work out.
    p.drawText(QPoint(kPadding, (height() - fm.height()) / 2 + fm.ascent()), m_text);
}

void StatusPane::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) Measure();
    QWidget::changeEvent(event);
}
