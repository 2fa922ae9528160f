#pragma once
// A document host that shows nothing and answers nothing: test hosts derive
// from it and override only what they watch.

#include "life/DocHost.h"

#include <chrono>
#include <string>

class QuietHost : public DocHost {
public:
    void SetTicks(int32_t) override {}
    void RefreshStatus() override {}
    void ShowBenchmarkResult(const std::string&) override {}
    void ShowSettled(int32_t, int) override {}
    void PumpEvents() override {}
    int64_t NowMicroseconds() override {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void WaitForEvents(int64_t) override {}
    void UpdateAllViews() override {}
    void ShowMessage(const std::string&) override {}
    void OpenDescriptionWindow(const std::string&, const std::string&) override {}
    void CloseDescriptionWindow() override {}
    void DiscardOneMouseEvent() override {}
    void StartCompanion(const std::string&) override {}
    void RunSlowSpeedDialog(int&) override {}
};
