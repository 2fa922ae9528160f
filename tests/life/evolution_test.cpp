/*
 * Tests GLDoc's evolution commands (single step, Go!, Stop, slow motion, benchmark and jump ahead)
 * together with FormatBenchmark's text. The ScriptedHost hooks At and AtWait run code at a given
 * pump or wait, and these tests use them to issue commands while a loop is running. Those hooked
 * commands may start loops of their own, and the tests check the nesting through LoopDepth and
 * GetEvolveState. Each test then checks the boards against expected ones, the undo snapshot taken,
 * and the host's counts of paints, pumps, waits and reported ticks, including that a closed
 * document never calls the host again.
 */
#include "life/Benchmark.h"
#include "life/GLDoc.h"
#include "life/JumpAhead.h"
#include "support/Boards.h"
#include "support/ReferenceGeneration.h"
#include "support/ScriptedHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <tuple>
#include <string>
#include <vector>

namespace {

class Evolution : public ::testing::Test {
protected:
    void SetUp() override {
        host.Watch(doc);
        doc.OnNewDocument();
    }

    ScriptedHost host;
    GLDoc doc{host};
};

// A horizontal blinker turns upright: (11, 49) and (11, 51) are born and its ends die. One
// generation opens and closes one paint batch, reports the tick, refreshes the status and pumps
// once.
TEST_F(Evolution, GenerationIsPaintedCountedShownAndPumped) {
    doc.m_current = BoardWith({{10, 50}, {11, 50}, {12, 50}});
    const LifeField before = doc.m_current;

    doc.OnSingleStep();

    // The changed cells arrive row by row from the top, and left to right within a row.
    const std::vector<PaintedCell> expected{{11, 49, 1}, {10, 50, 0}, {12, 50, 0}, {11, 51, 1}};
    EXPECT_EQ(host.painted, expected);
    EXPECT_EQ(host.beginPaints, 1);
    EXPECT_EQ(host.endPaints, 1);
    EXPECT_EQ(host.ticks, 1);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_EQ(host.pumps, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetTick(), 1);
    EXPECT_TRUE(SameBoard(doc.m_undo, before));
}

// Stop is hooked to the sixth pump, so Go! runs six generations and the glider goes from tick 9 to
// 15.
TEST_F(Evolution, GoStopUndoReturnsTheBoardAtGoAndASecondUndoRedoes) {
    doc.m_current = Glider(20, 20, 9);
    const LifeField atGo = doc.m_current;
    host.At(6, [&] { doc.OnStop(); });

    doc.OnGo();

    EXPECT_EQ(doc.GetEvolveState(), kEvolveStopped);
    EXPECT_EQ(doc.LoopDepth(), 0);
    EXPECT_EQ(host.pumps, 6);
    ASSERT_EQ(doc.GetTick(), 15);
    const LifeField evolved = doc.m_current;

    // The first undo restores the board as it stood at Go!, with its tick 9; because undo
    // exchanges the boards, the second brings the evolved board back at tick 15.
    doc.OnUndo();
    EXPECT_TRUE(SameBoard(doc.m_current, atGo));
    EXPECT_EQ(host.ticks, 9);
    EXPECT_EQ(host.updates, 1);

    doc.OnUndo();
    EXPECT_TRUE(SameBoard(doc.m_current, evolved));
    EXPECT_EQ(host.ticks, 15);
    EXPECT_EQ(host.updates, 2);
}

// Each single step takes its own snapshot, so undo goes back just one generation, to tick 1.
TEST_F(Evolution, SingleStepTwiceThenUndoUndoesOnlyTheSecond) {
    doc.m_current = Glider(5, 5);
    doc.OnSingleStep();
    const LifeField afterFirst = doc.m_current;
    doc.OnSingleStep();

    doc.OnUndo();

    EXPECT_TRUE(SameBoard(doc.m_current, afterFirst));
    EXPECT_EQ(doc.GetTick(), 1);
}

// At speed 0 slow motion has no delay. The first pump starts slow motion inside Go!, the second a
// Go! inside that, the third records the depth and state, and the fourth stops.
TEST_F(Evolution, OneStopEndsGoSlowMotionAndGoNestedInTurn) {
    doc.SetSlowSpeed(0);
    doc.m_current = Glider(40, 40);
    int depthInside = -1;
    int stateInside = -1;
    host.At(1, [&] { doc.OnSlowMotion(); });
    host.At(2, [&] { doc.OnGo(); });
    host.At(3, [&] { depthInside = doc.LoopDepth(); stateInside = doc.GetEvolveState(); });
    host.At(4, [&] { doc.OnStop(); });

    doc.OnGo();

    // Three loops are running: the outer Go!, the slow motion and the inner Go!.
    EXPECT_EQ(depthInside, 3);
    EXPECT_EQ(stateInside, kEvolveRunning);  // the nested Go! changed the speed
    EXPECT_EQ(doc.GetEvolveState(), kEvolveStopped);
    EXPECT_EQ(doc.LoopDepth(), 0);
    EXPECT_EQ(host.pumps, 4);  // no generation after the one that took Stop
    // Four generations, one before each pump.
    EXPECT_EQ(doc.GetTick(), 4);
    // Only the outer Go! took a snapshot: the nested ones found the state set.
    EXPECT_TRUE(SameBoard(doc.m_undo, Glider(40, 40)));
}

// Stop and Go! in the same pump: Stop clears the state before the outer loop regains control, so
// the new Go! takes a fresh snapshot at tick 2 and runs nested at depth 2 until the Stop at the
// fifth pump ends both loops.
TEST_F(Evolution, StopThenGoInOnePumpTakesASnapshotAndNests) {
    doc.m_current = Glider(40, 40);
    LifeField atSecondGo;
    int depthInside = -1;
    host.At(2, [&] {
        doc.OnStop();
        atSecondGo = doc.m_current;
        doc.OnGo();
    });
    host.At(3, [&] { depthInside = doc.LoopDepth(); });
    host.At(5, [&] { doc.OnStop(); });

    doc.OnGo();

    EXPECT_EQ(depthInside, 2);
    EXPECT_EQ(atSecondGo.tick, 2);
    EXPECT_TRUE(SameBoard(doc.m_undo, atSecondGo));
    EXPECT_EQ(host.pumps, 5);
    EXPECT_EQ(doc.GetEvolveState(), kEvolveStopped);
    EXPECT_EQ(doc.LoopDepth(), 0);
}

// The fill at the second pump resets the tick to 0 and takes an undo snapshot of the board it
// replaces; generations three and four then bring the tick to 2.
TEST_F(Evolution, RandomFillDuringARunIsUndoableAfterStop) {
    doc.m_current = Glider(40, 40);
    LifeField whenChosen;
    host.At(2, [&] {
        whenChosen = doc.m_current;
        doc.OnRandom50();
    });
    host.At(4, [&] { doc.OnStop(); });

    doc.OnGo();

    EXPECT_EQ(doc.GetTick(), 2);  // evolution went on with the filled board
    doc.OnUndo();
    EXPECT_TRUE(SameBoard(doc.m_current, whenChosen));
}

// Two random boards fill current and spare first, so the checks show the benchmark clears them;
// the update count is zeroed so that only the benchmark's own update is counted.
TEST_F(Evolution, BenchmarkClearsEveryBoardAndRunsTwentyFiveGenerations) {
    doc.OnRandom30();
    doc.OnCopyToSpare();
    doc.OnRandom30();
    host.updates = 0;
    // Each generation takes 2 ms by the host's clock.
    for (int pump = 1; pump <= 25; ++pump) host.At(pump, [&] { host.now += 2'000; });

    doc.OnBenchmark();

    EXPECT_EQ(doc.GetTick(), 25);
    EXPECT_EQ(CountLive(doc.m_current), 39);  // the R-pentomino after 25 generations
    EXPECT_TRUE(SameBoard(doc.m_undo, LifeField()));
    EXPECT_TRUE(SameBoard(doc.m_spare, LifeField()));
    EXPECT_EQ(host.pumps, 25);
    EXPECT_EQ(host.updates, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetEvolveState(), kEvolveStopped);
    // 25 generations at 2000 µs each make 50000 µs, or 2000 µs a generation; that is above a
    // millisecond, so it prints as 0.002 s/gen.
    EXPECT_EQ(host.benchmarkResult, "  0.002 s/gen\n");
}

// Go!'s first generation pumps and starts the benchmark, which resets board and tick and runs its
// 25 generations on pumps 2 to 26 with the state shown as running; Go! then continues from the
// benchmark's board to tick 26, and the Stop at pump 27 ends it.
TEST_F(Evolution, BenchmarkDuringGoRunsNestedAndGoContinuesFromItsBoard) {
    int stateDuring = -1;
    host.At(1, [&] { doc.OnBenchmark(); });
    host.At(10, [&] { stateDuring = doc.GetEvolveState(); });
    host.At(27, [&] { doc.OnStop(); });

    doc.OnGo();

    EXPECT_EQ(stateDuring, kEvolveRunning);
    EXPECT_EQ(doc.GetTick(), 26);
    EXPECT_EQ(doc.LoopDepth(), 0);
}

// Closing the document while evolution runs: the loops end without another
// generation, and the closed document never reaches the host again.
TEST_F(Evolution, ClosingDuringARunEndsEveryLoopWithoutTouchingTheHost) {
    // closeAt is the pump at which the hooked code reads the tick and closes the document.
    struct Case {
        const char* name;
        std::function<void(GLDoc&, ScriptedHost&)> start;
        int closeAt;
    };
    const Case cases[] = {
        {"Go!", [](GLDoc& d, ScriptedHost&) { d.OnGo(); }, 3},
        {"slow motion", [](GLDoc& d, ScriptedHost&) { d.SetSlowSpeed(0); d.OnSlowMotion(); }, 3},
        {"benchmark", [](GLDoc& d, ScriptedHost&) { d.OnBenchmark(); }, 5},
        {"benchmark nested in slow motion",
         [](GLDoc& d, ScriptedHost& h) {
             // Slow motion at speed 0 starts the benchmark at its second pump, so pump 6 falls
             // inside the benchmark's run.
             d.SetSlowSpeed(0);
             h.At(2, [&d] { d.OnBenchmark(); });
             d.OnSlowMotion();
         },
         6},
        {"Go! nested in Go!",
         [](GLDoc& d, ScriptedHost& h) {
             h.At(1, [&d] { d.OnGo(); });
             d.OnGo();
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh host and document for each case, so one closed document cannot affect the next.
        ScriptedHost h;
        GLDoc d(h);
        h.Watch(d);
        d.m_current = Glider(60, 60);
        int32_t tickAtClose = -1;
        h.At(c.closeAt, [&] {
            tickAtClose = d.GetTick();
            d.OnCloseDocument();
        });

        c.start(d, h);

        EXPECT_TRUE(d.IsClosed());
        EXPECT_EQ(d.GetEvolveState(), kEvolveStopped);
        EXPECT_EQ(d.LoopDepth(), 0);
        // No pump follows the one that closed, and the tick is the one read at closing, so no
        // generation ran afterwards.
        EXPECT_EQ(h.pumps, c.closeAt);
        EXPECT_EQ(d.GetTick(), tickAtClose);
        EXPECT_EQ(h.callsAfterClose, 0);
        EXPECT_EQ(h.benchmarkResult, "");  // a benchmark cut short shows no result

        // Nothing evolves a closed document any more.
        d.Evolve();
        d.OnSingleStep();
        d.OnGo();
        EXPECT_EQ(d.GetTick(), tickAtClose);
        EXPECT_EQ(h.callsAfterClose, 0);
        EXPECT_EQ(d.GetEvolveState(), kEvolveStopped);
    }
}

// Speed 2 waits 2 × 50 ms = 100000 µs before each of the three generations, 300000 µs of the
// host's clock in all; the switch to speed 10 during the run leaves every wait at 100000.
TEST_F(Evolution, SlowMotionWaitsFiftyMillisecondsPerSpeedStepBeforeEachGeneration) {
    doc.SetSlowSpeed(2);
    host.At(1, [&] { doc.SetSlowSpeed(10); });  // takes effect with the next run, not this one
    host.At(3, [&] { doc.OnStop(); });
    const int64_t start = host.now;

    doc.OnSlowMotion();

    EXPECT_EQ(host.pumps, 3);
    EXPECT_EQ(doc.GetTick(), 3);
    EXPECT_EQ(host.waits, (std::vector<int64_t>{100'000, 100'000, 100'000}));
    EXPECT_EQ(host.now - start, 300'000);
}

// Speed 0 makes no wait, yet the run reports kEvolveSlowMotion rather than kEvolveRunning.
TEST_F(Evolution, SlowMotionAtSpeedZeroRunsWithoutDelayInItsOwnState) {
    doc.SetSlowSpeed(0);
    int stateDuring = -1;
    host.At(2, [&] { stateDuring = doc.GetEvolveState(); });
    host.At(3, [&] { doc.OnStop(); });

    doc.OnSlowMotion();

    EXPECT_EQ(stateDuring, kEvolveSlowMotion);
    EXPECT_TRUE(host.waits.empty());
    EXPECT_EQ(doc.GetTick(), 3);
}

// Events that arrive while slow motion waits are dispatched at once; those
// that end the loop end it before the generation it was waiting for.
TEST_F(Evolution, EventsDuringTheSlowMotionDelayAreHandledAndStopEndsItAtOnce) {
    // Each case runs slow motion on a new document, whose delay is 250000 µs, and acts 1 µs into
    // the second wait.
    struct Case {
        const char* name;
        std::function<void(GLDoc&, ScriptedHost&)> during;  // in the second wait, 1 µs in
        int32_t ticks;                                      // when the run is over
        // Every wait the host was asked for, in µs. A wait cut short by an event that leaves the
        // run going is followed by one for the rest: 249999 after 1 µs of 250000.
        std::vector<int64_t> waits;
    };
    const Case cases[] = {
        {"Stop", [](GLDoc& d, ScriptedHost&) { d.OnStop(); }, 1, {250'000, 250'000}},
        {"close", [](GLDoc& d, ScriptedHost&) { d.OnCloseDocument(); }, 1, {250'000, 250'000}},
        {"a nested Go! that ends every loop",
         [](GLDoc& d, ScriptedHost& h) {
             // Stop at pump 3 falls on the nested Go!'s second generation and ends the slow motion
             // too, so no generation follows the interrupted wait.
             h.At(3, [&d] { d.OnStop(); });
             d.OnGo();
         },
         3, {250'000, 250'000}},
        {"a command that leaves the run going",
         [](GLDoc& d, ScriptedHost& h) {
             // Copy to Spare leaves the run going, so the rest of the second wait is waited and
             // the Stop at pump 2 comes after the second generation.
             d.OnCopyToSpare();
             h.At(2, [&d] { d.OnStop(); });
         },
         2, {250'000, 250'000, 249'999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost h;
        GLDoc d(h);
        h.Watch(d);
        d.OnNewDocument();
        d.m_current = Glider(40, 40);
        h.AtWait(2, [&] { c.during(d, h); });

        d.OnSlowMotion();

        EXPECT_EQ(d.GetEvolveState(), kEvolveStopped);
        EXPECT_EQ(d.LoopDepth(), 0);
        EXPECT_EQ(d.GetTick(), c.ticks);
        EXPECT_EQ(h.waits, c.waits);
        EXPECT_EQ(h.callsAfterClose, 0);
    }
}

// The text shows seconds per generation from a millisecond per generation upwards and milliseconds
// below, with three decimals right-aligned in seven places and wider when needed. For example
// 24975 µs / 25 = 999 µs shows as 0.999 ms/gen, and 1150 / 25 = 46 µs as 0.046 ms/gen.
TEST(BenchmarkText, SecondsPerGenerationAboveAMillisecondMillisecondsBelow) {
    struct Case {
        int64_t microseconds;  // for the benchmark's 25 generations
        const char* text;
    };
    const Case cases[] = {
        {1'250'000, "  0.050 s/gen\n"},
        {25'000, "  0.001 s/gen\n"},     // exactly a millisecond per generation
        {24'975, "  0.999 ms/gen\n"},
        {1'150, "  0.046 ms/gen\n"},
        {0, "  0.000 ms/gen\n"},
        {25'000'000'000, "1000.000 s/gen\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatBenchmark(c.microseconds), c.text) << c.microseconds;
}

// The literal step, `generations` times.
void ReferenceSteps(LifeField& board, uint64_t generations) {
    // The change callback ignores every cell, so only the board is advanced.
    for (uint64_t i = 0; i < generations; ++i) ReferenceComputeGeneration(board, [](int, int, uint8_t) {});
}

// A 40 percent soup from a fixed mt19937 seed, at tick 7, is jumped 300 generations and compared
// with 300 literal steps.
TEST_F(Evolution, JumpAheadGivesTheLiteralStepsBoardAndDrawsOnlyWhatDiffersOnce) {
    std::mt19937 rng(21);
    for (int x = 1; x <= Dish{}.width; ++x)
        for (int y = 1; y <= Dish{}.height; ++y) doc.SetCell(x, y, rng() % 100 < 40);
    doc.SetTick(7);
    const LifeField before = doc.m_current;
    LifeField expected = before;
    ReferenceSteps(expected, 300);

    std::vector<uint64_t> reports;
    const uint64_t done = doc.OnJumpAhead(300, [&](uint64_t n) {
        reports.push_back(n);
        return true;
    });

    EXPECT_EQ(done, 300u);
    EXPECT_EQ(reports, std::vector<uint64_t>{300});
    EXPECT_TRUE(SameBoard(doc.m_current, expected));
    EXPECT_TRUE(SameBoard(doc.m_undo, before));
    // No generation of its own was drawn or pumped: the cells that differ
    // from the board before, each once in its new state, in one batch.
    std::vector<PaintedCell> differing;
    for (int x = 1; x <= Dish{}.width; ++x)
        for (int y = 1; y <= Dish{}.height; ++y)
            if (expected.GetCell(x, y) != before.GetCell(x, y))
                differing.push_back({x, y, expected.GetCell(x, y)});
    // Many cells must differ for the painted list to be a strong check.
    ASSERT_GT(differing.size(), 1000u);
    const auto byPlace = [](const PaintedCell& a, const PaintedCell& b) {
        return std::tie(a.x, a.y) < std::tie(b.x, b.y);
    };
    // Only the set of painted cells is checked, so they are sorted into the order differing was
    // built in, column by column.
    std::sort(host.painted.begin(), host.painted.end(), byPlace);
    EXPECT_EQ(host.painted, differing);
    EXPECT_EQ(host.beginPaints, 1);
    EXPECT_EQ(host.endPaints, 1);
    EXPECT_EQ(host.pumps, 0);
    EXPECT_EQ(host.updates, 0);  // the views stay where they are
    // 7 + 300.
    EXPECT_EQ(host.ticks, 307);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_TRUE(doc.IsModified());

    doc.OnUndo();
    EXPECT_TRUE(SameBoard(doc.m_current, before));
}

// The progress callback returns false on its first call, so the jump stops after the first chunk.
// The kJumpChunk generations done are kept, with tick 3 plus the chunk, and undo still returns the
// board from before the jump.
TEST_F(Evolution, ACancelledJumpKeepsTheGenerationsDone) {
    // A pentadecathlon never comes to repeat every two generations, so the
    // jump runs chunk by chunk.
    const LifeField before = BoardWith({{102, 100},
                                        {107, 100},
                                        {100, 101},
                                        {101, 101},
                                        {103, 101},
                                        {104, 101},
                                        {105, 101},
                                        {106, 101},
                                        {108, 101},
                                        {109, 101},
                                        {102, 102},
                                        {107, 102}},
                                       3);
    doc.m_current = before;
    int reports = 0;
    const uint64_t done = doc.OnJumpAhead(100'000'000, [&](uint64_t) { return ++reports == 0; });

    EXPECT_EQ(reports, 1);
    EXPECT_EQ(done, kJumpChunk);
    LifeField expected = before;
    ReferenceSteps(expected, kJumpChunk);
    EXPECT_TRUE(SameBoard(doc.m_current, expected));
    EXPECT_EQ(host.ticks, 3 + int32_t(kJumpChunk));
    doc.OnUndo();
    EXPECT_TRUE(SameBoard(doc.m_current, before));
}

TEST_F(Evolution, AJumpStopsAtTheLargestTick) {
    doc.m_current = BoardWith({{10, 50}, {11, 50}, {12, 50}}, INT32_MAX - 5);  // a blinker
    LifeField expected = doc.m_current;
    ReferenceSteps(expected, 5);

    // From INT32_MAX - 5, only five of the 1000 generations fit before the tick would overflow.
    EXPECT_EQ(doc.OnJumpAhead(1000, [](uint64_t) { return true; }), 5u);
    EXPECT_EQ(doc.GetTick(), INT32_MAX);
    EXPECT_TRUE(SameBoard(doc.m_current, expected));
    EXPECT_EQ(doc.m_current.GetCell(11, 49), 1);  // an odd number of generations: upright

    // At the largest tick nothing is left: no generation, no undo snapshot.
    const LifeField undo = doc.m_undo;
    EXPECT_EQ(doc.OnJumpAhead(1000, [](uint64_t) { return true; }), 0u);
    EXPECT_EQ(doc.GetTick(), INT32_MAX);
    EXPECT_TRUE(SameBoard(doc.m_undo, undo));
}

}  // namespace
