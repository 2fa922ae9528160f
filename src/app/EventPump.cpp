#include "app/EventPump.h"

#include <QCoreApplication>

namespace {

int pumpDepth = 0;  // pumps under way, nested ones included

}  // namespace

void PumpWaitingEvents() {
    // Qt offers no "take one waiting event": one pass of the dispatcher over
    // what is waiting now is the nearest to the classic two-message pump.
    ++pumpDepth;
    QCoreApplication::processEvents();
    --pumpDepth;
}

bool InsideEventPump() { return pumpDepth > 0; }
