// Evolution control: the generation with its painting and pump, the Go! and
// Slow Motion loops, single steps, jumps ahead, Stop and the benchmark.
#include "document/GLDoc.h"

#include "document/Benchmark.h"
#include "engine/Generation.h"
#include "engine/JumpAhead.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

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

// Hands the painter each run of consecutive changed rows.
void DrawChangedRows(CellPainter& painter, const ChangedRows& rows, int height) {
    for (int top = rows.NextFrom(1); top != 0;) {
        int bottom = top;
        while (bottom < height && rows.Contains(bottom + 1)) ++bottom;
        painter.DrawRows(top, bottom);
        top = rows.NextFrom(bottom + 1);
    }
}

}  // namespace

std::string FormatBenchmark(int64_t elapsedMicroseconds) {
    const double seconds = elapsedMicroseconds / (kBenchmarkGenerations * 1e6);
    char buf[64];
    if (seconds >= 0.001)
        std::snprintf(buf, sizeof buf, "%7.3f s/gen", seconds);
    else
        std::snprintf(buf, sizeof buf, "%7.3f ms/gen", seconds * 1000.0);
    return buf;
}

void GLDoc::Evolve() {
    if (m_closed) return;
    if (m_painter && !m_painter->DrawsCellByCell()) {
        DrawingBatch batch(*m_painter);
        ChangedRows rows;
        m_population += ComputeGenerationBatch(m_current, rows);
        DrawChangedRows(*m_painter, rows, m_current.Height());
    } else if (m_painter) {
        DrawingBatch batch(*m_painter);
        ComputeGeneration(m_current, [this](int x, int y, uint8_t value) {
            m_population += value ? 1 : -1;
            m_painter->DrawCell(x, y, InkOfCell(value));
        });
    } else {
        ComputeGeneration(m_current, [this](int, int, uint8_t value) { m_population += value ? 1 : -1; });
    }
    if (m_evolveState != kEvolveStopped) WatchForSettling();
    m_reports.SetTicks(m_current.tick);
    RefreshStatus();
    SetModifiedFlag(true);
    m_desktop.PumpEvents();
}

void GLDoc::OnGo() {
    if (m_closed) return;
    if (m_evolveState == kEvolveStopped) SaveUndo();
    m_evolveState = kEvolveRunning;
    LoopScope scope(m_loopDepth);
    WatchForSettling();  // the board the run starts from
    while (m_evolveState == kEvolveRunning && !m_closed) Evolve();
}

void GLDoc::WatchForSettling() {
    if (!m_settling.Observe(m_current)) return;
    const SettledAt& settled = *m_settling.Settled();
    m_reports.ShowSettled(settled.tick, settled.period);
    if (m_stopWhenSettled) OnStop();
}

void GLDoc::OnSlowMotion() {
    if (m_closed) return;
    // The delay is fixed when the run starts: a new speed takes effect with
    // the next run.
    const int64_t delay = m_slowSpeed * kSlowMotionStepMicroseconds;
    if (m_evolveState == kEvolveStopped) SaveUndo();
    m_evolveState = kEvolveSlowMotion;
    LoopScope scope(m_loopDepth);
    WatchForSettling();
    while (m_evolveState == kEvolveSlowMotion && !m_closed) {
        if (!WaitBeforeSlowGeneration(delay)) break;
        Evolve();
    }
}

bool GLDoc::WaitBeforeSlowGeneration(int64_t delayMicroseconds) {
    const int64_t end = m_desktop.NowMicroseconds() + delayMicroseconds;
    for (int64_t now = m_desktop.NowMicroseconds(); now < end; now = m_desktop.NowMicroseconds()) {
        // Stop, a close, or a nested run that has ended every loop, all
        // arrive through these events.
        m_desktop.WaitForEvents(end - now);
        if (m_evolveState != kEvolveSlowMotion || m_closed) return false;
    }
    return true;
}

void GLDoc::OnSingleStep() {
    if (m_closed) return;
    SaveUndo();
    Evolve();
}

uint64_t GLDoc::OnJumpAhead(uint64_t generations, const std::function<bool(uint64_t done)>& progress) {
    // The tick count ends at the largest int32_t; a jump goes no further.
    const uint64_t room = static_cast<uint64_t>(INT32_MAX - std::max<int32_t>(m_current.tick, 0));
    generations = std::min(generations, room);
    if (m_closed || generations == 0) return 0;
    SaveUndo();
    const uint64_t done = JumpAhead(m_current, generations, progress, {.skipRepeats = m_jumpSkipsRepeats});
    // The progress report runs the user's events: the document may have closed.
    if (m_closed) return done;
    SetModifiedFlag(true);
    // The snapshot is the board before the jump. Drawing what differs keeps
    // the view where it is, where a whole update would centre it again.
    DrawChangesSince(m_undo);
    ShowTicks();
    return done;
}

void GLDoc::DrawChangesSince(const LifeField& before) {
    if (!m_painter) return;
    DrawingBatch batch(*m_painter);
    if (!m_painter->DrawsCellByCell()) {
        ChangedRows rows;
        rows.Clear(m_current.Height());
        for (int y = 1; y <= m_current.Height(); ++y) {
            for (int w = 0; w < m_current.RowWords(); ++w) {
                if (m_current.RowWord(w, y) != before.RowWord(w, y)) {
                    rows.Add(y);
                    break;
                }
            }
        }
        DrawChangedRows(*m_painter, rows, m_current.Height());
        return;
    }
    for (int x = 1; x <= m_current.Width(); ++x)
        for (int y = 1; y <= m_current.Height(); ++y)
            if (m_current.GetCell(x, y) != before.GetCell(x, y))
                m_painter->DrawCell(x, y, InkOfCell(m_current.GetCell(x, y)));
}

void GLDoc::OnStop() { m_evolveState = kEvolveStopped; }

void GLDoc::OnSetSlowSpeed() { m_desktop.RunSlowSpeedDialog(m_slowSpeed); }

void GLDoc::OnBenchmark() {
    if (m_closed) return;
    LoopScope scope(m_loopDepth);
    DeleteContents();
    // The R-pentomino around the centre cell.
    const int cx = m_current.Width() / 2, cy = m_current.Height() / 2;
    SetCell(cx, cy, 1);
    SetCell(cx, cy - 1, 1);
    SetCell(cx, cy + 1, 1);
    SetCell(cx - 1, cy, 1);
    SetCell(cx + 1, cy - 1, 1);
    SetModifiedFlag(true);
    m_reports.UpdateAllViews();

    const int64_t t0 = m_desktop.NowMicroseconds();
    for (int i = 0; i < kBenchmarkGenerations; ++i) {
        // Closing arrives through a generation's pump: stop at once.
        if (m_closed) return;
        Evolve();
    }
    const int64_t t1 = m_desktop.NowMicroseconds();
    if (m_closed) return;
    m_reports.ShowBenchmarkResult(FormatBenchmark(t1 - t0));
}
