#include "document/GLDoc.h"
#include "engine/support/Boards.h"
#include "support/DocumentSetUp.h"
#include "support/RecordedReports.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

class Buffers : public NewDocumentTest {};

TEST_F(Buffers, NewDocumentStartsEmptyAndUndoKeepsItEmpty) {
    EXPECT_TRUE(SameBoard(doc.Board(), LifeField()));
    EXPECT_TRUE(SameBoard(doc.UndoBoard(), LifeField()));
    EXPECT_TRUE(SameBoard(doc.SpareBoard(), LifeField()));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.HasDescription());
    EXPECT_EQ(doc.GetTitle(), "Untitled");

    doc.OnUndo();

    EXPECT_TRUE(SameBoard(doc.Board(), LifeField()));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(reports.updates, 1);
    EXPECT_EQ(reports.ticks, 0);
}

TEST_F(Buffers, CopyToSpareEditSwapSpareThenUndo) {
    const LifeField copied = Glider(10, 10, 12);
    StartFrom(doc, reports, copied);

    doc.OnCopyToSpare();
    // Copy to Spare is silent: no redraw, no status, no modified flag.
    EXPECT_TRUE(SameBoard(doc.SpareBoard(), copied));
    EXPECT_EQ(reports.updates + reports.refreshes, 0);
    EXPECT_FALSE(doc.IsModified());

    doc.SetCell(100, 100, 1);
    doc.SetTick(0);
    const LifeField edited = doc.Board();

    doc.OnSwapSpare();
    EXPECT_TRUE(SameBoard(doc.Board(), copied));
    EXPECT_TRUE(SameBoard(doc.SpareBoard(), edited));
    EXPECT_TRUE(SameBoard(doc.UndoBoard(), edited));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(reports.updates, 1);
    EXPECT_EQ(reports.ticks, 12);

    doc.OnUndo();
    EXPECT_TRUE(SameBoard(doc.Board(), edited));
    EXPECT_TRUE(SameBoard(doc.SpareBoard(), edited));
    EXPECT_TRUE(SameBoard(doc.UndoBoard(), copied));
}

TEST_F(Buffers, SwapSpareWithAnUnusedSpareEmptiesTheBoard) {
    doc.SetBoard(Glider(10, 10, 33));
    doc.OnSwapSpare();
    EXPECT_TRUE(SameBoard(doc.Board(), LifeField()));
    EXPECT_TRUE(SameBoard(doc.SpareBoard(), Glider(10, 10, 33)));
}

// A board put whole is the document's board in every respect: counted,
// shown, watched afresh and set anew; the undo board stays.
TEST_F(Buffers, ABoardPutWholeIsCountedShownAndWatchedAfresh) {
    doc.SetBoard(BoardWith({{10, 50}, {11, 50}, {12, 50}}));  // a blinker
    desktop.At(5, [&] { doc.OnStop(); });
    doc.OnGo();
    ASSERT_TRUE(doc.Settled().has_value());
    const LifeField undo = doc.UndoBoard();
    const uint32_t sets = doc.BoardsSet();
    doc.SetModifiedFlag(false);
    reports.Forget();

    doc.SetBoard(Glider(40, 40, 12));

    EXPECT_TRUE(SameBoard(doc.Board(), Glider(40, 40, 12)));
    EXPECT_EQ(doc.Population(), 5);
    EXPECT_FALSE(doc.Settled().has_value());
    EXPECT_EQ(doc.BoardsSet(), sets + 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(reports.updates, 1);
    EXPECT_EQ(reports.ticks, 12);
    EXPECT_TRUE(SameBoard(doc.UndoBoard(), undo));
}

TEST_F(Buffers, ClearFieldForgetsTheFileReadButKeepsTitleAndSavePath) {
    std::istringstream file("#Life 1.05\r\n#D A glider\r\n0 0\r\n");
    doc.Serialize(file, "/patterns/glider.lif");
    StartFrom(doc, reports, Glider(10, 10, 5));
    doc.SetPathName("/saved/mine.lif");
    ASSERT_EQ(doc.Description(), " A glider\r\n");
    ASSERT_EQ(doc.FilePath(), "/patterns/glider.lif");
    ASSERT_EQ(doc.FileName(), "glider.lif");

    doc.OnClearField();

    EXPECT_TRUE(SameBoard(doc.Board(), LifeField()));
    EXPECT_TRUE(SameBoard(doc.UndoBoard(), Glider(10, 10, 5)));
    EXPECT_EQ(reports.descriptionCloses, 1);
    EXPECT_EQ(doc.Description(), "");
    EXPECT_EQ(doc.FilePath(), "");
    EXPECT_EQ(doc.FileName(), "");
    EXPECT_EQ(doc.GetPathName(), "/saved/mine.lif");
    EXPECT_EQ(doc.GetTitle(), "mine.lif");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(reports.updates, 1);
    EXPECT_EQ(reports.ticks, 0);

    // Nothing left to show or to launch.
    doc.ShowDescription();
    doc.LaunchCompanion();
    EXPECT_TRUE(reports.descriptionOpens.empty());
    EXPECT_TRUE(desktop.companionStarts.empty());
}

// The fill takes one value of the 15-bit generator per cell, rows from the
// top and left to right within a row, and a cell is live exactly when its
// value lies below the density's threshold p * 32767 / 100. The generator
// is the one GLDoc documents: state = state * 214013 + 2531011, value =
// bits 16..30 of the state.
TEST_F(Buffers, RandomFillsLiveExactlyBelowTheThreshold) {
    uint32_t seed = 1;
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
        const int threshold = percent * 32767 / 100;
        int expected = 0, wrong = 0;
        for (int i = 0; i < Dish{}.width * Dish{}.height; ++i) {
            const int x = 1 + i % Dish{}.width, y = 1 + i / Dish{}.width;
            const int live = r[i] < threshold ? 1 : 0;
            expected += live;
            wrong += doc.GetCell(x, y) != live;
        }
        thresholdsMet += std::count(r.begin(), r.end(), threshold) > 0;
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(CountLive(doc.Board()), expected);
        if (percent == 100) {
            EXPECT_EQ(CountLive(doc.Board()),
                      Dish{}.width * Dish{}.height - std::count(r.begin(), r.end(), 32767));
        }
    }
    EXPECT_GT(thresholdsMet, 1);
}

TEST_F(Buffers, RandomFillsHaveTheirDensityAndLeaveTheBorderDead) {
    for (int percent = 10; percent <= 100; percent += 10) {
        SCOPED_TRACE(percent);
        doc.SetTick(7);
        const LifeField before = doc.Board();
        doc.SetModifiedFlag(false);
        const int updates = reports.updates;

        doc.RandomFill(percent);

        const int live = CountLive(doc.Board());
        if (percent == 100) {
            EXPECT_GE(live, 59990);
        } else {
            // 600 cells per percent; the tolerance is several standard deviations.
            EXPECT_NEAR(live, 600 * percent, 700);
        }
        EXPECT_TRUE(BorderDead(doc.Board()));
        EXPECT_EQ(doc.GetTick(), 0);
        EXPECT_TRUE(SameBoard(doc.UndoBoard(), before));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(reports.updates, updates + 1);
        EXPECT_EQ(reports.ticks, 0);
    }
}

TEST_F(Buffers, AgarIsAStillLifeOfBlocks) {
    doc.RandomFill(50);
    doc.SetTick(9);
    const LifeField before = doc.Board();

    doc.OnAgar();

    EXPECT_EQ(CountLive(doc.Board()), 26400);
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}, {298, 196}, {299, 196}, {298, 197},
                        {299, 197}})
        EXPECT_EQ(doc.GetCell(x, y), 1) << x << ", " << y;
    for (auto [x, y] : {std::pair{3, 1}, {1, 3}, {3, 3}, {300, 1}, {300, 197}, {1, 198}, {299, 200}})
        EXPECT_EQ(doc.GetCell(x, y), 0) << x << ", " << y;
    EXPECT_TRUE(BorderDead(doc.Board()));
    EXPECT_EQ(doc.GetTick(), 0);
    EXPECT_TRUE(SameBoard(doc.UndoBoard(), before));
    EXPECT_TRUE(doc.IsModified());

    const LifeField agar = doc.Board();
    reports.painted.clear();
    doc.Evolve();
    EXPECT_TRUE(reports.painted.empty());
    EXPECT_EQ(doc.GetTick(), 1);
    doc.SetTick(0);
    EXPECT_TRUE(SameBoard(doc.Board(), agar));
}

}  // namespace
