#pragma once
// A DocHost and CellPainter for tests: records everything the document asks
// of the screen, and its event pump runs scripted actions keyed by the
// pump's call number ("at pump 3, choose Stop"). Its clock is a counter that
// only waiting moves on: nothing in a test really waits.

#include "board/CellPainter.h"
#include "life/DocHost.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <map>
#include <string>
#include <vector>

class GLDoc;

struct PaintedCell {
    int x;
    int y;
    CellInk ink;
    bool operator==(const PaintedCell&) const = default;
};

struct DescriptionWindow {
    std::string text;
    std::string caption;
    bool operator==(const DescriptionWindow&) const = default;
};

class ScriptedHost : public DocHost, public CellPainter {
public:
    // Runs action inside the pump-th call of PumpEvents (counted from 1).
    void At(int pump, std::function<void()> action);
    // Runs action inside the wait-th call of WaitForEvents (counted from 1):
    // an event that arrives 1 µs into that wait.
    void AtWait(int wait, std::function<void()> action);

    // Becomes the document's cell painter; from then on any call made while
    // the document is closed counts in callsAfterClose, and a run that goes
    // past pumpLimit is stopped.
    void Watch(GLDoc& doc);

    void BeginDrawing() override;
    void DrawCell(int x, int y, CellInk ink) override;
    void EndDrawing() override;
    void SetTicks(int32_t tick) override;
    void RefreshStatus() override;
    void ShowBenchmarkResult(const std::string& text) override;
    void ShowSettled(int32_t tick, int period) override;
    void PumpEvents() override;
    int64_t NowMicroseconds() override;
    void WaitForEvents(int64_t maxMicroseconds) override;
    void UpdateAllViews() override;
    void ShowMessage(const std::string& text) override;
    void OpenDescriptionWindow(const std::string& text, const std::string& caption) override;
    void CloseDescriptionWindow() override;
    void DiscardOneMouseEvent() override;
    void StartCompanion(const std::string& filePath) override;
    void RunSlowSpeedDialog(int& slowSpeed) override;

    std::vector<PaintedCell> painted;
    int beginPaints = 0;
    int endPaints = 0;
    int refreshes = 0;
    std::optional<int32_t> ticks;      // what the ticks pane shows; nothing until first set
    std::string benchmarkResult;
    std::vector<std::pair<int32_t, int>> settled;  // tick and period, each time a run settled
    int pumps = 0;
    int64_t now = 1'000'000;  // the clock, in microseconds
    std::vector<int64_t> waits;  // what each WaitForEvents was asked to wait at most
    int updates = 0;
    std::vector<std::string> messages;
    std::vector<DescriptionWindow> descriptionOpens;
    int descriptionCloses = 0;
    int discardedMouseEvents = 0;
    std::vector<std::string> companionStarts;
    int slowSpeedDialogs = 0;
    std::optional<int> slowSpeedAnswer;  // what OK in the slow-speed dialog stores; nothing: Cancel
    int callsAfterClose = 0;

    // A loop that runs away is stopped here and fails the test.
    int pumpLimit = 10000;

private:
    void Called();

    std::multimap<int, std::function<void()>> m_actions;
    std::multimap<int, std::function<void()>> m_waitActions;
    GLDoc* m_watched = nullptr;
};
