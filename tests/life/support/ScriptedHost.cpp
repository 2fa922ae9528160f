#include "ScriptedHost.h"

#include "life/GLDoc.h"

#include <gtest/gtest.h>

void ScriptedHost::At(int pump, std::function<void()> action) {
    m_actions.emplace(pump, std::move(action));
}

void ScriptedHost::AtWait(int wait, std::function<void()> action) {
    m_waitActions.emplace(wait, std::move(action));
}

void ScriptedHost::Watch(GLDoc& doc) {
    m_watched = &doc;
    doc.SetCellPainter(this);
}

void ScriptedHost::Called() {
    if (m_watched && m_watched->IsClosed()) ++callsAfterClose;
}

void ScriptedHost::BeginDrawing() { Called(); ++beginPaints; }
void ScriptedHost::DrawCell(int x, int y, CellInk ink) { Called(); painted.push_back({x, y, ink}); }
void ScriptedHost::EndDrawing() { Called(); ++endPaints; }
void ScriptedHost::SetTicks(int32_t tick) { Called(); ticks = tick; }
void ScriptedHost::RefreshStatus() { Called(); ++refreshes; }
void ScriptedHost::ShowBenchmarkResult(const std::string& text) { Called(); benchmarkResult = text; }
void ScriptedHost::ShowSettled(int32_t tick, int period) {
    Called();
    settled.emplace_back(tick, period);
}
void ScriptedHost::UpdateAllViews() { Called(); ++updates; }
void ScriptedHost::ShowMessage(const std::string& text) { Called(); messages.push_back(text); }
void ScriptedHost::OpenDescriptionWindow(const std::string& text, const std::string& caption) {
    Called();
    descriptionOpens.push_back({text, caption});
}
void ScriptedHost::CloseDescriptionWindow() { Called(); ++descriptionCloses; }
void ScriptedHost::DiscardOneMouseEvent() { Called(); ++discardedMouseEvents; }
void ScriptedHost::StartCompanion(const std::string& filePath) {
    Called();
    companionStarts.push_back(filePath);
}
void ScriptedHost::RunSlowSpeedDialog(int& slowSpeed) {
    Called();
    ++slowSpeedDialogs;
    if (slowSpeedAnswer) slowSpeed = *slowSpeedAnswer;
}

int64_t ScriptedHost::NowMicroseconds() {
    Called();
    return now;
}

void ScriptedHost::WaitForEvents(int64_t maxMicroseconds) {
    Called();
    waits.push_back(maxMicroseconds);
    const int wait = static_cast<int>(waits.size());
    std::vector<std::function<void()>> arriving;
    for (auto [it, end] = m_waitActions.equal_range(wait); it != end; ++it) arriving.push_back(it->second);
    if (arriving.empty()) {
        now += maxMicroseconds;  // nothing came: the whole time passes
        return;
    }
    now += 1;
    for (auto& action : arriving) action();
}

void ScriptedHost::PumpEvents() {
    Called();
    const int pump = ++pumps;
    if (pump > pumpLimit) {
        ADD_FAILURE() << "evolution ran past " << pumpLimit << " pumps";
        if (m_watched) m_watched->OnStop();
        return;
    }
    // Actions may pump again (nested loops): take this pump's actions first.
    std::vector<std::function<void()>> due;
    for (auto [it, end] = m_actions.equal_range(pump); it != end; ++it) due.push_back(it->second);
    for (auto& action : due) action();
}
