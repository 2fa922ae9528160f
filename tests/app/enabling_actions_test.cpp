// Enabled states and check marks of every menu item and toolbar button,
// over all five values they depend on, with the program brought into each
// state by its own commands; and disabled commands doing nothing, whichever
// way they are asked for.

#include "support/AppHarness.h"

#include <QFile>
#include <QFileDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <cstring>
#include <sstream>
#include <string>

namespace {

// The five values the rules read.
struct Inputs {
    int evolve;  // 0 stopped, 1 slow motion, 2 running
    int mode;    // 0 Freehand, 1 Line, 2 Define Brush, 3 Brush Edit
    bool stored;
    int size;
    bool grid;
};

std::string Describe(const Inputs& s) {
    std::ostringstream o;
    o << "evolve " << s.evolve << ", mode " << s.mode << ", stored " << s.stored << ", size " << s.size
      << ", grid " << s.grid;
    return o.str();
}

enum class Kind { Check, Enable };

struct Rule {
    int id;
    Kind kind;
    bool (*when)(const Inputs&);  // check mark shown / command enabled
};

bool Always(const Inputs&) { return true; }
bool Stopped(const Inputs& s) { return s.evolve == 0; }
bool InBrushEdit(const Inputs& s) { return s.mode == 3; }

const Rule kRules[] = {
    // Check marks; these commands are always enabled.
    {ID_MODE_FREEHAND, Kind::Check, [](const Inputs& s) { return s.mode == 0; }},
    {ID_MODE_LINE, Kind::Check, [](const Inputs& s) { return s.mode == 1; }},
    {ID_MODE_BRUSH, Kind::Check, [](const Inputs& s) { return s.mode == 2 || s.mode == 3; }},
    {ID_EVOLVE_GO, Kind::Check, [](const Inputs& s) { return s.evolve == 2; }},
    {ID_EVOLVE_SLOW, Kind::Check, [](const Inputs& s) { return s.evolve == 1; }},
    {ID_VIEW_LARGE_CELLS, Kind::Check, [](const Inputs& s) { return s.size == 8; }},
    {ID_VIEW_MEDIUM_CELLS, Kind::Check, [](const Inputs& s) { return s.size == 4; }},
    {ID_VIEW_SMALL_CELLS, Kind::Check, [](const Inputs& s) { return s.size == 2; }},
    {ID_VIEW_TINY_CELLS, Kind::Check, [](const Inputs& s) { return s.size == 1; }},
    {ID_VIEW_GRID, Kind::Check, [](const Inputs& s) { return s.grid; }},
    // Enabling.
    {ID_BRUSH_FLIP_HORIZ, Kind::Enable, InBrushEdit},
    {ID_BRUSH_FLIP_VERT, Kind::Enable, InBrushEdit},
    {ID_BRUSH_ROTATE, Kind::Enable, InBrushEdit},
    {ID_BRUSH_STORE, Kind::Enable, InBrushEdit},
    {ID_BRUSH_RECALL, Kind::Enable, [](const Inputs& s) { return s.stored; }},
    {ID_EVOLVE_STOP, Kind::Enable, [](const Inputs& s) { return s.evolve != 0; }},
    {ID_EVOLVE_STEP, Kind::Enable, Stopped},
    {ID_EVOLVE_JUMP_AHEAD, Kind::Enable, Stopped},
    {ID_FILE_EXPORT_PICTURE, Kind::Enable, Stopped},
    {ID_EDIT_COPY_TO_SPARE, Kind::Enable, Stopped},
    {ID_EDIT_SWAP_SPARE, Kind::Enable, Stopped},
    {ID_EDIT_UNDO, Kind::Enable, Stopped},
    {ID_EVOLVE_SET_SLOW_SPEED, Kind::Enable, Stopped},
    {ID_FILE_NEW, Kind::Enable, Stopped},
    {ID_FILE_OPEN, Kind::Enable, Stopped},
    {ID_FILE_SAVE, Kind::Enable, Stopped},
    {ID_FILE_SAVE_AS, Kind::Enable, Stopped},
    {ID_FILE_PRINT, Kind::Enable, Stopped},
    {ID_FILE_PRINT_PREVIEW, Kind::Enable, Stopped},
    {ID_FILE_PRINT_SETUP, Kind::Enable, Stopped},
    {ID_HELP_GAME_OF_LIFE, Kind::Enable, Stopped},
    {ID_HELP_PROGRAM_OPERATION, Kind::Enable, Stopped},
    // No rule: enabled in every state.
    {ID_VIEW_ZOOM_IN, Kind::Enable, Always},
    {ID_VIEW_ZOOM_OUT, Kind::Enable, Always},
    {ID_VIEW_FIT_BOARD, Kind::Enable, Always},
    {ID_PRESET_LEFT_GLIDER, Kind::Enable, Always},
    {ID_PRESET_RIGHT_GLIDER, Kind::Enable, Always},
    {ID_PRESET_LEFT_SPACESHIP, Kind::Enable, Always},
    {ID_PRESET_RIGHT_SPACESHIP, Kind::Enable, Always},
    {ID_PRESET_LEFT_GLIDER_GUN, Kind::Enable, Always},
    {ID_PRESET_RIGHT_GLIDER_GUN, Kind::Enable, Always},
    {ID_PRESET_EATER, Kind::Enable, Always},
    {ID_RANDOM_10, Kind::Enable, Always},
    {ID_RANDOM_20, Kind::Enable, Always},
    {ID_RANDOM_30, Kind::Enable, Always},
    {ID_RANDOM_40, Kind::Enable, Always},
    {ID_RANDOM_50, Kind::Enable, Always},
    {ID_RANDOM_60, Kind::Enable, Always},
    {ID_RANDOM_70, Kind::Enable, Always},
    {ID_RANDOM_80, Kind::Enable, Always},
    {ID_RANDOM_90, Kind::Enable, Always},
    {ID_RANDOM_100, Kind::Enable, Always},
    {ID_EDIT_AGAR, Kind::Enable, Always},
    {ID_APP_ABOUT, Kind::Enable, Always},
};

bool SameBrush(const Brush& a, const Brush& b) { return std::memcmp(&a, &b, sizeof(Brush)) == 0; }
bool SameBoard(const LifeField& a, const LifeField& b) { return a.tick == b.tick && a.SameCells(b); }

class EnablingActionsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Frame().activateWindow();
        QTest::qWait(1);
    }

    // Every action of the rules, and its toolbar button where it has one,
    // against the rules for state s.
    void Verify(const Inputs& s) {
        // The commands really brought the program into s.
        ASSERT_EQ(Doc().GetEvolveState(), s.evolve);
        ASSERT_EQ(View().Editor().GetEditMode(), s.mode);
        ASSERT_EQ(View().Editor().IsBrushStored(), s.stored);
        ASSERT_EQ(View().CellSize(), s.size);
        ASSERT_EQ(View().GridShown(), s.grid);
        for (const Rule& r : kRules) {
            SCOPED_TRACE(testing::Message() << Describe(s) << ", command 0x" << std::hex << r.id);
            QAction* a = Act(r.id);
            ASSERT_NE(a, nullptr);
            const bool enabled = r.kind == Kind::Check || r.when(s);
            const bool checked = r.kind == Kind::Check && r.when(s);
            EXPECT_EQ(a->isEnabled(), enabled);
            EXPECT_EQ(a->isChecked(), checked);
            if (auto* button = qobject_cast<QToolButton*>(Frame().ToolBar()->widgetForAction(a))) {
                EXPECT_EQ(button->isEnabled(), enabled);
                EXPECT_EQ(button->isChecked(), checked);
            }
        }
    }

    // Runs Go! or Slow Motion from the event loop, calls `during` once from
    // inside the run, then stops it with the Stop button.
    void RunInside(int command, const std::function<void()>& during) {
        bool entered = false;
        QTimer::singleShot(0, &Frame(), [&] {
            entered = true;
            during();
            if (Doc().GetEvolveState() != kEvolveStopped) ClickToolbar(ID_EVOLVE_STOP);
            if (Doc().GetEvolveState() != kEvolveStopped) {
                ADD_FAILURE() << "Stop did not stop the run";
                Doc().OnStop();
            }
        });
        Frame().OnCommand(command);
        EXPECT_TRUE(entered);
        EXPECT_EQ(Doc().GetEvolveState(), kEvolveStopped);
        EXPECT_EQ(Doc().LoopDepth(), 0);
    }

    void EnterMode(int mode) {
        switch (mode) {
        case 0: ClickToolbar(ID_MODE_FREEHAND); break;
        case 1: Act(ID_MODE_LINE)->trigger(); break;
        case 2: ClickToolbar(ID_MODE_BRUSH); break;
        case 3: ClickToolbar(ID_PRESET_EATER); break;  // a preset brush: Brush Edit
        }
    }

    void EnterSize(int size) {
        const int ids[] = {ID_VIEW_TINY_CELLS, ID_VIEW_SMALL_CELLS, 0, ID_VIEW_MEDIUM_CELLS, 0, 0, 0,
                           ID_VIEW_LARGE_CELLS};
        Act(ids[size - 1])->trigger();
    }

    // Every mode, cell size and grid setting in the current evolve state.
    void Sweep(int evolve, bool stored) {
        for (int mode = 0; mode <= 3; ++mode) {
            EnterMode(mode);
            for (int size : {1, 2, 4, 8}) {
                EnterSize(size);
                for (bool grid : {true, false}) {
                    if (View().GridShown() != grid) Act(ID_VIEW_GRID)->trigger();
                    Verify({evolve, mode, stored, size, grid});
                    if (HasFatalFailure()) return;
                }
            }
        }
    }

    void SweepEveryEvolveState(bool stored) {
        Sweep(kEvolveStopped, stored);
        RunInside(ID_EVOLVE_SLOW, [&] { Sweep(kEvolveSlowMotion, stored); });
        RunInside(ID_EVOLVE_GO, [&] { Sweep(kEvolveRunning, stored); });
    }
};

TEST_F(EnablingActionsTest, EveryActionFollowsTheRulesInEveryState) {
    // The start state, before any command.
    Verify({kEvolveStopped, 0, false, 4, true});
    ASSERT_FALSE(HasFatalFailure());

    SweepEveryEvolveState(false);
    ASSERT_FALSE(HasFatalFailure());

    EnterMode(3);
    Act(ID_BRUSH_STORE)->trigger();
    SweepEveryEvolveState(true);
    ASSERT_FALSE(HasFatalFailure());

    // Recall stays enabled for the rest of the run, after New and Open too.
    EnterMode(0);
    EnterSize(4);
    Act(ID_VIEW_GRID)->trigger();
    Act(ID_FILE_NEW)->trigger();
    Verify({kEvolveStopped, 0, true, 4, true});
    QFile f(Path("field.lif"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#Life 1.05\r\n0 0\r\n");
    f.close();
    AnswerFileDialogs([&](QFileDialog& dialog) {
        dialog.selectFile(Path("field.lif"));
        static_cast<QDialog&>(dialog).accept();
        return dialog.result();
    });
    Act(ID_FILE_OPEN)->trigger();
    ASSERT_EQ(Doc().GetCell(150, 100), 1);
    Verify({kEvolveStopped, 0, true, 4, true});
}

TEST_F(EnablingActionsTest, OpeningAMenuAndGoingIdleBringTheActionsUpToDate) {
    QMenu* viewMenu = nullptr;
    for (QAction* top : Frame().menuBar()->actions())
        if (top->text() == QStringLiteral("&View")) viewMenu = top->menu();
    ASSERT_NE(viewMenu, nullptr);

    // The grid switched behind the commands' back: the check mark is stale
    // until a menu opens.
    View().OnGrid();
    ASSERT_TRUE(Act(ID_VIEW_GRID)->isChecked());
    viewMenu->popup(Frame().mapToGlobal(QPoint(0, 0)));
    EXPECT_FALSE(Act(ID_VIEW_GRID)->isChecked());
    viewMenu->close();

    // ... or until the program goes idle.
    View().OnGrid();
    ASSERT_FALSE(Act(ID_VIEW_GRID)->isChecked());
    QEventLoop idle;  // an event loop that waits, as the program's does
    QTimer::singleShot(20, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_TRUE(Act(ID_VIEW_GRID)->isChecked());
}

TEST_F(EnablingActionsTest, DisabledBrushCommandsDoNothingFromAnySource) {
    ClickToolbar(ID_PRESET_LEFT_GLIDER_GUN);  // 36 x 9, not symmetric
    ASSERT_EQ(View().Editor().GetBrush().width, 36);
    const Brush brush = View().Editor().GetBrush();

    struct Source {
        const char* name;
        std::function<void()> ask;
    };
    QToolBar* bar = Frame().ToolBar();
    const Source sources[] = {
        {"Space", [&] { Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")); }},
        {"Rotate button", [&] { qobject_cast<QToolButton*>(bar->widgetForAction(Act(ID_BRUSH_ROTATE)))->click(); }},
        {"Store button", [&] { qobject_cast<QToolButton*>(bar->widgetForAction(Act(ID_BRUSH_STORE)))->click(); }},
        {"Rotate action", [&] { Act(ID_BRUSH_ROTATE)->trigger(); }},
        {"Flip Horiz action", [&] { Act(ID_BRUSH_FLIP_HORIZ)->trigger(); }},
        {"Flip Vert action", [&] { Act(ID_BRUSH_FLIP_VERT)->trigger(); }},
        {"Store action", [&] { Act(ID_BRUSH_STORE)->trigger(); }},
        {"Recall action", [&] { Act(ID_BRUSH_RECALL)->trigger(); }},
        {"dispatched", [&] {
             for (int id : {ID_BRUSH_ROTATE, ID_BRUSH_FLIP_HORIZ, ID_BRUSH_FLIP_VERT, ID_BRUSH_STORE, ID_BRUSH_RECALL})
                 Frame().OnCommand(id);
         }},
    };
    for (int mode : {ID_MODE_FREEHAND, ID_MODE_LINE, ID_MODE_BRUSH}) {
        Frame().OnCommand(mode);
        const EditMode before = View().Editor().GetEditMode();
        ASSERT_NE(before, kBrushEdit);
        for (const Source& s : sources) {
            SCOPED_TRACE(testing::Message() << s.name << " in mode " << before);
            s.ask();
            EXPECT_TRUE(SameBrush(View().Editor().GetBrush(), brush));
            EXPECT_FALSE(View().Editor().IsBrushStored());
            EXPECT_FALSE(Act(ID_BRUSH_RECALL)->isEnabled());
            EXPECT_EQ(View().Editor().GetEditMode(), before);
        }
    }
}

TEST_F(EnablingActionsTest, CommandsDisabledDuringARunDoNothingFromAnySource) {
    Doc().RandomFill(40);
    Frame().OnCommand(ID_EDIT_COPY_TO_SPARE);
    Doc().RandomFill(60);  // spare, undo and current boards all differ
    int dialogs = 0;
    AnswerFileDialogs([&](QFileDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    QToolBar* bar = Frame().ToolBar();
    const int commands[] = {ID_FILE_NEW,   ID_EDIT_UNDO,     ID_EVOLVE_STEP, ID_EDIT_SWAP_SPARE,
                            ID_EDIT_COPY_TO_SPARE, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS};
    int asked = 0;
    RunInside(ID_EVOLVE_GO, [&] {
        const LifeField current = Doc().Board();
        const LifeField undo = Doc().UndoBoard();
        const LifeField spare = Doc().SpareBoard();
        for (int id : commands) {
            SCOPED_TRACE(testing::Message() << "command 0x" << std::hex << id);
            ASSERT_FALSE(Act(id)->isEnabled());
            Frame().OnCommand(id);
            Act(id)->trigger();
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(Act(id)))) button->click();
            ++asked;
            EXPECT_TRUE(SameBoard(Doc().Board(), current));
            EXPECT_TRUE(SameBoard(Doc().UndoBoard(), undo));
            EXPECT_TRUE(SameBoard(Doc().SpareBoard(), spare));
            EXPECT_EQ(dialogs, 0);
            EXPECT_EQ(Doc().LoopDepth(), 1);
        }
        // Space has no effect during a run although Rotate is enabled in
        // Brush Edit: keys are not translated while the board evolves.
        ClickToolbar(ID_PRESET_LEFT_GLIDER_GUN);
        ASSERT_TRUE(Act(ID_BRUSH_ROTATE)->isEnabled());
        Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        EXPECT_EQ(View().Editor().GetBrush().width, 36);
        EXPECT_EQ(View().Editor().GetBrush().height, 9);
    });
    EXPECT_EQ(asked, static_cast<int>(std::size(commands)));
    // Stopped, the same key rotates.
    Press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(View().Editor().GetBrush().width, 9);
}

}  // namespace
