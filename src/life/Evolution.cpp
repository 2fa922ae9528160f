// Evolution control: the generation with its painting and pump, the Go! and
// Slow Motion loops, single steps, Stop and the benchmark.
#include "life/GLDoc.h"

#include "life/Benchmark.h"
#include "life/Generation.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int64_t kSlowMotionUnit = 5'000'000;

uint32_t MillisecondClock() {
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Counts the loops of evolution under way for as long as one runs.
class LoopScope {
public:
    explicit LoopScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~LoopScope() { --m_depth; }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

private:
    int& m_depth;
};

}  // namespace

std::string FormatBenchmark(uint32_t t0Ms, uint32_t t1Ms) {
    const uint32_t elapsed = t1Ms - t0Ms;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%7.3f s/gen\n", elapsed / (kBenchmarkGenerations * 1000.0));
    return buf;
}

int64_t SlowMotionDelay(int64_t n) {
    int64_t k = 0;
    while (k < n) {
        // Opaque to the optimiser: every iteration is performed.
        asm volatile("" : "+r"(k));
        ++k;
    }
    return k;
}

void GLDoc::Evolve() {
    if (m_closed) return;
    if (m_painter) {
        DrawingBatch batch(*m_painter);
        ComputeGeneration(m_current, [this](int x, int y, uint8_t value) { m_painter->DrawCell(x, y, value); });
    } else {
        ComputeGeneration(m_current, [](int, int, uint8_t) {});
    }
    m_host.SetTicks(m_current.tick);
    RefreshStatus();
    SetModifiedFlag(true);
    m_host.PumpEvents();
}

void GLDoc::OnGo() {
    if (m_closed) return;
    if (m_evolveState == kEvolveStopped) SaveUndo();
    m_evolveState = kEvolveRunning;
    LoopScope scope(m_loopDepth);
    while (m_evolveState == kEvolveRunning && !m_closed) Evolve();
}

void GLDoc::OnSlowMotion() {
    if (m_closed) return;
    const int64_t n = static_cast<int64_t>(m_slowSpeed) * kSlowMotionUnit;
    if (m_evolveState == kEvolveStopped) SaveUndo();
    m_evolveState = kEvolveSlowMotion;
    LoopScope scope(m_loopDepth);
    while (m_evolveState == kEvolveSlowMotion && !m_closed) {
        m_slowMotionCounted += SlowMotionDelay(n);
        Evolve();
    }
}

void GLDoc::OnSingleStep() {
    if (m_closed) return;
    SaveUndo();
    Evolve();
}

void GLDoc::OnStop() { m_evolveState = kEvolveStopped; }

void GLDoc::OnSetSlowSpeed() { m_host.RunSlowSpeedDialog(m_slowSpeed); }

void GLDoc::OnBenchmark() {
    if (m_closed) return;
    LoopScope scope(m_loopDepth);
    DeleteContents();
    // The R-pentomino around the centre.
    SetCell(150, 100, 1);
    SetCell(150, 99, 1);
    SetCell(150, 101, 1);
    SetCell(149, 100, 1);
    SetCell(151, 99, 1);
    SetModifiedFlag(true);
    m_host.UpdateAllViews();

    const uint32_t t0 = MillisecondClock();
    for (int i = 0; i < kBenchmarkGenerations; ++i) {
        // Closing arrives through a generation's pump: stop at once.
        if (m_closed) return;
        Evolve();
    }
    const uint32_t t1 = MillisecondClock();
    if (m_closed) return;
    m_host.ShowBenchmarkResult(FormatBenchmark(t0, t1));
}
