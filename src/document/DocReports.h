#pragma once
// What the document reports to whoever shows it, besides the cells it
// draws (those go through a CellPainter): that the whole board changed, the
// panes, what a run found, the reader's messages and file errors, and the
// description of the file read. The desktop program shows them with Qt;
// tests record them.

#include <cstdint>
#include <string>

class DocReports {
public:
    virtual ~DocReports() = default;

    // The whole board changed: every view re-centres and repaints.
    virtual void UpdateAllViews() = 0;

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

    // A modal warning box titled "Petrisso" (reader messages, file errors).
    virtual void ShowMessage(const std::string& text) = 0;

    // The modeless description window: replaced by each open.
    virtual void OpenDescriptionWindow(const std::string& text, const std::string& caption) = 0;
    virtual void CloseDescriptionWindow() = 0;
};
