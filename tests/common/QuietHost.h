#pragma once
// The document's two sides, quiet: reports that show nothing and a desktop
// that answers nothing (its clock is the real one). Test doubles derive from
// them and override only what they watch.

#include "document/DocDesktop.h"
#include "document/DocReports.h"

#include <chrono>
#include <string>

class QuietReports : public DocReports {
public:
    void UpdateAllViews() override {}
    void SetTicks(int32_t) override {}
    void RefreshStatus() override {}
    void ShowBenchmarkResult(const std::string&) override {}
    void ShowSettled(int32_t, int) override {}
    void ShowMessage(const std::string&) override {}
    void OpenDescriptionWindow(const std::string&, const std::string&) override {}
    void CloseDescriptionWindow() override {}
};

class QuietDesktop : public DocDesktop {
public:
    void PumpEvents() override {}
    int64_t NowMicroseconds() override {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void WaitForEvents(int64_t) override {}
    void DiscardOneMouseEvent() override {}
    void StartCompanion(const std::string&) override {}
    void RunSlowSpeedDialog(int&) override {}
    bool AskYesNo(const std::string&) override { return false; }
};
