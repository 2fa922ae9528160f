#include "ScriptedHost.h"

#include "life/GLDoc.h"
#include "life/ProgramState.h"

#include <gtest/gtest.h>

void ScriptedHost::At(int pump, std::function<void()> action) {
    m_actions.emplace(pump, std::move(action));
}

void ScriptedHost::Called() {
    if (m_watched && m_watched->IsClosed()) ++callsAfterClose;
}

void ScriptedHost::BeginCellPaint() { Called(); ++beginPaints; }
void ScriptedHost::PaintCell(int x, int y, int state) { Called(); painted.push_back({x, y, state}); }
void ScriptedHost::EndCellPaint() { Called(); ++endPaints; }
void ScriptedHost::RefreshStatus() { Called(); ++refreshes; }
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
void ScriptedHost::RunSlowSpeedDialog() { Called(); ++slowSpeedDialogs; }

void ScriptedHost::PumpEvents() {
    Called();
    const int pump = ++pumps;
    if (pump > pumpLimit) {
        ADD_FAILURE() << "evolution ran past " << pumpLimit << " pumps";
        EvolveState = kEvolveStopped;
        return;
    }
    // Actions may pump again (nested loops): take this pump's actions first.
    std::vector<std::function<void()>> now;
    for (auto [it, end] = m_actions.equal_range(pump); it != end; ++it) now.push_back(it->second);
    for (auto& action : now) action();
}
