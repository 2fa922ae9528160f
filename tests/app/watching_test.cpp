// Watching the board in the running program: the population pane, the
// message of a run that settled, Stop When Settled, the population plot.

#include "support/AppHarness.h"

#include "app/StatusPane.h"
#include "view/PopulationPlot.h"

#include <QDockWidget>
#include <QElapsedTimer>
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
    EXPECT_EQ(PopulationPane(), QStringLiteral("%1 cells").arg(LiveCells(Doc().Board())));
    // A drag with the mouse, then the program goes idle.
    View().Editor().OnLButtonDown({20, 20});
    for (int x = 21; x <= 30; ++x) View().Editor().OnMouseMove({x, 20}, true, false);
    Frame().OnIdle();
    EXPECT_EQ(PopulationPane(), QStringLiteral("%1 cells").arg(LiveCells(Doc().Board())));

    QString duringRun;
    RunGo(5, [&] {
        duringRun = PopulationPane();
        EXPECT_EQ(duringRun, QStringLiteral("%1 cells").arg(LiveCells(Doc().Board())));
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
    GLApp again(ProgramOptions());
    ASSERT_TRUE(again.InitInstance());
    EXPECT_TRUE(again.Doc().StopsWhenSettled());
    EXPECT_TRUE(again.Frame().Action(ID_EVOLVE_STOP_WHEN_SETTLED)->isChecked());
}

TEST_F(WatchingTest, ThePlotShowsAndHidesWithItsCheckMarkAndFollowsARun) {
    // A window of a laptop's height.
    Frame().setWindowState(Qt::WindowNoState);
    Frame().resize(900, 560);
    QCoreApplication::processEvents();
    QDockWidget* dock = Frame().PlotDock();
    EXPECT_TRUE(dock->isHidden());
    EXPECT_FALSE(Checked(ID_VIEW_POPULATION_PLOT));
    Act(ID_VIEW_POPULATION_PLOT)->trigger();
    EXPECT_FALSE(dock->isHidden());
    EXPECT_TRUE(Checked(ID_VIEW_POPULATION_PLOT));
    // At first the dock takes no more than a quarter of the window.
    QCoreApplication::processEvents();
    EXPECT_LE(dock->height(), Frame().height() / 4);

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

// Notes the history's last tick at each of the plot's paint events.
class PlotPaints : public QObject {
public:
    PlotPaints(QWidget& plot, const PopulationHistory& history) : m_history(history) { plot.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) lastTicks.push_back(m_history.Empty() ? -1 : m_history.Buckets().back().lastTick);
        return false;
    }
    std::vector<int32_t> lastTicks;

private:
    const PopulationHistory& m_history;
};

TEST_F(WatchingTest, ThePlotIsRepaintedDuringARunAtMostTenTimesASecondAndAfterAJump) {
    Act(ID_VIEW_POPULATION_PLOT)->trigger();
    QTest::qWait(PopulationPlot::kRepaintMs + 50);  // shown and painted
    Frame().OnCommand(ID_RANDOM_30);
    PlotPaints paints(*Frame().PlotDock()->widget(), Frame().History());

    // A run of a few repaint times, stopped from inside it.
    int32_t during = 0;
    std::size_t paintedDuring = 0;
    QTimer::singleShot(3 * PopulationPlot::kRepaintMs + 50, [&] {
        during = Doc().GetTick();
        paintedDuring = paints.lastTicks.size();
        ClickToolbar(ID_EVOLVE_STOP);
    });
    QElapsedTimer clock;
    clock.start();
    Frame().OnCommand(ID_EVOLVE_GO);
    const qint64 elapsed = clock.elapsed();
    ASSERT_GE(paintedDuring, 2u) << "not repainted during the run";
    EXPECT_GT(paints.lastTicks.front(), 0);
    EXPECT_LE(paints.lastTicks.front(), during);
    EXPECT_LE(paintedDuring, static_cast<std::size_t>(elapsed / PopulationPlot::kRepaintMs + 2));

    // A jump: the plot shows its last board.
    QTest::qWait(PopulationPlot::kRepaintMs + 50);
    const std::size_t before = paints.lastTicks.size();
    const int32_t from = Doc().GetTick();
    Doc().OnJumpAhead(1000, {});
    QTest::qWait(PopulationPlot::kRepaintMs + 50);
    ASSERT_GT(paints.lastTicks.size(), before) << "never painted after the jump";
    EXPECT_EQ(paints.lastTicks.back(), from + 1000);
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

// The cleared board shown while a file is read is no part of its plot.
TEST_F(WatchingTest, AnOpenedFilesPlotStartsWithTheBoardAsRead) {
    const QString path = Path(QStringLiteral("block.cells"));
    WriteAll(path, "OO\nOO\n");
    ASSERT_TRUE(App().OpenDocumentFile(path));
    Frame().OnIdle();
    const auto& history = Frame().History();
    ASSERT_EQ(history.Buckets().size(), 1u);
    EXPECT_EQ(history.Buckets()[0].min, 4);
    EXPECT_EQ(history.Buckets()[0].max, 4);
}

TEST_F(WatchingTest, AProgramEndsWithThePlotStillShown) {
    auto other = std::make_unique<GLApp>(ProgramOptions(QStringLiteral("other.ini")));
    ASSERT_TRUE(other->InitInstance());
    other->Frame().OnCommand(ID_VIEW_POPULATION_PLOT);
    QCoreApplication::processEvents();
    ASSERT_TRUE(other->Frame().PlotDock()->isVisible());
    other.reset();  // the window and its dock go together, cleanly
    EXPECT_FALSE(other);
}

}  // namespace
