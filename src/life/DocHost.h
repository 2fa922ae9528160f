#pragma once
// What the document needs from the screen. The desktop program implements it
// with Qt; tests implement it with a scripted fake. Nothing else of the
// user interface is visible to the document.

#include <string>

class DocHost {
public:
    virtual ~DocHost() = default;

    // A generation paints its changed cells between these two calls.
    virtual void BeginCellPaint() {}
    // Paints one board cell at once: state 1 live colour, 0 background
    // colour, -1 marker colour; any other state paints nothing.
    virtual void PaintCell(int x, int y, int state) = 0;
    virtual void EndCellPaint() {}

    // Brings the mode and ticks panes and the command states (toolbar,
    // menus) up to date at once.
    virtual void RefreshStatus() = 0;

    // Dispatches at most two waiting user-interface events (the pump of
    // every generation). Whatever they do runs to completion inside.
    virtual void PumpEvents() = 0;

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

    // The modal slow-motion speed dialog; it stores slowSpeed itself.
    virtual void RunSlowSpeedDialog() = 0;
};
