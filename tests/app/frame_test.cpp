// The main window at work: keys reach their commands (and do nothing while
// the board evolves), Go! and Stop with the ticks pane counting, command
// states on the actions, the status panes, the title, closing.

#include "app/StatusPane.h"
#include "app/StatusTexts.h"
#include "support/AppHarness.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

namespace {

// Fixture for the main window; SetUp activates the frame and waits a millisecond so the activation
// is processed before any test presses keys, which are expected to reach the frame.
class FrameTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Frame().activateWindow();
        QTest::qWait(1);
    }


    // Reads the text shown in the frame's ticks pane; tests compare it with FormatTicks of the
    // document's tick so the exact wording lives in one place.
    QString TicksPane() { return Frame().TicksPane()->Text(); }
};

TEST_F(FrameTest, KeysReachTheirCommands) {
    // Ctrl+N clears the board.
    Doc().RandomFill(50);
    // A 50 percent fill must leave live cells, otherwise the clearing below would prove nothing.
    ASSERT_GT(LiveCells(Doc().Board()), 0);
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(LiveCells(Doc().Board()), 0);

    // "+" zooms in whichever way it is typed; "-" zooms out.
    ASSERT_EQ(View().CellSize(), 4);
    // The plus sign is typed with Shift on the main keyboard, so the shortcut has to match the
    // produced text "+" rather than the bare key; each zoom step doubles or halves the cell size,
    // 4 to 8 here.
    Press(Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+"));
    EXPECT_EQ(View().CellSize(), 8);
    Press(Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    EXPECT_EQ(View().CellSize(), 4);
    // The keypad variants reach the same commands: 4 halves to 2, and the keypad plus doubles it
    // back to 4.
    Press(Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-"));
    EXPECT_EQ(View().CellSize(), 2);
    Press(Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    EXPECT_EQ(View().CellSize(), 4);

    // Ctrl+Z undoes the clearing.
    Doc().RandomFill(30);
    // The count after seeding is what undo must restore exactly, not merely some nonzero number.
    const int seeded = LiveCells(Doc().Board());
    Press(Qt::Key_N, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LiveCells(Doc().Board()), seeded);
}

// Each of the ten Random commands fills at 10 * (k + 1) percent, so ID_RANDOM_10 + 4 must fill at
// 50 percent; this relies on the ten ids being consecutive.
TEST_F(FrameTest, EachRandomCommandFillsAtItsOwnDensity) {
    for (int k = 0; k < 10; ++k) {
        const int percent = 10 * (k + 1);
        SCOPED_TRACE(percent);
        // Seeding with the same value before the command and before the direct RandomFill makes
        // both draw the same sequence, so equal live counts show the command used that percentage.
        Doc().SeedRandom(77);
        Frame().OnCommand(ID_RANDOM_10 + k);
        const int chosen = LiveCells(Doc().Board());
        Doc().SeedRandom(77);
        Doc().RandomFill(percent);
        EXPECT_EQ(chosen, LiveCells(Doc().Board()));
    }
}

TEST_F(FrameTest, EnterStartsGoOnlyWithoutModifiers) {
    for (Qt::KeyboardModifiers m : {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier}) {
        // Enter with Ctrl, Shift or Alt must leave the document stopped at tick 0.
        Press(Qt::Key_Return, m, QStringLiteral("\r"));
        EXPECT_EQ(Doc().GetEvolveState(), kEvolveStopped);
        EXPECT_EQ(Doc().GetTick(), 0);
    }
    bool ran = false;
    // The outer zero timer fires once the run processes events; the inner one samples the state 50
    // ms into the run and stops it, because the unmodified Enter below returns only after the run
    // has ended.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [&] {
            ran = Doc().GetEvolveState() == kEvolveRunning && Doc().GetTick() > 0;
            Doc().OnStop();
        });
    });
    Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_TRUE(ran);
    EXPECT_EQ(Doc().GetEvolveState(), kEvolveStopped);
}

TEST_F(FrameTest, SpaceRotatesOnlyInBrushEdit) {
    // Freehand: Rotate is disabled, the key does nothing.
    Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(View().Editor().GetEditMode(), kFreehand);

    // The preset switches the editor to Brush Edit and loads a 36 x 9 brush.
    Frame().OnCommand(ID_PRESET_LEFT_GLIDER_GUN);  // a 36 x 9 brush, Brush Edit
    ASSERT_EQ(View().Editor().GetEditMode(), kBrushEdit);
    ASSERT_EQ(View().Editor().GetBrush().width, 36);
    // Shift+Space must not rotate; only the plain key does.
    Press(Qt::Key_Space, Qt::ShiftModifier, QStringLiteral(" "));
    EXPECT_EQ(View().Editor().GetBrush().width, 36);
    Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Rotation swaps the sides: 36 x 9 becomes 9 x 36.
    EXPECT_EQ(View().Editor().GetBrush().width, 9);
    EXPECT_EQ(View().Editor().GetBrush().height, 36);
}

TEST_F(FrameTest, GoThenStopButtonCountsTicksInThePane) {
    Doc().RandomFill(50);
    QString paneDuringRun;
    int32_t tickDuringRun = 0;
    // The callback runs during the run once the tick has reached at least the given count, as the
    // check on tickDuringRun below expects.
    RunGo(20, [&] {
        // The pane follows every generation although the program never
        // went idle.
        paneDuringRun = TicksPane();
        tickDuringRun = Doc().GetTick();
        // Clicking the toolbar button is the path a user takes; the run must leave its loop after
        // the current generation.
        ClickToolbar(ID_EVOLVE_STOP);
    });
    EXPECT_EQ(Doc().GetEvolveState(), kEvolveStopped);
    EXPECT_GE(tickDuringRun, 20);
    EXPECT_EQ(paneDuringRun, FormatTicks(tickDuringRun));
    // The generation that was under way when Stop came is the last.
    EXPECT_EQ(Doc().GetTick(), tickDuringRun);
    EXPECT_EQ(TicksPane(), FormatTicks(Doc().GetTick()));
    // The pane text carries no trailing line feed.
    EXPECT_FALSE(TicksPane().endsWith(QLatin1Char('\n')));
}

TEST_F(FrameTest, KeysDoNothingDuringARunButMenusAndToolbarDo) {
    Doc().RandomFill(50);
    int cellSize = 0;
    int liveBefore = 0;
    int liveAfter = 0;
    int evolveAfterEnter = -1;
    RunGo(5, [&] {
        // Snapshot before the keys so that any edit or clear caused by them shows as a difference.
        liveBefore = LiveCells(Doc().Board());
        // Keys whose commands are enabled during a run, and keys of
        // commands that are not: none of them has any effect.
        Press(Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
        Press(Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
        Press(Qt::Key_N, Qt::ControlModifier);
        Press(Qt::Key_Z, Qt::ControlModifier);
        Press(Qt::Key_B, Qt::ControlModifier);
        Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // A depth of 1 means Enter started no second Go! loop inside the running one and Ctrl+B
        // started no benchmark.
        evolveAfterEnter = Doc().LoopDepth();
        cellSize = View().CellSize();
        liveAfter = LiveCells(Doc().Board());
        // The toolbar still works: zoom out, then stop.
        ClickToolbar(ID_VIEW_ZOOM_OUT);
        ClickToolbar(ID_EVOLVE_STOP);
    });
    // Zoom keys left the cell size at 4 during the run; the toolbar zoom out then halved it to 2.
    EXPECT_EQ(cellSize, 4);
    EXPECT_EQ(liveAfter, liveBefore);
    EXPECT_EQ(evolveAfterEnter, 1);  // no nested Go!, no benchmark
    EXPECT_EQ(View().CellSize(), 2);
    EXPECT_GE(Doc().GetTick(), 5);
    // Outside the run the keys work again.
    Press(Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    EXPECT_EQ(View().CellSize(), 4);
}

TEST_F(FrameTest, ActionsFollowTheEnablingRulesDuringAndAfterARun) {
    struct Expect {
        int id;
        bool enabledRunning;
        bool enabledStopped;
    };
    // Each entry gives a command and whether its action must be enabled during a run and after it.
    const Expect table[] = {
        {ID_EVOLVE_STOP, true, false},        {ID_EVOLVE_STEP, false, true},
        {ID_EDIT_UNDO, false, true},          {ID_EDIT_COPY_TO_SPARE, false, true},
        {ID_EDIT_SWAP_SPARE, false, true},    {ID_FILE_NEW, false, true},
        {ID_FILE_OPEN, false, true},          {ID_FILE_SAVE, false, true},
        {ID_FILE_SAVE_AS, false, true},       {ID_EVOLVE_GO, true, true},
        {ID_RANDOM_50, true, true},           {ID_VIEW_ZOOM_IN, true, true},
        {ID_APP_EXIT, true, true},            {ID_BRUSH_ROTATE, false, false},
        {ID_VIEW_DESCRIPTION, false, false},
    };
    Doc().RandomFill(50);
    std::vector<bool> running;
    bool goChecked = false;
    int32_t tickBeforeUndo = 0;
    int32_t tickAfterUndo = 0;
    RunGo(3, [&] {
        // States are recorded in table order so running[i] lines up with table[i], which the size
        // check below guards.
        for (const Expect& e : table) running.push_back(Act(e.id)->isEnabled());
        goChecked = Act(ID_EVOLVE_GO)->isChecked();
        // A disabled command does nothing, also when it is asked for
        // directly: Undo would put the board back to tick 0.
        tickBeforeUndo = Doc().GetTick();
        // Calling the handler directly bypasses the disabled action; the tick must stay where it
        // was.
        Frame().OnCommand(ID_EDIT_UNDO);
        tickAfterUndo = Doc().GetTick();
        Act(ID_EVOLVE_STOP)->trigger();
    });
    ASSERT_EQ(running.size(), std::size(table));
    for (size_t i = 0; i < std::size(table); ++i) {
        // The command id is printed in hex so a failing row can be found in the table.
        EXPECT_EQ(running[i], table[i].enabledRunning) << "running, command 0x" << std::hex << table[i].id;
        EXPECT_EQ(Act(table[i].id)->isEnabled(), table[i].enabledStopped)
            << "stopped, command 0x" << std::hex << table[i].id;
    }
    // Go! shows a check mark while running and loses it when stopped.
    EXPECT_TRUE(goChecked);
    EXPECT_FALSE(Act(ID_EVOLVE_GO)->isChecked());
    EXPECT_EQ(tickAfterUndo, tickBeforeUndo);

    // Check marks follow the view too, whichever way the command came.
    Frame().OnCommand(ID_VIEW_LARGE_CELLS);
    EXPECT_TRUE(Act(ID_VIEW_LARGE_CELLS)->isChecked());
    EXPECT_FALSE(Act(ID_VIEW_MEDIUM_CELLS)->isChecked());
    Act(ID_VIEW_GRID)->trigger();
    EXPECT_FALSE(View().GridShown());
    EXPECT_FALSE(Act(ID_VIEW_GRID)->isChecked());
}

TEST_F(FrameTest, EveryCommandHasItsHandlerAndACommandWithoutOneDoesNothing) {
    // Every listed command and every recent-file slot must have a registered handler.
    for (const CommandSpec& c : Commands()) EXPECT_TRUE(Frame().HasHandler(c.id)) << c.name;
    for (int i = 0; i < kRecentFileCount; ++i) EXPECT_TRUE(Frame().HasHandler(ID_FILE_MRU_FILE1 + i));

    // An id nobody handles: disabled, and asking for it does nothing.
    constexpr int kUnknown = 0x7FF0;
    EXPECT_FALSE(Frame().CommandState(kUnknown).enabled);
    Frame().OnCommand(kUnknown);
    int ran = 0;
    // Registering a handler is enough to enable the id.
    Frame().SetHandler(kUnknown, [&ran] { ++ran; });
    EXPECT_TRUE(Frame().CommandState(kUnknown).enabled);
    Frame().OnCommand(kUnknown);
    EXPECT_EQ(ran, 1);
    // Setting a handler again replaces it: a command has one handler.
    Frame().SetHandler(kUnknown, [&ran] { ran += 10; });
    Frame().OnCommand(kUnknown);
    // 11 rather than 12 shows the second handler replaced the first instead of running after it.
    EXPECT_EQ(ran, 11);
}

TEST_F(FrameTest, StatusBarPanesAndIndicators) {
    EXPECT_EQ(Frame().MessagePane()->text(), QStringLiteral("Ready"));
    EXPECT_TRUE(Frame().MessagePane()->isVisible());

    // Pointing at a toolbar button shows its prompt in the message pane;
    // leaving it brings "Ready" back.
    QWidget* go = Frame().ToolBar()->widgetForAction(Act(ID_EVOLVE_GO));
    // Entering the Go! toolbar button sets a temporary status message, which hides the permanent
    // message pane until it is cleared.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), go->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(go, &enter);
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QStringLiteral("Start continuous evolution"));
    EXPECT_FALSE(Frame().MessagePane()->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(go, &leave);
    // Leaving clears the temporary message and the "Ready" pane shows again.
    EXPECT_TRUE(Frame().statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(Frame().MessagePane()->isVisible());

    EXPECT_EQ(Frame().ModePane()->Text(), QStringLiteral("Freehand Edit"));
    const QFontMetrics fm = Frame().statusBar()->fontMetrics();
    // The mode pane is at least fourteen zeros wide and wide enough for every mode name, so
    // switching modes never truncates.
    EXPECT_GE(Frame().ModePane()->width(), fm.horizontalAdvance(QStringLiteral("00000000000000")));
    for (const char* mode : {"Freehand Edit", "Line Edit", "Define Brush", "Brush Edit"})
        EXPECT_GE(Frame().ModePane()->width(), fm.horizontalAdvance(QString::fromLatin1(mode)));
    EXPECT_GE(Frame().TicksPane()->width(), fm.horizontalAdvance(QStringLiteral("Tick 00000")));

    Frame().OnCommand(ID_MODE_LINE);
    EXPECT_EQ(Frame().ModePane()->Text(), QStringLiteral("Line Edit"));

    // Qt reports no lock-key state here: greyed, never lit wrongly.
    const char* const names[] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        // Without a lock-key reader the indicators show their names but stay disabled.
        EXPECT_EQ(Frame().IndicatorPane(i)->Text(), QString::fromLatin1(names[i]));
        EXPECT_FALSE(Frame().IndicatorPane(i)->isEnabled());
    }

    // The toolbar and the status bar switch with their check marks.
    Frame().OnCommand(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(Frame().statusBar()->isHidden());
    EXPECT_FALSE(Act(ID_VIEW_STATUS_BAR)->isChecked());
    Act(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_TRUE(Frame().ToolBar()->isHidden());
    EXPECT_FALSE(Act(ID_VIEW_TOOLBAR)->isChecked());
    Act(ID_VIEW_TOOLBAR)->trigger();
    // Switching both back restores both bars and both marks.
    Act(ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_FALSE(Frame().ToolBar()->isHidden());
    EXPECT_TRUE(Act(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(Act(ID_VIEW_STATUS_BAR)->isChecked());
}

TEST_F(FrameTest, SlowMotionStaysResponsiveDuringItsDelay) {
    // Each generation waits first, so stopping during the wait must end the run at tick 0.
    Doc().SetSlowSpeed(10);  // half a second before each generation
    Doc().RandomFill(50);
    int32_t tickAtStop = -1;
    // This timer fires during the first delay, before any generation has run.
    QTimer::singleShot(50, [&] {
        tickAtStop = Doc().GetTick();
        ClickToolbar(ID_EVOLVE_STOP);
    });
    // OnCommand returns only after the slow run has stopped, so the timer's check has happened by
    // then.
    Frame().OnCommand(ID_EVOLVE_SLOW);
    // Stop came during the first delay and ended the run before its generation.
    EXPECT_EQ(tickAtStop, 0);
    EXPECT_EQ(Doc().GetTick(), 0);
    EXPECT_EQ(Doc().GetEvolveState(), kEvolveStopped);
}

TEST_F(FrameTest, GreyedMenuItemsShowTheirPromptsToo) {
    struct Case {
        const char* menu;
        // A zero id selects the recent-file placeholder item instead of a command action.
        int id;  // 0: the recent-file placeholder
        const char* prompt;
    };
    const Case cases[] = {
        {"Ev&olve", ID_EVOLVE_STOP, "Stop evolution"},
        {"&Brush", ID_BRUSH_FLIP_HORIZ, "Mirror brush right-to-left"},
        {"&Brush", ID_BRUSH_RECALL, "Recall Brush from Memory"},
        {"&View", ID_VIEW_DESCRIPTION, "Show description from opened file (if any)"},
        {"&File", 0, "Open this document"},
        {"&File", ID_FILE_OPEN, "Open a life field from file"},  // enabled: Qt's own prompt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        QMenu* menu = nullptr;
        for (QAction* top : Frame().menuBar()->actions())
            if (top->text() == QString::fromLatin1(c.menu)) menu = top->menu();
        ASSERT_NE(menu, nullptr);
        // Only the File Open case is enabled; the others check that disabled items still show
        // their prompts.
        QAction* item = c.id ? Act(c.id) : Frame().RecentFilePlaceholder();
        ASSERT_EQ(item->isEnabled(), c.id == ID_FILE_OPEN);
        menu->popup(Frame().mapToGlobal(QPoint(20, 20)));
        // The menu must be on screen before the mouse moves, or actionGeometry would not match
        // where it is drawn.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseMove(menu, menu->actionGeometry(item).center());
        EXPECT_EQ(menu->activeAction(), item);
        EXPECT_EQ(Frame().statusBar()->currentMessage(), QString::fromLatin1(c.prompt));
        menu->hide();
        // Hiding the menu clears the prompt from the status bar.
        EXPECT_TRUE(Frame().statusBar()->currentMessage().isEmpty());
    }
}

TEST_F(FrameTest, TheTicksPaneHoldsSixDigitsFromTheStartAndGrowsOnlyPastThem) {
    const QFontMetrics fm = Frame().TicksPane()->fontMetrics();
    const int width = Frame().TicksPane()->width();
    // The pane starts wide enough for six digits, so the layout does not move while ticks grow up
    // to 999999.
    EXPECT_GE(width, fm.horizontalAdvance(QStringLiteral("999999 ticks")));
    const int modeLeft = Frame().ModePane()->x();
    for (int32_t tick : {0, 9, 10'000, 100'000, 999'999}) {
        Frame().SetTicks(tick);
        Frame().RefreshStatus();
        QCoreApplication::processEvents();
        // Neither the ticks pane width nor the mode pane position may change for any tick up to
        // six digits.
        EXPECT_EQ(Frame().TicksPane()->width(), width) << tick;
        EXPECT_EQ(Frame().ModePane()->x(), modeLeft) << tick;  // the mode pane stays put
    }
    Frame().SetTicks(12'345'678);
    Frame().RefreshStatus();
    // Eight digits exceed the reserved width, so the pane must grow to fit them.
    EXPECT_GE(Frame().TicksPane()->width(), fm.horizontalAdvance(QStringLiteral("12345678 ticks")));
}

TEST_F(FrameTest, LockIndicatorsFollowTheKeyboardOnLockKeysAndActivation) {
    std::optional<LockKeys> keys = LockKeys{true, false, false};
    // The reader captures keys by reference, so each later assignment is what the next read sees.
    Frame().SetLockKeyReader([&] { return keys; });
    const auto lit = [&] {
        return std::vector<bool>{Frame().IndicatorPane(0)->isEnabled(), Frame().IndicatorPane(1)->isEnabled(),
                                 Frame().IndicatorPane(2)->isEnabled()};
    };
    // Installing the reader reads it right away: only CAP lit.
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));

    keys = LockKeys{false, true, true};
    // An ordinary key does not re-read, so the old lit state remains though keys changed.
    Press(Qt::Key_A);  // no lock key: nothing is asked
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));
    // A lock key re-reads all three indicators at once.
    Press(Qt::Key_NumLock);
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, true}));

    keys = LockKeys{true, true, false};  // changed while another program was active
    QEvent activate(QEvent::WindowActivate);
    // Activation re-reads, catching changes made while another window had focus.
    QApplication::sendEvent(&Frame(), &activate);
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, false}));

    keys = std::nullopt;  // a platform that tells nothing: all greyed
    // An empty reading disables all three indicators.
    Press(Qt::Key_CapsLock);
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, false}));
}

TEST_F(FrameTest, RestoredFromMaximisedTheWindowTakesTwoThirdsOfTheScreenCentred) {
    ASSERT_TRUE(Frame().windowState().testFlag(Qt::WindowMaximized));
    Frame().setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    const QRect available = Frame().screen()->availableGeometry();
    const QRect restored = Frame().geometry();
    // Restored size is two thirds of the available screen, centred, within two pixels: 1920
    // available width gives 1280.
    EXPECT_NEAR(restored.width(), available.width() * 2 / 3, 2);
    EXPECT_NEAR(restored.height(), available.height() * 2 / 3, 2);
    EXPECT_NEAR(restored.center().x(), available.center().x(), 2);
    EXPECT_NEAR(restored.center().y(), available.center().y(), 2);
}

TEST_F(FrameTest, ToolbarAndStatusBarSwitchAloneWithTheirOwnCheckMarks) {
    QToolBar* toolBar = Frame().ToolBar();
    QStatusBar* statusBar = Frame().statusBar();
    // Each step switches one bar; afterwards both bars and both marks are checked.
    struct Step {
        int command;
        bool toolBarShown;
        bool statusBarShown;
    };
    const Step steps[] = {
        {ID_VIEW_TOOLBAR, false, true},   {ID_VIEW_TOOLBAR, true, true},   {ID_VIEW_STATUS_BAR, true, false},
        {ID_VIEW_TOOLBAR, false, false},  {ID_VIEW_STATUS_BAR, false, true}, {ID_VIEW_TOOLBAR, true, true},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++n);
        Frame().OnCommand(step.command);
        EXPECT_EQ(!toolBar->isHidden(), step.toolBarShown);
        EXPECT_EQ(!statusBar->isHidden(), step.statusBarShown);
        EXPECT_EQ(Act(ID_VIEW_TOOLBAR)->isChecked(), step.toolBarShown);
        EXPECT_EQ(Act(ID_VIEW_STATUS_BAR)->isChecked(), step.statusBarShown);
    }
}

TEST_F(FrameTest, BenchmarkResultReachesTheModePaneWithoutItsLineFeed) {
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Doc().GetTick(), 25);
    Frame().OnIdle();
    const QString text = Frame().ModePane()->Text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ *\\d+\\.\\d{3} m?s/gen$")).match(text).hasMatch())
        << text.toStdString();
    EXPECT_GE(Frame().ModePane()->width(), Frame().ModePane()->fontMetrics().horizontalAdvance(text));
}

TEST_F(FrameTest, TheFirstInitialUpdateMaximisesTheWindowOnce) {
    EXPECT_TRUE(Frame().windowState().testFlag(Qt::WindowMaximized));
    Frame().setWindowState(Qt::WindowNoState);
    // Calling InitialUpdateFrame again must not maximise a second time.
    Frame().InitialUpdateFrame();
    EXPECT_FALSE(Frame().windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(FrameTest, TitleAndActivation) {
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Untitled - Petrisso"));
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_FALSE(Frame().isMinimized());
    // The frame comes up in its placement whatever state it was asked for.
    Frame().setWindowState(Qt::WindowMinimized);
    // ActivateFrame restores a minimised window and keeps it visible.
    Frame().ActivateFrame();
    EXPECT_FALSE(Frame().isMinimized());
    EXPECT_TRUE(Frame().isVisible());

    // Activation of the main window centres the board.
    View().horizontalScrollBar()->setValue(0);
    View().verticalScrollBar()->setValue(0);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&Frame(), &activate);
    const QSize client = View().ClientSize();
    // The expected scroll is half of what the 1800 x 1200 extent exceeds the client area, clamped
    // to the scroll bar range: a client 1000 wide gives (1800 - 1000) / 2 = 400.
    EXPECT_EQ(View().GetScrollPosition().x(), std::clamp((1800 - client.width()) / 2, 0,
                                                         View().horizontalScrollBar()->maximum()));
    EXPECT_EQ(View().GetScrollPosition().y(), std::clamp((1200 - client.height()) / 2, 0,
                                                         View().verticalScrollBar()->maximum()));
}

TEST_F(FrameTest, CtrlQQuitsWithoutAsking) {
    Doc().RandomFill(50);  // unsaved changes
    // Ctrl+Q closes the document and hides the window; messages staying empty means no save prompt
    // despite the unsaved fill.
    Press(Qt::Key_Q, Qt::ControlModifier, QStringLiteral("\x11"));
    EXPECT_TRUE(Doc().IsClosed());
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(FrameTest, ClosingDuringARunStopsItWithoutAsking) {
    Doc().RandomFill(50);
    int32_t tickAtClose = 0;
    RunGo(3, [&] {
        tickAtClose = Doc().GetTick();
        // close() must be accepted during a run and stop it without a prompt.
        EXPECT_TRUE(Frame().close());
    });
    EXPECT_EQ(Doc().GetEvolveState(), kEvolveStopped);
    EXPECT_TRUE(Doc().IsClosed());
    // No generation runs after the close, so the tick is the one seen at close time.
    EXPECT_EQ(Doc().GetTick(), tickAtClose);  // no further generation
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_TRUE(messages.empty());
    // Commands of a closed document do nothing.
    Frame().OnCommand(ID_RANDOM_50);
    EXPECT_EQ(Doc().GetTick(), tickAtClose);
}

}  // namespace
