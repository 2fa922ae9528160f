#pragma once
// What the document needs from the user interface besides drawing cells
// (that goes through a CellPainter). The desktop program implements it with
// Qt; tests implement it with a scripted fake.

#include <cstdint>
#include <string>

class DocHost {
public:
    virtual ~DocHost() = default;

    // The ticks pane shows this generation count from the next status
    // refresh on.
    virtual void SetTicks(int32_t tick) = 0;

    // Brings the mode and ticks panes and the command states (toolbar,
    // menus) up to date at once.
    virtual void RefreshStatus() = 0;

    // The benchmark's result, shown in the mode pane until the edit mode is
    // next set.
    virtual void ShowBenchmarkResult(const std::string& text) = 0;

    // A run has settled: the board of tick comes back every period
    // generations from there on ("Settled at tick G, period P").
    virtual void ShowSettled(int32_t tick, int period) = 0;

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

    // The whole board changed: every view re-centres and repaints.
    virtual void UpdateAllViews() = 0;

    // A modal warning box titled "Petrisso" (reader messages, file errors).
    virtual void ShowMessage(const std::string& text) = 0;

    // The modeless description window: replaced by each open.
    virtual void OpenDescriptionWindow(const std::string& text, const std::string& caption) = 0;
    virtual void CloseDescriptionWindow() = 0;

    // Drops one waiting mouse event, if any, without dispatching it.
    virtual void DiscardOneMouseEvent() = 0;

    // Starts the companion pattern program on a file, without waiting.
    virtual void StartCompanion(const std::string& filePath) = 0;

    // The modal slow-motion speed dialog; OK stores the new setting (0..10)
    // in slowSpeed, Cancel leaves it alone.
    virtual void RunSlowSpeedDialog(int& slowSpeed) = 0;
};
