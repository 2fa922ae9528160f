#include "app/EventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

void EventPump::PumpWaitingEvents() {
    // Qt offers no "take one waiting event": one pass of the dispatcher over
    // what is waiting now is the nearest to the classic two-message pump.
    ++m_depth;
    QCoreApplication::processEvents();
    --m_depth;
}

void EventPump::PumpEventsFor(int64_t maxMicroseconds) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || maxMicroseconds <= 0) return PumpWaitingEvents();
    // The dispatcher sleeps until something happens; this timer is what
    // happens when the time is up.
    QTimer wakeUp;
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.start(static_cast<int>((maxMicroseconds + 999) / 1000));
    ++m_depth;
    dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    --m_depth;
}
