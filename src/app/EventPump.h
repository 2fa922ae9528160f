#pragma once
// The pump of every generation: dispatches the user-interface events that are
// waiting, and tells whoever asks whether it is doing so, since accelerator
// keys are not translated then. The document's host owns the one pump.

#include <cstdint>

class EventPump {
public:
    // One pass of Qt's dispatcher over what is waiting now.
    void PumpWaitingEvents();

    // Waits at most maxMicroseconds for events and dispatches those that
    // arrive, as PumpWaitingEvents does; returns after the first of them or
    // when the time is up.
    void PumpEventsFor(int64_t maxMicroseconds);

    // True while this pump is dispatching events (at any depth).
    bool IsPumping() const { return m_depth > 0; }

private:
    int m_depth = 0;  // pumps under way, nested ones included
};
