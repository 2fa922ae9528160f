/*
 * At and AtWait file actions by call number. PumpEvents and WaitForEvents count their own calls
 * and run the actions due at that count. Watch names the document a runaway pump loop stops.
 */
#include "ScriptedDesktop.h"

#include "document/GLDoc.h"

#include <gtest/gtest.h>

void ScriptedDesktop::At(int pump, std::function<void()> action) {
    m_actions.emplace(pump, std::move(action));
}

void ScriptedDesktop::AtWait(int wait, std::function<void()> action) {
    m_waitActions.emplace(wait, std::move(action));
}

void ScriptedDesktop::Watch(GLDoc& doc) {
    WatchClosing(doc);
    m_watched = &doc;
}

std::vector<std::function<void()>> ScriptedDesktop::Due(
    const std::multimap<int, std::function<void()>>& script, int call) {
    std::vector<std::function<void()>> due;
    for (auto [it, end] = script.equal_range(call); it != end; ++it) due.push_back(it->second);
    return due;
}

void ScriptedDesktop::PumpEvents() {
    Called();
    const int pump = ++pumps;
    // Past the limit no action runs, and the watched document is told to stop.
    if (pump > pumpLimit) {
        ADD_FAILURE() << "evolution ran past " << pumpLimit << " pumps";
        if (m_watched) m_watched->OnStop();
        return;
    }
    for (auto& action : Due(m_actions, pump)) action();
}

void ScriptedDesktop::WaitForEvents(int64_t maxMicroseconds) {
    Called();
    waits.push_back(maxMicroseconds);
    const std::vector<std::function<void()>> arriving = Due(m_waitActions, static_cast<int>(waits.size()));
    if (arriving.empty()) {
        now += maxMicroseconds;  // nothing came: the whole time passes
        return;
    }
    // An arriving event uses 1 µs of the wait: with now at 1,000,000, any wait ends at 1,000,001.
    now += 1;
    for (auto& action : arriving) action();
}
