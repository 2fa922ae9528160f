#pragma once
// The desktop as a test scripts it: its event pump runs actions keyed by
// the pump's call number ("at pump 3, choose Stop"), and waiting for events
// those keyed by the wait's number. Its clock is a counter that only
// waiting moves on: nothing in a test really waits. It records what else
// the document asked for.

#include "CallsAfterClose.h"
#include "document/DocDesktop.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class GLDoc;

class ScriptedDesktop : public DocDesktop, public CallsAfterClose {
public:
    // Runs action inside the pump-th call of PumpEvents (counted from 1).
    void At(int pump, std::function<void()> action);
    // Runs action inside the wait-th call of WaitForEvents (counted from 1):
    // an event that arrives 1 µs into that wait.
    void AtWait(int wait, std::function<void()> action);

    // From then on any call made while the document is closed counts in
    // callsAfterClose, and a run of the document that goes past pumpLimit
    // is stopped.
    void Watch(GLDoc& doc);

    int pumps = 0;
    int64_t now = 1'000'000;     // the clock, in microseconds
    std::vector<int64_t> waits;  // what each WaitForEvents was asked to wait at most
    int discardedMouseEvents = 0;
    std::vector<std::string> companionStarts;
    int slowSpeedDialogs = 0;
    std::optional<int> slowSpeedAnswer;  // what OK in the slow-speed dialog stores; nothing: Cancel
    std::vector<std::string> questions;   // every question asked, in order
    bool answerYes = false;               // the answer to every question

    // A loop that runs away is stopped here and fails the test.
    int pumpLimit = 10000;

private:
    void PumpEvents() override;
    int64_t NowMicroseconds() override { return Record(now); }
    void WaitForEvents(int64_t maxMicroseconds) override;
    void DiscardOneMouseEvent() override { ++Record(discardedMouseEvents); }
    void StartCompanion(const std::string& filePath) override { Record(companionStarts).push_back(filePath); }
    void RunSlowSpeedDialog(int& slowSpeed) override {
        ++Record(slowSpeedDialogs);
        if (slowSpeedAnswer) slowSpeed = *slowSpeedAnswer;
    }
    bool AskYesNo(const std::string& question) override {
        Record(questions).push_back(question);
        return answerYes;
    }

    // Takes the actions keyed by call out of script, to run them after:
    // they may pump or wait again (nested loops).
    static std::vector<std::function<void()>> Due(const std::multimap<int, std::function<void()>>& script,
                                                  int call);

    std::multimap<int, std::function<void()>> m_actions;
    std::multimap<int, std::function<void()>> m_waitActions;
    GLDoc* m_watched = nullptr;
};
