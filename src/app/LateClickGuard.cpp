/*
 * DropLateClicks creates a guard whose QObject parent is the window, so it is deleted with the
 * window at the latest. The guard filters every application event and swallows spontaneous mouse
 * events for that window's widgets. Before kLateClickMs it drops a press or release inside the
 * area, and it keeps dropping the rest of a caught click until all buttons are up. It deletes
 * itself when the timer fires or when that click ends, whichever is later.
 */
#include "app/LateClickGuard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace {

class LateClickGuard : public QObject {
public:
    LateClickGuard(QWidget& window, const QRect& area) : QObject(&window), m_window(window), m_area(area) {
        m_since.start();
        qApp->installEventFilter(this);
        // If a dropped click is still held when the time runs out, deletion waits for its final
        // release below.
        QTimer::singleShot(kLateClickMs, this, [this] {
            if (!m_holding) deleteLater();
        });
    }
    ~LateClickGuard() override {
        if (qApp) qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        // The user's own mouse, in the window the dialog stood over.
        if (!event->spontaneous() || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &m_window)
            return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (m_holding) {
            // The rest of a dropped click, until its last button is up.
            if (type == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton) {
                m_holding = false;
                if (m_since.elapsed() >= kLateClickMs) deleteLater();
            }
            return true;
        }
        // A move alone never starts dropping, and nothing new is dropped once the deadline has
        // passed.
        if (type == QEvent::MouseMove || m_since.elapsed() >= kLateClickMs) return false;
        if (!m_area.contains(mouse->globalPosition().toPoint())) return false;
        // A press reports its own button as down, so it starts holding. A lone release is dropped
        // without holding.
        if (type != QEvent::MouseButtonRelease) m_holding = mouse->buttons() != Qt::NoButton;
        return true;
    }

private:
    QWidget& m_window;
    QRect m_area;
    QElapsedTimer m_since;
    bool m_holding = false;  // a dropped press whose buttons are still down
};

}  // namespace

void DropLateClicks(QWidget& window, const QRect& area) { new LateClickGuard(window, area); }
