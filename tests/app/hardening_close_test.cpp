// Closing the main window while the board evolves, the way the program runs:
// the command starts from the event loop, the close request arrives through
// a generation's pump, the event loop ends because the last window closed,
// and then everything is destroyed. Nothing may run another generation,
// touch the panes or the benchmark's result after the close, or crash on
// the way out (this file is meant for the sanitizer build too).

#include "app/StatusPane.h"
#include "support/AppHarness.h"

#include <QCloseEvent>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Stage {
    std::function<bool(GLDoc&)> ready;  // checked again and again from the pumps
    std::function<void(CMainFrame&)> act;
};

struct Scenario {
    const char* name;
    int firstCommand;           // chosen from the event loop
    std::vector<Stage> stages;  // then each of these in turn, the last one closes
    bool benchmarkInside;       // a benchmark is under way at the close
};

bool TicksAtLeast(GLDoc& d, int n) { return d.GetTick() >= n; }

// The close request of the window system, delivered by the event loop.
void RequestClose(CMainFrame& f) { QCoreApplication::postEvent(f.windowHandle(), new QCloseEvent); }

Stage CloseWhen(std::function<bool(GLDoc&)> ready) { return {std::move(ready), RequestClose}; }

Stage Command(int id, std::function<bool(GLDoc&)> ready) {
    return {std::move(ready), [id](CMainFrame& f) { f.OnCommand(id); }};
}

std::vector<Scenario> Scenarios() {
    return {
        {"Go", ID_EVOLVE_GO, {CloseWhen([](GLDoc& d) { return TicksAtLeast(d, 5); })}, false},
        {"SlowMotion", ID_EVOLVE_SLOW, {CloseWhen([](GLDoc& d) { return TicksAtLeast(d, 3); })}, false},
        {"Benchmark", ID_EVOLVE_BENCHMARK, {CloseWhen([](GLDoc& d) { return TicksAtLeast(d, 4); })}, true},
        {"ExitCommandDuringGo",
         ID_EVOLVE_GO,
         {{[](GLDoc& d) { return TicksAtLeast(d, 5); }, [](CMainFrame& f) { f.OnCommand(ID_APP_EXIT); }}},
         false},
        {"BenchmarkInSlowMotionInGo",
         ID_EVOLVE_GO,
         {Command(ID_EVOLVE_SLOW, [](GLDoc& d) { return TicksAtLeast(d, 3); }),
          Command(ID_EVOLVE_BENCHMARK, [](GLDoc& d) { return d.LoopDepth() == 2 && TicksAtLeast(d, 6); }),
          CloseWhen([](GLDoc& d) { return d.LoopDepth() == 3 && TicksAtLeast(d, 2); })},
         true},
    };
}

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class CloseDuringRun : public AppTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(CloseDuringRun, EndsEveryLoopAndNothingTouchesTheClosedDocument) {
    const Scenario& s = GetParam();
    Doc().SetSlowSpeed(1);  // slow motion really counts, but briefly
    Doc().RandomFill(40);
    Frame().RefreshStatus();

    // What the document and the panes show when the close reaches the window.
    int32_t tickAtClose = -1;
    QString ticksPaneAtClose;
    int closes = 0;
    struct CloseSpy : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Close) seen();
            return false;
        }
    } spy;
    spy.seen = [&] {
        ++closes;
        tickAtClose = Doc().GetTick();
        ticksPaneAtClose = Frame().TicksPane()->Text();
    };
    Frame().installEventFilter(&spy);

    // One timer per stage: a timer does not fire again while its own slot
    // is still running, and a stage's command may run for the rest of the run.
    std::vector<std::unique_ptr<QTimer>> timers;
    for (const Stage& stage : s.stages) {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(0);
        QTimer* t = timer.get();
        const std::size_t index = timers.size();
        QObject::connect(t, &QTimer::timeout, [&, t, index, stage] {
            if (index > 0 && timers[index - 1]->isActive()) return;  // the stage before comes first
            if (!stage.ready(Doc())) return;
            t->stop();
            stage.act(Frame());
        });
        timers.push_back(std::move(timer));
    }
    for (auto& t : timers) t->start();
    QTimer::singleShot(0, [&] { Frame().OnCommand(s.firstCommand); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the program did not end";
        Doc().OnStop();
        QCoreApplication::exit(2);
    });
    guard.start(30000);

    // As in main(): the event loop ends when the last window has closed.
    const int result = QApplication::exec();
    guard.stop();
    Frame().removeEventFilter(&spy);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(closes, 1);
    for (auto& t : timers) EXPECT_FALSE(t->isActive()) << "a stage never came";
    EXPECT_TRUE(Doc().IsClosed());
    EXPECT_EQ(Doc().GetEvolveState(), kEvolveStopped);
    EXPECT_EQ(Doc().LoopDepth(), 0);
    EXPECT_FALSE(Frame().isVisible());
    // No generation after the close, nothing written to the panes, and no
    // benchmark result for a benchmark that was cut short.
    EXPECT_EQ(Doc().GetTick(), tickAtClose);
    EXPECT_EQ(Frame().TicksPane()->Text(), ticksPaneAtClose);
    if (s.benchmarkInside) {
        EXPECT_LT(tickAtClose, 25);  // the close came during the benchmark's 25 generations
        EXPECT_EQ(View().Editor().ModeText(), "Freehand Edit");
    }
    EXPECT_TRUE(messages.empty());

    // Whatever is still waiting runs against the closed program; then the
    // fixture destroys application, frame, view and document.
    QTest::qWait(50);
    EXPECT_EQ(Doc().GetTick(), tickAtClose);
}

INSTANTIATE_TEST_SUITE_P(Hardening, CloseDuringRun, ::testing::ValuesIn(Scenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& p) { return std::string(p.param.name); });

}  // namespace
