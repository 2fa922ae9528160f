#pragma once
// The pump of every generation: dispatches the user-interface events that are
// waiting, and lets the rest of the program know while it does, since
// accelerator keys are not translated then.

#include <cstdint>

// One pass of Qt's dispatcher over what is waiting now.
void PumpWaitingEvents();

// Waits at most maxMicroseconds for events and dispatches those that arrive,
// as PumpWaitingEvents does; returns after the first of them or when the
// time is up.
void PumpEventsFor(int64_t maxMicroseconds);

// True while PumpWaitingEvents is dispatching events (at any depth).
bool InsideEventPump();
