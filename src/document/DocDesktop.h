#pragma once
// What the document asks of the desktop it runs on: the pump of every
// generation, the clock and waiting for events, dropping a mouse event, the
// companion program and the slow-speed dialog. The desktop program answers
// with Qt; tests script the answers.

#include <cstdint>
#include <string>

class DocDesktop {
public:
    virtual ~DocDesktop() = default;

    // Dispatches at most two waiting user-interface events (the pump of
    // every generation). Whatever they do runs to completion inside.
    virtual void PumpEvents() = 0;

    // A monotonic clock in microseconds: the benchmark's timing and the
    // slow-motion delay.
    virtual int64_t NowMicroseconds() = 0;

    // Waits at most maxMicroseconds for user-interface events, dispatching
    // those that arrive as PumpEvents does; returns once some have been
    // dispatched or the time is up.
    virtual void WaitForEvents(int64_t maxMicroseconds) = 0;

    // Drops one waiting mouse event, if any, without dispatching it.
    virtual void DiscardOneMouseEvent() = 0;

    // Starts the companion pattern program on a file, without waiting.
    virtual void StartCompanion(const std::string& filePath) = 0;

    // The modal slow-motion speed dialog; OK stores the new setting (0..10)
    // in slowSpeed, Cancel leaves it alone.
    virtual void RunSlowSpeedDialog(int& slowSpeed) = 0;
    // A modal question titled "Petrisso" with Yes and No: true for Yes.
    virtual bool AskYesNo(const std::string& question) = 0;
};
