// Evolve > Jump Ahead in the running program: its dialog answered as a user
// would, the board it leaves on the screen, Undo, Cancel in the progress
// dialog, and when the command may run.

#include "app/GLJumpDlg.h"
#include "app/StatusPane.h"
#include "app/support/ModalDialogs.h"
#include "life/JumpAhead.h"
#include "life/Population.h"
#include "life/support/ReferenceGeneration.h"
#include "picture/BoardPicture.h"
#include "support/AppHarness.h"
#include "view/support/OnScreen.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>

#include <cstring>
#include <memory>

namespace {

bool SameCells(const LifeField& a, const LifeField& b) {
    return a.SameCells(b);
}

void LiteralSteps(LifeField& board, int generations) {
    for (int i = 0; i < generations; ++i) ReferenceComputeGeneration(board, [](int, int, uint8_t) {});
}

class JumpAheadTest : public AppTest {
protected:
    // Runs `start` (the menu item, Ctrl+J, ...), which opens the dialog, and
    // answers it with `generations`, or with Cancel for 0; returns the count
    // the dialog offered.
    int Jump(const std::function<void()>& start, int generations) {
        int offered = -1;
        modal::WhileModal<GLJumpDlg>(start, [&](GLJumpDlg* dialog) {
            offered = dialog->Generations()->value();
            if (generations == 0) {
                dialog->CancelButton()->click();
                return;
            }
            dialog->Generations()->setValue(generations);
            dialog->OkButton()->click();
        });
        return offered;
    }
    int JumpFromMenu(int generations) {
        return Jump([this] { Act(ID_EVOLVE_JUMP_AHEAD)->trigger(); }, generations);
    }
};

TEST_F(JumpAheadTest, JumpsTheGenerationsAskedForShowsThemWhereTheViewIsAndUndoes) {
    Frame().OnCommand(ID_RANDOM_40);
    const auto before = std::make_unique<LifeField>(Doc().m_current);
    const auto expected = std::make_unique<LifeField>(*before);
    LiteralSteps(*expected, 250);

    EXPECT_EQ(JumpFromMenu(250), 1000);  // offered at the start
    EXPECT_TRUE(SameCells(Doc().m_current, *expected));
    EXPECT_EQ(Doc().GetTick(), 250);
    EXPECT_EQ(Frame().TicksPane()->Text(), QStringLiteral("   250 ticks"));
    // The population pane and the plot go on from the jump's last board.
    const int population = LiveCells(*expected);
    EXPECT_EQ(Frame().PopulationPane()->Text().trimmed(), QStringLiteral("%1 cells").arg(population));
    ASSERT_FALSE(Frame().History().Empty());
    EXPECT_EQ(Frame().History().Buckets().front().firstTick, 0);
    EXPECT_EQ(Frame().History().Buckets().back().lastTick, 250);
    EXPECT_EQ(Frame().History().Buckets().back().last, population);
    // The screen shows the new board (wherever the window's activation has
    // scrolled it).
    QCoreApplication::processEvents();
    EXPECT_FALSE(View().PaintPending());
    const QPoint scroll = View().GetScrollPosition();
    const QImage screen = OnScreen(View());
    const BoardPicture board = DrawBoardPicture(Doc().m_current, View().CellSize(), View().Background());
    int wrong = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (x + scroll.x() < board.width && y + scroll.y() < board.height)
                wrong += Pixel(screen, {x, y}) != board.Pixel(x + scroll.x(), y + scroll.y());
    EXPECT_EQ(wrong, 0);

    Act(ID_EDIT_UNDO)->trigger();
    EXPECT_TRUE(SameCells(Doc().m_current, *before));
    EXPECT_EQ(Doc().GetTick(), 0);

    // The dialog offers the last count; its Cancel changes nothing.
    const auto undo = std::make_unique<LifeField>(Doc().m_undo);
    EXPECT_EQ(JumpFromMenu(0), 250);
    EXPECT_TRUE(SameCells(Doc().m_current, *before));
    EXPECT_TRUE(SameCells(Doc().m_undo, *undo));
    EXPECT_TRUE(messages.empty());
}

TEST_F(JumpAheadTest, CancelInTheProgressDialogKeepsTheGenerationsDone) {
    // A pentadecathlon in the middle: period 15, so the jump runs chunk by
    // chunk and 100,000,000 generations take seconds.
    for (const auto& [x, y] : std::initializer_list<std::pair<int, int>>{
             {147, 100}, {152, 100}, {145, 101}, {146, 101}, {148, 101}, {149, 101},
             {150, 101}, {151, 101}, {153, 101}, {154, 101}, {147, 102}, {152, 102}})
        Doc().SetCell(x, y, 1);
    const auto before = std::make_unique<LifeField>(Doc().m_current);

    int shownAt = -1;
    modal::WhileModal<QProgressDialog>([this] { JumpFromMenu(100'000'000); },
                                       [&](QProgressDialog* progress) {
                                           shownAt = progress->value();
                                           progress->cancel();
                                       });

    const int32_t done = Doc().GetTick();
    EXPECT_GE(done, shownAt);
    EXPECT_GT(done, 0);
    EXPECT_LT(done, 100'000'000);
    EXPECT_EQ(done % int32_t(kJumpChunk), 0);  // stopped between two chunks
    auto expected = std::make_unique<LifeField>(*before);
    LiteralSteps(*expected, done % 15);
    EXPECT_TRUE(SameCells(Doc().m_current, *expected));
    EXPECT_EQ(Frame().TicksPane()->Text().trimmed(), QStringLiteral("%1 ticks").arg(done));

    Act(ID_EDIT_UNDO)->trigger();
    EXPECT_TRUE(SameCells(Doc().m_current, *before));
}

TEST_F(JumpAheadTest, CtrlJAsksWhileTheBoardIsStoppedAndNothingRunsItDuringARun) {
    Doc().SetCell(150, 100, 1);  // a lone cell: gone after one generation
    Jump([this] { Press(Qt::Key_J, Qt::ControlModifier, QStringLiteral("\x0a")); }, 1);
    EXPECT_EQ(Doc().GetTick(), 1);
    EXPECT_EQ(Doc().GetCell(150, 100), 0);

    // During a run the dialog must not come up; should it, it is closed and
    // counted.
    int opened = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<GLJumpDlg*>(QApplication::activeModalWidget())) {
            ++opened;
            dialog->reject();
        }
    });
    watch.start(10);
    RunGo(3, [&] {
        EXPECT_FALSE(Act(ID_EVOLVE_JUMP_AHEAD)->isEnabled());
        Press(Qt::Key_J, Qt::ControlModifier, QStringLiteral("\x0a"));
        Act(ID_EVOLVE_JUMP_AHEAD)->trigger();
        Frame().OnCommand(ID_EVOLVE_JUMP_AHEAD);
        ClickToolbar(ID_EVOLVE_STOP);
    });
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(Act(ID_EVOLVE_JUMP_AHEAD)->isEnabled());
}

}  // namespace
