/*
 * Records the document's reports to its host for tests to read: each report method calls Called()
 * and then counts the call or stores what it was given. Watch hooks the recorder into the
 * document's closing and makes it the cell painter. Forget clears everything recorded so a test
 * can count from zero.
 */
#include "RecordedReports.h"

#include "life/GLDoc.h"

void RecordedReports::Watch(GLDoc& doc) {
    WatchClosing(doc);
    doc.SetCellPainter(this);
}

void RecordedReports::Forget() {
    painted.clear();
    beginPaints = endPaints = updates = refreshes = descriptionCloses = 0;
    // ticks is reset rather than zeroed, so it holds no reported tick until the next SetTicks.
    ticks.reset();
    benchmarkResult.clear();
    settled.clear();
    messages.clear();
    descriptionOpens.clear();
}

void RecordedReports::BeginDrawing() {
    Called();
    ++beginPaints;
}
void RecordedReports::DrawCell(int x, int y, int state) {
    Called();
    // Each painted cell is kept in order, as x, y and its new state.
    painted.push_back({x, y, state});
}
void RecordedReports::EndDrawing() {
    Called();
    ++endPaints;
}
void RecordedReports::UpdateAllViews() {
    Called();
    ++updates;
}
void RecordedReports::SetTicks(int32_t tick) {
    Called();
    ticks = tick;
}
void RecordedReports::RefreshStatus() {
    Called();
    ++refreshes;
}
void RecordedReports::ShowBenchmarkResult(const std::string& text) {
    Called();
    benchmarkResult = text;
}
void RecordedReports::ShowSettled(int32_t tick, int period) {
    Called();
    settled.emplace_back(tick, period);
}
void RecordedReports::ShowMessage(const std::string& text) {
    Called();
    messages.push_back(text);
}
void RecordedReports::OpenDescriptionWindow(const std::string& text, const std::string& caption) {
    Called();
    descriptionOpens.push_back({text, caption});
}
void RecordedReports::CloseDescriptionWindow() {
    Called();
    ++descriptionCloses;
}
