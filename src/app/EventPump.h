#pragma once
// The pump of every generation: dispatches the user-interface events that are
// waiting, and lets the rest of the program know while it does, since
// accelerator keys are not translated then.

// One pass of Qt's dispatcher over what is waiting now.
void PumpWaitingEvents();

// True while PumpWaitingEvents is dispatching events (at any depth).
bool InsideEventPump();
