#pragma once
// Paints a widget that changes faster than the eye at most once in a given
// time: a change within that time since the last paint is painted when the
// time is over, so the last change always reaches the screen.

#include <QElapsedTimer>
#include <QTimer>

class QWidget;

class PaintPacer {
public:
    // everyMs 0: every change is painted.
    PaintPacer(QWidget& widget, int everyMs);

    void SetInterval(int everyMs) { m_everyMs = everyMs; }
    // The widget has changed: an update now, or when the time is over.
    void Changed();
    // From the widget's paint event.
    void Painted();

private:
    QWidget& m_widget;
    int m_everyMs;
    QElapsedTimer m_sincePaint;
    QTimer m_late;
};
