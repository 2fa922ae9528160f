// The desktop program on screen (offscreen platform): generations per second
// of Go! with painting, status refresh and event pump; the time from process
// start to the first painted window with a 50 % board; and the program's
// peak memory.
//
//   QT_QPA_PLATFORM=offscreen ./gui_bench
//
// The start-up figures come from child processes: the benchmark starts
// itself again with --startup-child FILE, which starts the program exactly
// as main() does, opens FILE, reports once the board view has painted, runs
// Go! for a second and reports its peak resident memory.

#include "common/QtTestApp.h"
#include "app/CMainFrame.h"
#include "app/GLApp.h"
#include "app/QtDocHost.h"
#include "document/GLDoc.h"
#include "view/GLView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {


// The whole program, started as main() starts it, with its settings kept
// out of the user's.
struct Program {
    QTemporaryDir dir;
    std::unique_ptr<GLApp> app;

    explicit Program(const QString& file = QString()) {
        EnsureQtApp();
        app = std::make_unique<GLApp>(AppOptions{.settingsFile = dir.filePath(QStringLiteral("settings.ini")),
                                                 .showMessage = [](QWidget*, const QString&) {}});
        app->InitInstance(file);
        QCoreApplication::processEvents();
    }
};

// Go! one generation at a time, as its loop runs it: Evolve paints the
// changed cells, refreshes the panes and the command states, and pumps.
// The board is seeded again every 1000 generations so that the run stays
// in the busy regime of a fresh 50 % board. Arguments: a big window; the
// population plot shown.
void BM_GoGeneration(benchmark::State& state) {
    Program p;
    GLDoc& doc = p.app->Doc();
    CMainFrame& frame = p.app->Frame();
    if (state.range(0) == 1) {
        frame.setWindowState(Qt::WindowNoState);
        frame.resize(1920, 1080);
        QCoreApplication::processEvents();
    }
    if (state.range(1) == 1) {
        frame.OnCommand(ID_VIEW_POPULATION_PLOT);
        // Floating, so that the board view keeps its size: the two runs then
        // differ by the plot alone.
        frame.PlotDock()->setFloating(true);
        frame.PlotDock()->resize(800, 250);
        QCoreApplication::processEvents();
    }
    doc.RandomFill(50);
    frame.RefreshStatus();
    // The generations run inside a real Go!, taken over from its first pump,
    // so that the view gathers their squares into frames as in a run.
    QTimer::singleShot(0, [&] {
        int64_t n = 0;
        for (auto _ : state) {
            doc.Evolve();
            if (++n % 1000 == 0) {
                state.PauseTiming();
                doc.RandomFill(50);
                state.ResumeTiming();
            }
        }
        doc.OnStop();
    });
    frame.OnCommand(ID_EVOLVE_GO);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(QStringLiteral("view %1x%2")
                       .arg(p.app->View().viewport()->width())
                       .arg(p.app->View().viewport()->height())
                       .toStdString());
}
BENCHMARK(BM_GoGeneration)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->ArgNames({"big", "plot"})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);

// The two per-generation parts of the shell alone: the status refresh with
// a new ticks text (panes painted at once, every command's state), and the
// pump with nothing waiting.
void BM_RefreshStatus(benchmark::State& state) {
    Program p;
    int32_t tick = 0;
    for (auto _ : state) {
        p.app->Frame().SetTicks(++tick);
        p.app->Frame().RefreshStatus();
    }
}
BENCHMARK(BM_RefreshStatus)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_PumpIdle(benchmark::State& state) {
    Program p;
    for (auto _ : state) p.app->Host().PumpEvents();
}
BENCHMARK(BM_PumpIdle)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The Go! command itself for two seconds from a 50 % board, stopped by a
// timer that fires inside the run, as a Stop click would.
void BM_GoCommand(benchmark::State& state) {
    Program p;
    GLDoc& doc = p.app->Doc();
    double generations = 0;
    double seconds = 0;
    for (auto _ : state) {
        doc.RandomFill(50);
        const int32_t start = doc.GetTick();
        QElapsedTimer clock;
        QTimer::singleShot(2000, [&doc] { doc.OnStop(); });
        clock.start();
        p.app->Frame().OnCommand(ID_EVOLVE_GO);
        const double s = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(s);
        seconds += s;
        generations += doc.GetTick() - start;
    }
    state.counters["gen_per_s"] = generations / seconds;
}
BENCHMARK(BM_GoCommand)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Go! on a 4096 x 4096 board of a 50 % soup in a 1600 x 1000 window fitted
// to the board, for two seconds a round from a fresh soup: generations a
// second with painting, status refresh and pump, and the process's peak
// resident memory (VmHWM) once it has run. Run it alone for a clean memory
// figure: --benchmark_filter=BM_GoBigBoard.
LifeField BigSoup(unsigned seed) {
    Dish dish;
    dish.width = dish.height = 4096;
    LifeField board(dish);
    std::mt19937_64 random(seed);
    for (int y = 1; y <= dish.height; ++y)
        for (int w = 0; w < board.RowWords(); ++w) board.SetRowWord(w, y, random());
    return board;
}

double PeakResidentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return -1;
}

void BM_GoBigBoard(benchmark::State& state) {
    Program p;
    GLDoc& doc = p.app->Doc();
    CMainFrame& frame = p.app->Frame();
    frame.setWindowState(Qt::WindowNoState);
    frame.resize(1600, 1000);
    QCoreApplication::processEvents();
    double generations = 0;
    double seconds = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        doc.SetBoard(BigSoup(seed++));
        p.app->View().OnFitBoard();
        QCoreApplication::processEvents();
        const int32_t start = doc.GetTick();
        QElapsedTimer clock;
        QTimer::singleShot(2000, [&doc] { doc.OnStop(); });
        clock.start();
        frame.OnCommand(ID_EVOLVE_GO);
        const double s = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(s);
        seconds += s;
        generations += doc.GetTick() - start;
    }
    state.counters["gen_per_s"] = generations / seconds;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    const GLView& view = p.app->View();
    state.SetLabel(QStringLiteral("view %1x%2, %3 cells a pixel")
                       .arg(view.viewport()->width())
                       .arg(view.viewport()->height())
                       .arg(view.Shrink())
                       .toStdString());
}
BENCHMARK(BM_GoBigBoard)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// --- start-up ----------------------------------------------------------------

// Writes a 50 % random board in the pattern format.
QString WriteHalfFullBoard(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("half.lif"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray text = "#Life 1.05\r\n#N\r\n";
    std::mt19937 rng(1234);
    for (int y = 1; y <= 200; ++y)
        for (int x = 1; x <= 300; ++x)
            if (rng() % 2) text += QByteArray::number(x - 150) + ' ' + QByteArray::number(y - 100) + "\r\n";
    f.write(text);
    return path;
}

// One start-up, timed from before the child is started until it reports
// its first painted window; the child's peak memory comes back too.
void BM_StartUpToFirstPaint(benchmark::State& state) {
    EnsureQtApp();
    QTemporaryDir dir;
    const QString file = WriteHalfFullBoard(dir);
    std::vector<double> rss;
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), dir.path());  // no user settings
        child.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-child"), file});
        double ms = -1;
        QByteArray out;
        while (child.waitForReadyRead(10000)) {
            out += child.readAllStandardOutput();
            if (ms < 0 && out.contains("painted\n")) ms = clock.nsecsElapsed() / 1e6;
            if (out.contains("rss ")) break;
        }
        child.waitForFinished(10000);
        out += child.readAllStandardOutput();
        if (ms < 0) {
            state.SkipWithError("the child never painted");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        const int at = out.indexOf("rss ");
        if (at >= 0) rss.push_back(out.mid(at + 4).trimmed().toDouble());
    }
    if (!rss.empty()) state.counters["peak_rss_MB"] = *std::max_element(rss.begin(), rss.end()) / 1024.0;
}
BENCHMARK(BM_StartUpToFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Watches for the first paint of the board view's viewport.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen && qobject_cast<GLView*>(watched->parent())) {
            m_seen = true;
            // Reported once the paint has been done and flushed.
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int StartUpChild(int argc, char** argv, const char* file) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Petrisso"));
    GLApp glApp;
    FirstPaint watch;
    app.installEventFilter(&watch);
    glApp.InitInstance(QString::fromLocal8Bit(file));
    // Then a second of Go! for the memory figure.
    QTimer::singleShot(0, [&glApp] {
        QTimer::singleShot(1000, [&glApp] { glApp.Doc().OnStop(); });
        glApp.Frame().OnCommand(ID_EVOLVE_GO);
        struct rusage ru {};
        getrusage(RUSAGE_SELF, &ru);
        std::printf("rss %ld\n", ru.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--startup-child") == 0) return StartUpChild(1, argv, argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
