// Soak: the desktop program (offscreen) runs Go! for one million generations
// while its resident memory is sampled; from the first thousand generations
// on it must stay flat. Every 10,000 generations the run is given a fresh
// 30 % board through the Random 30% command, as a user may do during a run,
// so that painting stays busy and the board-replacing path is soaked too.
//
//   QT_QPA_PLATFORM=offscreen build/bench/soak_bench
//   PETRISSO_SOAK_GENERATIONS=100000 ... for a shorter run
//
// Counters: rss_at_1k_kB and rss_end_kB (resident set), growth_kB (largest
// resident set seen after the first thousand generations, less the one at
// the thousandth), heap_at_1k_kB and heap_growth_kB (the same for the bytes
// of the heap in use, which is what a leak makes grow), peak_kB (VmHWM),
// generations, gen_per_s.

#include "common/QtTestApp.h"
#include "app/CMainFrame.h"
#include "commands/CommandIds.h"
#include "app/GLApp.h"
#include "app/QtDocHost.h"
#include "document/GLDoc.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A line of /proc/self/status, in kB.
long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
    return -1;
}

// Bytes of the heap in use: what a leak would make grow, whatever the
// allocator does with its pages.
long HeapSizeKb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>((m.arena + m.hblkhd) / 1024);  // what the allocator holds
}

long HeapInUseKb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>((m.uordblks + m.hblkhd) / 1024);  // small blocks and mapped ones
}

int64_t Generations(int64_t fallback) {
    const char* text = std::getenv("PETRISSO_SOAK_GENERATIONS");
    const int64_t n = text ? std::atoll(text) : 0;
    return n > 0 ? n : fallback;
}

void BM_SoakGo(benchmark::State& state) {
    EnsureQtApp();
    constexpr int kReseedEvery = 10'000;
    const int64_t total = Generations(state.range(0));
    QTemporaryDir dir;
    int messages = 0;
    auto app =
        std::make_unique<GLApp>(AppOptions{.settingsFile = dir.filePath(QStringLiteral("settings.ini")),
                                           .showMessage = [&](QWidget*, const QString&) { ++messages; }});
    app->InitInstance();
    QCoreApplication::processEvents();
    GLDoc& doc = app->Doc();
    CMainFrame& frame = app->Frame();

    for (auto _ : state) {
        doc.RandomFill(30);
        int64_t done = 0;  // generations of earlier boards
        long rssAt1k = -1;
        long rssMaxAfter1k = -1;
        long heapAt1k = -1;
        long heapMaxAfter1k = -1;
        struct Sample {
            int64_t generation;
            long rss, anon, heap, heapSize;
        };
        std::vector<Sample> samples;
        int64_t nextSample = 1000;

        QTimer watcher;  // fires from the pump of every generation
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            const int64_t now = done + doc.GetTick();
            if (now >= nextSample) {
                const long rss = StatusKb("VmRSS");
                const long heap = HeapInUseKb();
                samples.push_back({now, rss, StatusKb("RssAnon"), heap, HeapSizeKb()});
                if (rssAt1k < 0) rssAt1k = rss;
                if (heapAt1k < 0) heapAt1k = heap;
                rssMaxAfter1k = std::max(rssMaxAfter1k, rss);
                heapMaxAfter1k = std::max(heapMaxAfter1k, heap);
                nextSample = std::min(total, nextSample < 10'000 ? nextSample + 1000 : nextSample * 2);
                if (now >= total) {
                    frame.OnCommand(ID_EVOLVE_STOP);
                    return;
                }
            }
            if (doc.GetTick() >= kReseedEvery) {
                done += doc.GetTick();
                frame.OnCommand(ID_RANDOM_30);  // ticks back to 0, evolution goes on
            }
        });
        watcher.start();
        QElapsedTimer clock;
        clock.start();
        frame.OnCommand(ID_EVOLVE_GO);
        const double seconds = clock.nsecsElapsed() / 1e9;
        watcher.stop();
        state.SetIterationTime(seconds);

        const int64_t generations = done + doc.GetTick();
        state.counters["generations"] = static_cast<double>(generations);
        state.counters["gen_per_s"] = generations / seconds;
        state.counters["rss_at_1k_kB"] = static_cast<double>(rssAt1k);
        state.counters["rss_end_kB"] = static_cast<double>(samples.empty() ? -1 : samples.back().rss);
        state.counters["growth_kB"] = static_cast<double>(rssMaxAfter1k - rssAt1k);
        state.counters["heap_at_1k_kB"] = static_cast<double>(heapAt1k);
        state.counters["heap_growth_kB"] = static_cast<double>(heapMaxAfter1k - heapAt1k);
        state.counters["peak_kB"] = static_cast<double>(StatusKb("VmHWM"));
        for (const Sample& x : samples)
            std::fprintf(stderr,
                         "soak: %8lld generations  resident %6ld kB (anonymous %6ld kB)  heap in use %6ld kB"
                         " (held %6ld kB)\n",
                         static_cast<long long>(x.generation), x.rss, x.anon, x.heap, x.heapSize);
        if (messages != 0) state.SkipWithError("the program showed a message");
    }
    app.reset();
}
BENCHMARK(BM_SoakGo)->Arg(1'000'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
