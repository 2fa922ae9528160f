// Watching the board in the running program: the population pane, the
// message of a run that settled, Stop When Settled, the population plot.

#include "support/AppHarness.h"

#include "app/StatusPane.h"
#include "view/PopulationPlot.h"

#include <QDockWidget>
#include <QStatusBar>

#include <algorithm>
#include <memory>

namespace {

class WatchingTest : public AppTest {
protected:
    QString PopulationPane() { return Frame().PopulationPane()->Text().trimmed(); }
    bool Checked(int id) { return Act(id)->isChecked(); }
};

TEST_F(WatchingTest, ThePopulationPaneFollowsEditsAndGenerationsWithoutMoving) {
    EXPECT_EQ(PopulationPane(), QStringLiteral("0 cells"));
    const QFontMetrics fm = Frame().PopulationPane()->fontMetrics();
    const int width = Frame().PopulationPane()->width();
    EXPECT_GE(width, fm.horizontalAdvance(QStringLiteral("60000 cells")));
    EXPECT_GE(width, fm.horizontalAdvance(QStringLiteral("60000 cells, period 1000")));

    Frame().OnCommand(ID_RANDOM_50);
    EXPECT_EQ(PopulationPane(), QStringLiteral("%1 cells").arg(LiveCells(Doc().m_current)));
    // A drag with the mouse, then the program goes idle.
    View().Editor().OnLButtonDown({20, 20});
    for (int x = 21; x <= 30; ++x) View().Editor().OnMouseMove({x, 20}, true, false);
    Frame().OnIdle();
    EXPECT_EQ(PopulationPane(), QStringLiteral("%1 cells").arg(LiveCells(Doc().m_current)));

    QString duringRun;
    RunGo(5, [&] {
        duringRun = PopulationPane();
        EXPECT_EQ(duringRun, QStringLiteral("%1 cells").arg(LiveCells(Doc().m_current)));
        EXPECT_EQ(Frame().PopulationPane()->width(), width);
        ClickToolbar(ID_EVOLVE_STOP);
    });
    EXPECT_FALSE(duringRun.isEmpty());
}

TEST_F(WatchingTest, ASettledRunIsToldAndStopsWhenAskedWhichTheSettingsKeep) {
    EXPECT_FALSE(Checked(ID_EVOLVE_STOP_WHEN_SETTLED));  // off at first
    Act(ID_EVOLVE_STOP_WHEN_SETTLED)->trigger();
    EXPECT_TRUE(Checked(ID_EVOLVE_STOP_WHEN_SETTLED));
    EXPECT_TRUE(Doc().StopsWhenSettled());

    // A blinker settles at once: the run stops by itself and says so.
    for (int x = 149; x <= 151; ++x) Doc().SetCell(x, 100, 1);
    Doc().ShowTicks();
    Frame().OnCommand(ID_EVOLVE_GO);
    EXPECT_EQ(Doc().GetEvolveState(), kEvolveStopped);
    EXPECT_EQ(Doc().GetTick(), 2);
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QStringLiteral("Settled at tick 0, period 2"));
    // The population pane keeps the period in view when the message pane
    // shows a menu item's prompt, until the board is edited.
    EXPECT_EQ(PopulationPane(), QStringLiteral("3 cells, period 2"));
    Act(ID_FILE_OPEN)->showStatusText(&Frame());
    EXPECT_EQ(Frame().statusBar()->currentMessage(), Act(ID_FILE_OPEN)->statusTip());
    Frame().OnIdle();
    EXPECT_EQ(PopulationPane(), QStringLiteral("3 cells, period 2"));
    View().Editor().OnLButtonDown({20, 20});
    Frame().OnIdle();
    EXPECT_EQ(PopulationPane(), QStringLiteral("4 cells"));

    // The choice outlives the program.
    GLApp again(Path(QStringLiteral("settings.ini")));
    ASSERT_TRUE(again.InitInstance());
    EXPECT_TRUE(again.Doc().StopsWhenSettled());
    EXPECT_TRUE(again.Frame().Action(ID_EVOLVE_STOP_WHEN_SETTLED)->isChecked());
}

TEST_F(WatchingTest, ThePlotShowsAndHidesWithItsCheckMarkAndFollowsARun) {
    QDockWidget* dock = Frame().PlotDock();
    EXPECT_TRUE(dock->isHidden());
    EXPECT_FALSE(Checked(ID_VIEW_POPULATION_PLOT));
    Act(ID_VIEW_POPULATION_PLOT)->trigger();
    EXPECT_FALSE(dock->isHidden());
    EXPECT_TRUE(Checked(ID_VIEW_POPULATION_PLOT));

    Frame().OnCommand(ID_RANDOM_30);
    RunGo(50, [&] { ClickToolbar(ID_EVOLVE_STOP); });
    const auto& buckets = Frame().History().Buckets();
    ASSERT_FALSE(buckets.empty());
    EXPECT_EQ(buckets.front().firstTick, 0);  // since the fill
    EXPECT_EQ(buckets.back().lastTick, Doc().GetTick());
    EXPECT_EQ(buckets.back().last, Doc().Population());
    // It draws the run: curve pixels in the plot.
    QCoreApplication::processEvents();
    const QImage shown = dock->widget()->grab().toImage();
    int curve = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) curve += qGreen(shown.pixel(x, y)) > 120 && qRed(shown.pixel(x, y)) < 100;
    EXPECT_GT(curve, 20);

    dock->close();  // its own close box
    EXPECT_FALSE(Checked(ID_VIEW_POPULATION_PLOT));
}

TEST_F(WatchingTest, ThePlotStartsAgainWithEveryNewBoardButNotWithEdits) {
    const auto& history = Frame().History();
    Frame().OnCommand(ID_RANDOM_50);
    const int dense = Doc().Population();
    // Set anew at the same tick 0: nothing of the dense board stays.
    for (int id : {ID_RANDOM_10, ID_EDIT_AGAR, ID_RANDOM_10}) {
        Frame().OnCommand(id);
        ASSERT_EQ(history.Buckets().size(), 1u);
        EXPECT_EQ(history.Buckets()[0].min, Doc().Population());
        EXPECT_EQ(history.Max(), Doc().Population());
        EXPECT_LT(history.Max(), id == ID_EDIT_AGAR ? 30000 : dense);
    }
    // An edit at the same tick is part of the same board's history.
    const int before = Doc().Population();
    View().Editor().OnLButtonDown({5, 5});
    Frame().OnIdle();
    ASSERT_EQ(history.Buckets().size(), 1u);
    EXPECT_EQ(history.Buckets()[0].min, std::min(before, Doc().Population()));
    EXPECT_EQ(history.Buckets()[0].max, std::max(before, Doc().Population()));
}

TEST_F(WatchingTest, AProgramEndsWithThePlotStillShown) {
    auto other = std::make_unique<GLApp>(Path(QStringLiteral("other.ini")));
    ASSERT_TRUE(other->InitInstance());
    other->Frame().OnCommand(ID_VIEW_POPULATION_PLOT);
    QCoreApplication::processEvents();
    ASSERT_TRUE(other->Frame().PlotDock()->isVisible());
    other.reset();  // the window and its dock go together, cleanly
    EXPECT_FALSE(other);
}

TEST(AxisMarks, RoundStepsWithinTheRange) {
    struct Case {
        double lo, hi;
        int count;
        std::vector<double> marks;
    };
    const Case cases[] = {
        {0, 10, 5, {0, 2, 4, 6, 8, 10}},
        {0, 100, 5, {0, 20, 40, 60, 80, 100}},
        {0, 60000, 5, {0, 10000, 20000, 30000, 40000, 50000, 60000}},
        {0, 1, 2, {0, 0.5, 1}},
        {1103, 2000, 4, {1200, 1400, 1600, 1800, 2000}},
        {5, 5, 3, {5}},
    };
    for (const Case& c : cases) EXPECT_EQ(AxisMarks(c.lo, c.hi, c.count), c.marks) << c.lo << ".." << c.hi;
}

}  // namespace
