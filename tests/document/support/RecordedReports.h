#pragma once
// What the document reports and paints, recorded for tests: the cells
// painted with their batches, the panes, the views updated, what runs
// found, messages and description windows.

#include "CallsAfterClose.h"
#include "board/CellPainter.h"
#include "document/DocReports.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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

class RecordedReports : public DocReports, public CellPainter, public CallsAfterClose {
public:
    // Becomes the document's cell painter; from then on any call made while
    // the document is closed counts in callsAfterClose.
    void Watch(GLDoc& doc);
    // Forgets what was recorded so far (what a test's set-up showed).
    void Forget();

    std::vector<PaintedCell> painted;
    int beginPaints = 0;
    int endPaints = 0;
    int updates = 0;
    std::optional<int32_t> ticks;  // what the ticks pane shows; nothing until first set
    int refreshes = 0;
    std::string benchmarkResult;
    std::vector<std::pair<int32_t, int>> settled;  // tick and period, each time a run settled
    std::vector<std::string> messages;
    std::vector<DescriptionWindow> descriptionOpens;
    int descriptionCloses = 0;

private:
    void BeginDrawing() override { ++Record(beginPaints); }
    void DrawCell(int x, int y, CellInk ink) override { Record(painted).push_back({x, y, ink}); }
    void EndDrawing() override { ++Record(endPaints); }
    void UpdateAllViews() override { ++Record(updates); }
    void SetTicks(int32_t tick) override { Record(ticks) = tick; }
    void RefreshStatus() override { ++Record(refreshes); }
    void ShowBenchmarkResult(const std::string& text) override { Record(benchmarkResult) = text; }
    void ShowSettled(int32_t tick, int period) override { Record(settled).emplace_back(tick, period); }
    void ShowMessage(const std::string& text) override { Record(messages).push_back(text); }
    void OpenDescriptionWindow(const std::string& text, const std::string& caption) override {
        Record(descriptionOpens).push_back({text, caption});
    }
    void CloseDescriptionWindow() override { ++Record(descriptionCloses); }
};
