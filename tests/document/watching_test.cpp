// What the document keeps while the board changes: the population, and
// whether a run has settled.

#include "document/GLDoc.h"
#include "engine/Population.h"
#include "engine/PopulationHistory.h"
#include "engine/support/Boards.h"
#include "support/RecordedReports.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class Watching : public ::testing::Test {
protected:
    void SetUp() override {
        reports.Watch(doc);
        desktop.Watch(doc);
        doc.OnNewDocument();
        doc.SeedRandom(5);
    }

    RecordedReports reports;
    ScriptedDesktop desktop;
    GLDoc doc{reports, desktop};
};

TEST_F(Watching, ThePopulationFollowsEveryKindOfChange) {
    const auto check = [&](const char* after) {
        EXPECT_EQ(doc.Population(), LiveCells(doc.Board())) << "after " << after;
    };
    check("a new document");
    doc.SetCell(10, 10, 1);
    doc.SetCell(10, 10, 1);  // twice: one cell
    doc.SetCell(11, 10, 1);
    doc.SetCell(11, 10, 0);
    EXPECT_EQ(doc.Population(), 1);
    doc.RandomFill(30);
    check("a fill");
    doc.OnSingleStep();
    check("a generation");
    desktop.At(40, [&] { doc.OnStop(); });
    doc.OnGo();
    check("a run");
    doc.OnUndo();
    check("undo");
    doc.OnCopyToSpare();
    doc.OnAgar();
    EXPECT_EQ(doc.Population(), 26'400);
    doc.OnSwapSpare();
    check("swap spare");
    doc.OnBenchmark();
    EXPECT_EQ(doc.Population(), 39);  // the R-pentomino after 25 generations
    doc.OnClearField();
    EXPECT_EQ(doc.Population(), 0);
    doc.SetCell(10, 10, 1);
    doc.SetBoard(Glider(40, 40));
    check("a board put whole");
}

// A blinker is an oscillator of period 2: reported once, with the tick of
// the first board that comes back.
TEST_F(Watching, ARunThatSettlesIsReportedOnceAndStopsIfAsked) {
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "Stop When Settled" : "running on");
        RecordedReports shown;
        ScriptedDesktop desk;
        GLDoc d(shown, desk);
        shown.Watch(d);
        desk.Watch(d);
        d.OnNewDocument();
        d.SetStopWhenSettled(stop);
        // A pre-block turns into a block at its first generation.
        d.SetCell(50, 50, 1);
        d.SetCell(51, 50, 1);
        d.SetCell(50, 51, 1);
        d.SetTick(0);
        desk.At(30, [&] { d.OnStop(); });

        d.OnGo();

        EXPECT_EQ(shown.settled, (std::vector<std::pair<int32_t, int>>{{1, 1}}));
        EXPECT_EQ(d.GetTick(), stop ? 2 : 30);  // settled when tick 2 repeated tick 1
    }
}

TEST_F(Watching, SettlingIsWatchedOnlyDuringRunsAndAfreshAfterEveryEdit) {
    doc.SetBoard(BoardWith({{10, 50}, {11, 50}, {12, 50}}));  // a blinker
    doc.OnSingleStep();
    doc.OnSingleStep();
    doc.OnSingleStep();
    EXPECT_TRUE(reports.settled.empty());  // single steps are not watched

    // An edit between generations of a run: the board that follows is a new
    // start, not a repeat of what came before.
    desktop.At(1, [&] {
        doc.SetCell(100, 100, 1);  // a lone cell, gone at the next generation
        doc.SetTick(0);
        doc.ShowTicks();
    });
    desktop.At(20, [&] { doc.OnStop(); });
    doc.OnGo();
    ASSERT_EQ(reports.settled.size(), 1u);
    EXPECT_EQ(reports.settled[0].second, 2);
    EXPECT_GE(reports.settled[0].first, 1);  // counted from the edit on
}

TEST(PopulationHistory, RecordsRunsStartsOverWhenTheTickGoesBackAndStaysBounded) {
    PopulationHistory h;
    h.Record(0, 10);
    h.Record(1, 12);
    h.Record(1, 13);  // an edit between generations: the same tick, a new figure
    h.Record(1000, 40);  // a jump ahead: a gap
    ASSERT_EQ(h.Buckets().size(), 3u);
    EXPECT_EQ(h.Buckets()[1].last, 13);
    EXPECT_EQ(h.Buckets()[2].firstTick, 1000);
    EXPECT_EQ(h.Max(), 40);

    h.Record(0, 5);  // a new board
    ASSERT_EQ(h.Buckets().size(), 1u);
    EXPECT_EQ(h.Max(), 5);

    // A million generations: a bounded record that still holds the extremes.
    for (int32_t t = 1; t <= 1'000'000; ++t) h.Record(t, t == 777'777 ? 60'000 : (t == 333'333 ? 0 : 100 + t % 7));
    EXPECT_LE(h.Buckets().size(), static_cast<std::size_t>(PopulationHistory::kMaxBuckets));
    EXPECT_GE(h.Buckets().size(), static_cast<std::size_t>(PopulationHistory::kMaxBuckets / 2));
    EXPECT_EQ(h.Max(), 60'000);
    int lowest = 60'000, highest = 0;
    int32_t previous = -1;
    for (const auto& b : h.Buckets()) {
        lowest = std::min(lowest, b.min);
        highest = std::max(highest, b.max);
        EXPECT_GT(b.firstTick, previous);
        EXPECT_LE(b.firstTick, b.lastTick);
        previous = b.lastTick;
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 60'000);
    EXPECT_EQ(h.Buckets().back().lastTick, 1'000'000);
    EXPECT_EQ(h.Buckets().back().last, 100 + 1'000'000 % 7);
}

// A long run widens the buckets; the next record starts with one tick a
// bucket again, whether cleared or started over by an earlier tick.
TEST(PopulationHistory, ARecordStartedAfterALongRunKeepsEveryTick) {
    for (const bool cleared : {true, false}) {
        SCOPED_TRACE(cleared ? "Clear" : "an earlier tick");
        PopulationHistory h;
        for (int32_t t = 0; t <= 100'000; ++t) h.Record(t, 100 + t % 5);
        ASSERT_GT(h.TicksPerBucket(), 1);
        if (cleared) {
            h.Clear();
            EXPECT_TRUE(h.Empty());
            EXPECT_EQ(h.Max(), 0);
        }
        for (int32_t t = 0; t < 1000; ++t) h.Record(t, t);
        EXPECT_EQ(h.TicksPerBucket(), 1);
        ASSERT_EQ(h.Buckets().size(), 1000u);
        EXPECT_EQ(h.Buckets()[999].firstTick, 999);
        EXPECT_EQ(h.Buckets()[999].min, 999);
        EXPECT_EQ(h.Max(), 999);
    }
}

}  // namespace
