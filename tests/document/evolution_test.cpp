#include "document/Benchmark.h"
#include "document/GLDoc.h"
#include "engine/JumpAhead.h"
#include "engine/support/Boards.h"
#include "support/DocumentSetUp.h"
#include "engine/support/LiteralHistory.h"
#include "engine/support/ReferenceGeneration.h"
#include "support/RecordedReports.h"
#include "support/ScriptedDesktop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <tuple>
#include <string>
#include <vector>

namespace {

class Evolution : public ::testing::Test {
protected:
    void SetUp() override {
        reports.Watch(doc);
        desktop.Watch(doc);
        doc.OnNewDocument();
    }

    RecordedReports reports;
    ScriptedDesktop desktop;
    GLDoc doc{reports, desktop};
};

TEST_F(Evolution, GenerationIsPaintedCountedShownAndPumped) {
    StartFrom(doc, reports, BoardWith({{10, 50}, {11, 50}, {12, 50}}));
    const LifeField before = doc.Board();

    doc.OnSingleStep();

    const std::vector<PaintedCell> expected{{11, 49, CellInk::Live},
                                            {10, 50, CellInk::Background},
                                            {12, 50, CellInk::Background},
                                            {11, 51, CellInk::Live}};
    EXPECT_EQ(reports.painted, expected);
    EXPECT_EQ(reports.beginPaints, 1);
    EXPECT_EQ(reports.endPaints, 1);
    EXPECT_EQ(reports.ticks, 1);
    EXPECT_EQ(reports.refreshes, 1);
    EXPECT_EQ(desktop.pumps, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetTick(), 1);
    EXPECT_TRUE(SameBoard(doc.UndoBoard(), before));
}

TEST_F(Evolution, GoStopUndoReturnsTheBoardAtGoAndASecondUndoRedoes) {
    StartFrom(doc, reports, Glider(20, 20, 9));
    const LifeField atGo = doc.Board();
    desktop.At(6, [&] { doc.OnStop(); });

    doc.OnGo();

    EXPECT_EQ(doc.GetEvolveState(), kEvolveStopped);
    EXPECT_EQ(doc.LoopDepth(), 0);
    EXPECT_EQ(desktop.pumps, 6);
    ASSERT_EQ(doc.GetTick(), 15);
    const LifeField evolved = doc.Board();

    doc.OnUndo();
    EXPECT_TRUE(SameBoard(doc.Board(), atGo));
    EXPECT_EQ(reports.ticks, 9);
    EXPECT_EQ(reports.updates, 1);

    doc.OnUndo();
    EXPECT_TRUE(SameBoard(doc.Board(), evolved));
    EXPECT_EQ(reports.ticks, 15);
    EXPECT_EQ(reports.updates, 2);
}

TEST_F(Evolution, SingleStepTwiceThenUndoUndoesOnlyTheSecond) {
    StartFrom(doc, reports, Glider(5, 5));
    doc.OnSingleStep();
    const LifeField afterFirst = doc.Board();
    doc.OnSingleStep();

    doc.OnUndo();

    EXPECT_TRUE(SameBoard(doc.Board(), afterFirst));
    EXPECT_EQ(doc.GetTick(), 1);
}

TEST_F(Evolution, OneStopEndsGoSlowMotionAndGoNestedInTurn) {
    doc.SetSlowSpeed(0);
    StartFrom(doc, reports, Glider(40, 40));
    int depthInside = -1;
    int stateInside = -1;
    desktop.At(1, [&] { doc.OnSlowMotion(); });
    desktop.At(2, [&] { doc.OnGo(); });
    desktop.At(3, [&] { depthInside = doc.LoopDepth(); stateInside = doc.GetEvolveState(); });
    desktop.At(4, [&] { doc.OnStop(); });

    doc.OnGo();

    EXPECT_EQ(depthInside, 3);
    EXPECT_EQ(stateInside, kEvolveRunning);  // the nested Go! changed the speed
    EXPECT_EQ(doc.GetEvolveState(), kEvolveStopped);
    EXPECT_EQ(doc.LoopDepth(), 0);
    EXPECT_EQ(desktop.pumps, 4);  // no generation after the one that took Stop
    EXPECT_EQ(doc.GetTick(), 4);
    // Only the outer Go! took a snapshot: the nested ones found the state set.
    EXPECT_TRUE(SameBoard(doc.UndoBoard(), Glider(40, 40)));
}

TEST_F(Evolution, StopThenGoInOnePumpTakesASnapshotAndNests) {
    StartFrom(doc, reports, Glider(40, 40));
    LifeField atSecondGo;
    int depthInside = -1;
    desktop.At(2, [&] {
        doc.OnStop();
        atSecondGo = doc.Board();
        doc.OnGo();
    });
    desktop.At(3, [&] { depthInside = doc.LoopDepth(); });
    desktop.At(5, [&] { doc.OnStop(); });

    doc.OnGo();

    EXPECT_EQ(depthInside, 2);
    EXPECT_EQ(atSecondGo.tick, 2);
    EXPECT_TRUE(SameBoard(doc.UndoBoard(), atSecondGo));
    EXPECT_EQ(desktop.pumps, 5);
    EXPECT_EQ(doc.GetEvolveState(), kEvolveStopped);
    EXPECT_EQ(doc.LoopDepth(), 0);
}

TEST_F(Evolution, RandomFillDuringARunIsUndoableAfterStop) {
    StartFrom(doc, reports, Glider(40, 40));
    LifeField whenChosen;
    desktop.At(2, [&] {
        whenChosen = doc.Board();
        doc.RandomFill(50);
    });
    desktop.At(4, [&] { doc.OnStop(); });

    doc.OnGo();

    EXPECT_EQ(doc.GetTick(), 2);  // evolution went on with the filled board
    doc.OnUndo();
    EXPECT_TRUE(SameBoard(doc.Board(), whenChosen));
}

TEST_F(Evolution, BenchmarkClearsEveryBoardAndRunsTwentyFiveGenerations) {
    doc.RandomFill(30);
    doc.OnCopyToSpare();
    doc.RandomFill(30);
    reports.updates = 0;
    // Each generation takes 2 ms by the desktop's clock.
    for (int pump = 1; pump <= 25; ++pump) desktop.At(pump, [&] { desktop.now += 2'000; });

    doc.OnBenchmark();

    EXPECT_EQ(doc.GetTick(), 25);
    EXPECT_EQ(CountLive(doc.Board()), 39);  // the R-pentomino after 25 generations
    EXPECT_TRUE(SameBoard(doc.UndoBoard(), LifeField()));
    EXPECT_TRUE(SameBoard(doc.SpareBoard(), LifeField()));
    EXPECT_EQ(desktop.pumps, 25);
    EXPECT_EQ(reports.updates, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetEvolveState(), kEvolveStopped);
    EXPECT_EQ(reports.benchmarkResult, "  0.002 s/gen");
}

TEST_F(Evolution, BenchmarkDuringGoRunsNestedAndGoContinuesFromItsBoard) {
    int stateDuring = -1;
    desktop.At(1, [&] { doc.OnBenchmark(); });
    desktop.At(10, [&] { stateDuring = doc.GetEvolveState(); });
    desktop.At(27, [&] { doc.OnStop(); });

    doc.OnGo();

    EXPECT_EQ(stateDuring, kEvolveRunning);
    EXPECT_EQ(doc.GetTick(), 26);
    EXPECT_EQ(doc.LoopDepth(), 0);
}

// Closing the document while evolution runs: the loops end without another
// generation, and the closed document never reaches the host again.
TEST_F(Evolution, ClosingDuringARunEndsEveryLoopWithoutTouchingTheHost) {
    struct Case {
        const char* name;
        std::function<void(GLDoc&, ScriptedDesktop&)> start;
        int closeAt;
    };
    const Case cases[] = {
        {"Go!", [](GLDoc& d, ScriptedDesktop&) { d.OnGo(); }, 3},
        {"slow motion", [](GLDoc& d, ScriptedDesktop&) { d.SetSlowSpeed(0); d.OnSlowMotion(); }, 3},
        {"benchmark", [](GLDoc& d, ScriptedDesktop&) { d.OnBenchmark(); }, 5},
        {"benchmark nested in slow motion",
         [](GLDoc& d, ScriptedDesktop& desk) {
             d.SetSlowSpeed(0);
             desk.At(2, [&d] { d.OnBenchmark(); });
             d.OnSlowMotion();
         },
         6},
        {"Go! nested in Go!",
         [](GLDoc& d, ScriptedDesktop& desk) {
             desk.At(1, [&d] { d.OnGo(); });
             d.OnGo();
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedReports shown;
        ScriptedDesktop desk;
        GLDoc d(shown, desk);
        shown.Watch(d);
        desk.Watch(d);
        d.SetBoard(Glider(60, 60));
        int32_t tickAtClose = -1;
        desk.At(c.closeAt, [&] {
            tickAtClose = d.GetTick();
            d.OnCloseDocument();
        });

        c.start(d, desk);

        EXPECT_TRUE(d.IsClosed());
        EXPECT_EQ(d.GetEvolveState(), kEvolveStopped);
        EXPECT_EQ(d.LoopDepth(), 0);
        EXPECT_EQ(desk.pumps, c.closeAt);
        EXPECT_EQ(d.GetTick(), tickAtClose);
        EXPECT_EQ(shown.callsAfterClose + desk.callsAfterClose, 0);
        EXPECT_EQ(shown.benchmarkResult, "");  // a benchmark cut short shows no result

        // Nothing evolves a closed document any more.
        d.Evolve();
        d.OnSingleStep();
        d.OnGo();
        EXPECT_EQ(d.GetTick(), tickAtClose);
        EXPECT_EQ(shown.callsAfterClose + desk.callsAfterClose, 0);
        EXPECT_EQ(d.GetEvolveState(), kEvolveStopped);
    }
}

TEST_F(Evolution, SlowMotionWaitsFiftyMillisecondsPerSpeedStepBeforeEachGeneration) {
    doc.SetSlowSpeed(2);
    desktop.At(1, [&] { doc.SetSlowSpeed(10); });  // takes effect with the next run, not this one
    desktop.At(3, [&] { doc.OnStop(); });
    const int64_t start = desktop.now;

    doc.OnSlowMotion();

    EXPECT_EQ(desktop.pumps, 3);
    EXPECT_EQ(doc.GetTick(), 3);
    EXPECT_EQ(desktop.waits, (std::vector<int64_t>{100'000, 100'000, 100'000}));
    EXPECT_EQ(desktop.now - start, 300'000);
}

TEST_F(Evolution, SlowMotionAtSpeedZeroRunsWithoutDelayInItsOwnState) {
    doc.SetSlowSpeed(0);
    int stateDuring = -1;
    desktop.At(2, [&] { stateDuring = doc.GetEvolveState(); });
    desktop.At(3, [&] { doc.OnStop(); });

    doc.OnSlowMotion();

    EXPECT_EQ(stateDuring, kEvolveSlowMotion);
    EXPECT_TRUE(desktop.waits.empty());
    EXPECT_EQ(doc.GetTick(), 3);
}

// Events that arrive while slow motion waits are dispatched at once; those
// that end the loop end it before the generation it was waiting for.
TEST_F(Evolution, EventsDuringTheSlowMotionDelayAreHandledAndStopEndsItAtOnce) {
    struct Case {
        const char* name;
        std::function<void(GLDoc&, ScriptedDesktop&)> during;  // in the second wait, 1 µs in
        int32_t ticks;                                      // when the run is over
        std::vector<int64_t> waits;
    };
    const Case cases[] = {
        {"Stop", [](GLDoc& d, ScriptedDesktop&) { d.OnStop(); }, 1, {250'000, 250'000}},
        {"close", [](GLDoc& d, ScriptedDesktop&) { d.OnCloseDocument(); }, 1, {250'000, 250'000}},
        {"a nested Go! that ends every loop",
         [](GLDoc& d, ScriptedDesktop& desk) {
             desk.At(3, [&d] { d.OnStop(); });
             d.OnGo();
         },
         3, {250'000, 250'000}},
        {"a command that leaves the run going",
         [](GLDoc& d, ScriptedDesktop& desk) {
             d.OnCopyToSpare();
             desk.At(2, [&d] { d.OnStop(); });
         },
         2, {250'000, 250'000, 249'999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedReports shown;
        ScriptedDesktop desk;
        GLDoc d(shown, desk);
        shown.Watch(d);
        desk.Watch(d);
        d.OnNewDocument();
        d.SetBoard(Glider(40, 40));
        desk.AtWait(2, [&] { c.during(d, desk); });

        d.OnSlowMotion();

        EXPECT_EQ(d.GetEvolveState(), kEvolveStopped);
        EXPECT_EQ(d.LoopDepth(), 0);
        EXPECT_EQ(d.GetTick(), c.ticks);
        EXPECT_EQ(desk.waits, c.waits);
        EXPECT_EQ(shown.callsAfterClose + desk.callsAfterClose, 0);
    }
}

TEST(BenchmarkText, SecondsPerGenerationAboveAMillisecondMillisecondsBelow) {
    struct Case {
        int64_t microseconds;  // for the benchmark's 25 generations
        const char* text;
    };
    const Case cases[] = {
        {1'250'000, "  0.050 s/gen"},
        {25'000, "  0.001 s/gen"},     // exactly a millisecond per generation
        {24'975, "  0.999 ms/gen"},
        {1'150, "  0.046 ms/gen"},
        {0, "  0.000 ms/gen"},
        {25'000'000'000, "1000.000 s/gen"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatBenchmark(c.microseconds), c.text) << c.microseconds;
}

// The literal step, `generations` times.
void ReferenceSteps(LifeField& board, uint64_t generations) {
    for (uint64_t i = 0; i < generations; ++i) ReferenceComputeGeneration(board, [](int, int, uint8_t) {});
}

TEST_F(Evolution, JumpAheadGivesTheLiteralStepsBoardAndDrawsOnlyWhatDiffersOnce) {
    std::mt19937 rng(21);
    for (int x = 1; x <= Dish{}.width; ++x)
        for (int y = 1; y <= Dish{}.height; ++y) doc.SetCell(x, y, rng() % 100 < 40);
    doc.SetTick(7);
    const LifeField before = doc.Board();
    LifeField expected = before;
    ReferenceSteps(expected, 300);

    std::vector<uint64_t> progress;
    const uint64_t done = doc.OnJumpAhead(300, [&](uint64_t n) {
        progress.push_back(n);
        return true;
    });

    EXPECT_EQ(done, 300u);
    EXPECT_EQ(progress, std::vector<uint64_t>{300});
    EXPECT_TRUE(SameBoard(doc.Board(), expected));
    EXPECT_TRUE(SameBoard(doc.UndoBoard(), before));
    // No generation of its own was drawn or pumped: the cells that differ
    // from the board before, each once in its new state, in one batch.
    std::vector<PaintedCell> differing;
    for (int x = 1; x <= Dish{}.width; ++x)
        for (int y = 1; y <= Dish{}.height; ++y)
            if (expected.GetCell(x, y) != before.GetCell(x, y))
                differing.push_back({x, y, InkOfCell(expected.GetCell(x, y))});
    ASSERT_GT(differing.size(), 1000u);
    const auto byPlace = [](const PaintedCell& a, const PaintedCell& b) {
        return std::tie(a.x, a.y) < std::tie(b.x, b.y);
    };
    std::sort(reports.painted.begin(), reports.painted.end(), byPlace);
    EXPECT_EQ(reports.painted, differing);
    EXPECT_EQ(reports.beginPaints, 1);
    EXPECT_EQ(reports.endPaints, 1);
    EXPECT_EQ(desktop.pumps, 0);
    EXPECT_EQ(reports.updates, 0);  // the views stay where they are
    EXPECT_EQ(reports.ticks, 307);
    EXPECT_EQ(reports.refreshes, 1);
    EXPECT_TRUE(doc.IsModified());

    doc.OnUndo();
    EXPECT_TRUE(SameBoard(doc.Board(), before));
}

TEST_F(Evolution, ACancelledJumpKeepsTheGenerationsDone) {
    // A 20 % soup of the document's own fill that comes back only at
    // generation 12641 (with period 2): the first chunk is computed whole.
    doc.SeedRandom(4136);
    doc.RandomFill(20);
    doc.SetTick(3);
    const LifeField before = doc.Board();
    int progress = 0;
    const uint64_t done = doc.OnJumpAhead(100'000'000, [&](uint64_t) { return ++progress == 0; });

    EXPECT_EQ(progress, 1);
    EXPECT_EQ(done, kJumpChunk);
    LifeField expected = before;
    ReferenceSteps(expected, kJumpChunk);
    EXPECT_TRUE(SameBoard(doc.Board(), expected));
    EXPECT_EQ(reports.ticks, 3 + int32_t(kJumpChunk));
    doc.OnUndo();
    EXPECT_TRUE(SameBoard(doc.Board(), before));
}

TEST_F(Evolution, AJumpStopsAtTheLargestTick) {
    StartFrom(doc, reports, BoardWith({{10, 50}, {11, 50}, {12, 50}}, INT32_MAX - 5));  // a blinker
    LifeField expected = doc.Board();
    ReferenceSteps(expected, 5);

    EXPECT_EQ(doc.OnJumpAhead(1000, [](uint64_t) { return true; }), 5u);
    EXPECT_EQ(doc.GetTick(), INT32_MAX);
    EXPECT_TRUE(SameBoard(doc.Board(), expected));
    EXPECT_EQ(doc.Board().GetCell(11, 49), 1);  // an odd number of generations: upright

    // At the largest tick nothing is left: no generation, no undo snapshot.
    const LifeField undo = doc.UndoBoard();
    EXPECT_EQ(doc.OnJumpAhead(1000, [](uint64_t) { return true; }), 0u);
    EXPECT_EQ(doc.GetTick(), INT32_MAX);
    EXPECT_TRUE(SameBoard(doc.UndoBoard(), undo));
}

// A glider gun's board comes back every 60 generations: the largest jump
// from any tick ends at once at the largest tick, on the literal step's board
// of that phase.
TEST_F(Evolution, AJumpOverARepeatingBoardEndsAtTheLargestTick) {
    LifeField start;
    AddGliderGun(start, 200, 20);
    const LiteralHistory history = LiteralRun(start, 1000);
    ASSERT_EQ(history.period, 60u);
    ReferenceSteps(start, 1234);
    StartFrom(doc, reports, start);

    int progress = 0;
    const uint64_t done = doc.OnJumpAhead(UINT64_MAX, [&](uint64_t) { return ++progress < 10; });

    EXPECT_EQ(done, uint64_t{INT32_MAX} - 1234);
    EXPECT_LE(progress, 2);
    EXPECT_EQ(doc.GetTick(), INT32_MAX);
    EXPECT_EQ(CellsOf(doc.Board()), history.At(INT32_MAX));
    EXPECT_EQ(reports.ticks, INT32_MAX);
}

}  // namespace
