/*
 * Tests GLDoc's three boards, current, undo and spare, and the commands that fill, clear, copy and
 * swap them. Each test starts from a fixture that attaches a ScriptedHost, opens a new document
 * and fixes the random seed. It then issues commands and compares boards with SameBoard, while
 * reading back what the host was told: views updated, status refreshed and the tick last reported.
 * Undo here behaves as an exchange of the current and undo boards, so a second undo redoes.
 */
#include "life/GLDoc.h"
#include "support/Boards.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class Buffers : public ::testing::Test {
protected:
    // Watch comes before OnNewDocument so the host sees the document from its first command; the
    // fixed seed makes each random fill the same on every run.
    void SetUp() override {
        host.Watch(doc);
        doc.OnNewDocument();
        doc.SeedRandom(20240601);
    }

    ScriptedHost host;
    GLDoc doc{host};
};

// Undo on a fresh document exchanges two empty boards, yet it still marks the document modified,
// updates the views once and reports tick 0.
TEST_F(Buffers, NewDocumentStartsEmptyAndUndoKeepsItEmpty) {
    EXPECT_TRUE(SameBoard(doc.m_current, LifeField()));
    EXPECT_TRUE(SameBoard(doc.m_undo, LifeField()));
    EXPECT_TRUE(SameBoard(doc.m_spare, LifeField()));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.HasDescription());
    EXPECT_EQ(doc.GetTitle(), "Untitled");

    doc.OnUndo();

    EXPECT_TRUE(SameBoard(doc.m_current, LifeField()));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(host.updates, 1);
    EXPECT_EQ(host.ticks, 0);
}

TEST_F(Buffers, CopyToSpareEditSwapSpareThenUndo) {
    // The glider carries tick 12 so the swap below can be seen to bring that tick back to the
    // host.
    const LifeField copied = Glider(10, 10, 12);
    doc.m_current = copied;

    doc.OnCopyToSpare();
    // Copy to Spare is silent: no redraw, no status, no modified flag.
    EXPECT_TRUE(SameBoard(doc.m_spare, copied));
    EXPECT_EQ(host.updates + host.refreshes, 0);
    EXPECT_FALSE(doc.IsModified());

    // The edit goes to the current board at tick 0, so after the swap the spare holds this edited
    // board and the host gets 12, the tick stored with the copy.
    doc.SetCell(100, 100, 1);
    doc.SetTick(0);
    const LifeField edited = doc.m_current;

    doc.OnSwapSpare();
    EXPECT_TRUE(SameBoard(doc.m_current, copied));
    EXPECT_TRUE(SameBoard(doc.m_spare, edited));
    EXPECT_TRUE(SameBoard(doc.m_undo, edited));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(host.updates, 1);
    EXPECT_EQ(host.ticks, 12);

    // Undo exchanges current and undo: the edited board returns, the board that came from the
    // spare moves into the undo buffer, and the spare stays as it was.
    doc.OnUndo();
    EXPECT_TRUE(SameBoard(doc.m_current, edited));
    EXPECT_TRUE(SameBoard(doc.m_spare, edited));
    EXPECT_TRUE(SameBoard(doc.m_undo, copied));
}

// A spare never filled compares equal to an empty LifeField, so swapping with it empties the
// current board and parks the glider in the spare.
TEST_F(Buffers, SwapSpareWithAnUnusedSpareEmptiesTheBoard) {
    doc.m_current = Glider(10, 10, 33);
    doc.OnSwapSpare();
    EXPECT_TRUE(SameBoard(doc.m_current, LifeField()));
    EXPECT_TRUE(SameBoard(doc.m_spare, Glider(10, 10, 33)));
}

// Clearing empties the board and drops the description and the pattern file it was read from, but
// the document's own path and title stay; undo keeps the glider and the document ends up
// unmodified.
TEST_F(Buffers, ClearFieldForgetsTheFileReadButKeepsTitleAndSavePath) {
    doc.m_current = Glider(10, 10, 5);
    doc.m_description = " A glider\r\n";
    doc.m_filePath = "/patterns/glider.lif";
    doc.m_fileName = "glider.lif";
    doc.SetPathName("/saved/mine.lif");

    doc.OnClearField();

    EXPECT_TRUE(SameBoard(doc.m_current, LifeField()));
    EXPECT_TRUE(SameBoard(doc.m_undo, Glider(10, 10, 5)));
    EXPECT_EQ(host.descriptionCloses, 1);
    EXPECT_EQ(doc.m_description, "");
    EXPECT_EQ(doc.m_filePath, "");
    EXPECT_EQ(doc.m_fileName, "");
    EXPECT_EQ(doc.GetPathName(), "/saved/mine.lif");
    EXPECT_EQ(doc.GetTitle(), "mine.lif");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(host.updates, 1);
    EXPECT_EQ(host.ticks, 0);

    // Nothing left to show or to launch.
    doc.ShowDescription();
    doc.LaunchCompanion();
    EXPECT_TRUE(host.descriptionOpens.empty());
    EXPECT_TRUE(host.companionStarts.empty());
}

// The fill takes one value of the 15-bit generator per cell, rows from the
// top and left to right within a row, and a cell is live exactly when its
// value lies below the density's threshold p * 32767 / 100. The generator
// is the one GLDoc documents: state = state * 214013 + 2531011, value =
// bits 16..30 of the state.
TEST_F(Buffers, RandomFillsLiveExactlyBelowTheThreshold) {
    uint32_t seed = 1;
    // Replays the generator described above for one value per cell of a default Dish, in the order
    // the fill consumes them, so r[i] is the draw for cell i.
    const auto values = [](uint32_t state) {
        std::vector<int> v;
        for (int i = 0; i < Dish{}.width * Dish{}.height; ++i) {
            state = state * 214013u + 2531011u;
            v.push_back(static_cast<int>((state >> 16) & 0x7FFF));
        }
        return v;
    };
    // A seed whose fill meets the largest value, which a full fill must leave dead.
    std::vector<int> r = values(seed);
    while (std::count(r.begin(), r.end(), 32767) == 0) r = values(++seed);
    int thresholdsMet = 0;  // fills where a value equals the threshold, the case that tells < from <=
    for (int percent = 10; percent <= 100; percent += 10) {
        SCOPED_TRACE(percent);
        doc.SeedRandom(seed);
        doc.RandomFill(percent);
        // Integer arithmetic: 50 gives 1638350 / 100 = 16383, and 100 gives exactly 32767.
        const int threshold = percent * 32767 / 100;
        int expected = 0, wrong = 0;
        for (int i = 0; i < Dish{}.width * Dish{}.height; ++i) {
            // Draw i lands in row y and column x counted from 1, so i = 0 is (1, 1) and i = width
            // is (1, 2); row and column 0 are the border.
            const int x = 1 + i % Dish{}.width, y = 1 + i / Dish{}.width;
            const int live = r[i] < threshold ? 1 : 0;
            expected += live;
            wrong += doc.GetCell(x, y) != live;
        }
        thresholdsMet += std::count(r.begin(), r.end(), threshold) > 0;
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(CountLive(doc.m_current), expected);
        if (percent == 100) {
            EXPECT_EQ(CountLive(doc.m_current),
                      Dish{}.width * Dish{}.height - std::count(r.begin(), r.end(), 32767));
        }
    }
    // A threshold met in two or more fills makes an off-by-one in the comparison show up as a
    // wrong cell.
    EXPECT_GT(thresholdsMet, 1);
}

TEST_F(Buffers, RandomFillsHaveTheirDensityAndLeaveTheBorderDead) {
    struct Case {
        void (GLDoc::*command)();
        int percent;
    };
    const Case cases[] = {
        {&GLDoc::OnRandom10, 10}, {&GLDoc::OnRandom20, 20}, {&GLDoc::OnRandom30, 30},
        {&GLDoc::OnRandom40, 40}, {&GLDoc::OnRandom50, 50}, {&GLDoc::OnRandom60, 60},
        {&GLDoc::OnRandom70, 70}, {&GLDoc::OnRandom80, 80}, {&GLDoc::OnRandom90, 90},
        {&GLDoc::OnRandom100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // A nonzero tick and a cleared modified flag let the checks below see that the fill resets
        // the tick to 0 and marks the document modified.
        doc.SetTick(7);
        const LifeField before = doc.m_current;
        doc.SetModifiedFlag(false);
        const int updates = host.updates;

        (doc.*c.command)();

        const int live = CountLive(doc.m_current);
        if (c.percent == 100) {
            // At 100 percent only cells drawing 32767 stay dead, so at most ten of the 60000 cells
            // may be dead here.
            EXPECT_GE(live, 59990);
        } else {
            // 600 cells per percent; the tolerance is several standard deviations.
            EXPECT_NEAR(live, 600 * c.percent, 700);
        }
        EXPECT_TRUE(BorderDead(doc.m_current));
        EXPECT_EQ(doc.GetTick(), 0);
        EXPECT_TRUE(SameBoard(doc.m_undo, before));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(host.updates, updates + 1);
        EXPECT_EQ(host.ticks, 0);
    }
}

// Agar lays 2 by 2 blocks with one dead cell between them, each block a still life, so an Evolve
// paints nothing.
TEST_F(Buffers, AgarIsAStillLifeOfBlocks) {
    doc.OnRandom50();
    doc.SetTick(9);
    const LifeField before = doc.m_current;

    doc.OnAgar();

    // Blocks start at x = 1, 4, ..., 298 and y = 1, 4, ..., 196: 100 columns times 66 rows of
    // blocks times 4 cells gives 26400.
    EXPECT_EQ(CountLive(doc.m_current), 26400);
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}, {298, 196}, {299, 196}, {298, 197},
                        {299, 197}})
        EXPECT_EQ(doc.GetCell(x, y), 1) << x << ", " << y;
    for (auto [x, y] : {std::pair{3, 1}, {1, 3}, {3, 3}, {300, 1}, {300, 197}, {1, 198}, {299, 200}})
        EXPECT_EQ(doc.GetCell(x, y), 0) << x << ", " << y;
    EXPECT_TRUE(BorderDead(doc.m_current));
    EXPECT_EQ(doc.GetTick(), 0);
    EXPECT_TRUE(SameBoard(doc.m_undo, before));
    EXPECT_TRUE(doc.IsModified());

    const LifeField agar = doc.m_current;
    host.painted.clear();
    // The tick still advances by one even though no cell changes; resetting it to 0 lets SameBoard
    // compare both cells and tick with the agar as laid.
    doc.Evolve();
    EXPECT_TRUE(host.painted.empty());
    EXPECT_EQ(doc.GetTick(), 1);
    doc.SetTick(0);
    EXPECT_TRUE(SameBoard(doc.m_current, agar));
}

}  // namespace
