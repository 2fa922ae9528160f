// Evolution control: the generation with its painting and pump, the Go! and
// Slow Motion loops, single steps, Stop and the benchmark.
#include "life/GLDoc.h"

#include "life/Generation.h"
#include "life/ProgramState.h"

#include <chrono>

namespace {

constexpr int64_t kSlowMotionUnit = 5'000'000;
constexpr int kBenchmarkGenerations = 25;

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
    m_host.BeginCellPaint();
    ComputeGeneration(m_current, [this](int x, int y, uint8_t value) { m_host.PaintCell(x, y, value); });
    m_host.EndCellPaint();
    ticksText = FormatTicks(m_current.tick);
    RefreshStatus();
    SetModifiedFlag(true);
    m_host.PumpEvents();
}

void GLDoc::OnGo() {
    if (m_closed) return;
    if (EvolveState == kEvolveStopped) SaveUndo();
    EvolveState = kEvolveRunning;
    LoopScope scope(m_loopDepth);
    while (EvolveState == kEvolveRunning && !m_closed) Evolve();
}

void GLDoc::OnSlowMotion() {
    if (m_closed) return;
    const int64_t n = static_cast<int64_t>(slowSpeed) * kSlowMotionUnit;
    if (EvolveState == kEvolveStopped) SaveUndo();
    EvolveState = kEvolveSlowMotion;
    LoopScope scope(m_loopDepth);
    while (EvolveState == kEvolveSlowMotion && !m_closed) {
        m_slowMotionCounted += SlowMotionDelay(n);
        Evolve();
    }
}

void GLDoc::OnSingleStep() {
    if (m_closed) return;
    SaveUndo();
    Evolve();
}

void GLDoc::OnStop() { EvolveState = kEvolveStopped; }

void GLDoc::OnSetSlowSpeed() { m_host.RunSlowSpeedDialog(); }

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
    modeText = FormatBenchmark(t0, t1);
}
