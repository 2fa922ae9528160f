#include "view/PaintPacer.h"

#include <QWidget>

PaintPacer::PaintPacer(QWidget& widget, int everyMs) : m_widget(widget), m_everyMs(everyMs) {
    m_late.setSingleShot(true);
    QObject::connect(&m_late, &QTimer::timeout, &widget, [&widget] { widget.update(); });
    m_sincePaint.start();
}

void PaintPacer::Changed() {
    const int waited = static_cast<int>(m_sincePaint.elapsed());
    if (m_everyMs == 0 || waited >= m_everyMs) {
        m_widget.update();
    } else if (!m_late.isActive()) {
        m_late.start(m_everyMs - waited);
    }
}

void PaintPacer::Painted() {
    m_sincePaint.restart();
    m_late.stop();
}
