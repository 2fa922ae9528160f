#pragma once
// The main window: menu bar, toolbar and status bar built from the command
// table, the board view in the middle, and the one place where commands are
// dispatched: a command is checked against its enabling rule first and then
// carried out by its handler.

#include "app/CommandTable.h"
#include "app/LockKeys.h"
#include "board/Dish.h"
#include "commands/CommandEnabling.h"
#include "engine/PopulationHistory.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class EventPump;
class GLDoc;
class GLView;
class PopulationPlot;
class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QToolBar;
class StatusPane;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // pump: the pump of every generation, during which accelerator keys are
    // not translated.
    CMainFrame(GLDoc& doc, const EventPump& pump);
    ~CMainFrame() override;

    GLView& View() const { return *m_view; }

    // --- commands ---
    using Handler = std::function<void()>;
    // Every command has one handler; setting it again replaces it.
    void SetHandler(int id, Handler handler);
    bool HasHandler(int id) const { return m_handlers.count(id) != 0; }
    // Enabling rule, then the handler. A disabled command, or one without a
    // handler, does nothing.
    void OnCommand(int id);
    // Enabled state and check mark of a command as menus and toolbar show it.
    CommandUiState CommandState(int id) const;

    // The action of a command in the menus and toolbar (nullptr for a
    // command that has none).
    QAction* Action(int id) const;
    QToolBar* ToolBar() const { return m_toolBar; }
    QAction* RecentFilePlaceholder() const { return m_recentPlaceholder; }
    QAction* RecentFileAction(int index) const { return m_recentActions[index]; }

    // --- status ---
    // The ticks pane shows this generation count from the next refresh on.
    void SetTicks(int32_t tick);
    // The status panes and every command's state to the screen at once.
    void RefreshStatus();
    // Enabled states and check marks of every action.
    void UpdateCommandUI();
    // What runs whenever the program has caught up with its events: panes,
    // commands, title.
    void OnIdle();
    void UpdateTitle();
    StatusPane* ModePane() const { return m_modePane; }
    StatusPane* TicksPane() const { return m_ticksPane; }
    StatusPane* PopulationPane() const { return m_populationPane; }
    // The board's size, edges and rule ("1000 × 800 torus, B36/S23"), shown
    // only while the board is not the classic one.
    StatusPane* DishPane() const { return m_dishPane; }
    // "Settled at tick G, period P" in the message pane, until another
    // message takes its place; the population pane keeps the period.
    void ShowSettled(int32_t tick, int period);

    // The population plot (View > Population Plot) and what it shows.
    QDockWidget* PlotDock() const { return m_plotDock; }
    const PopulationHistory& History() const { return m_history; }
    QLabel* MessagePane() const { return m_readyLabel; }
    StatusPane* IndicatorPane(int index) const { return m_indicators[index]; }
    // Where the CAP, NUM and SCRL panes learn the state of the lock keys
    // (ReadLockKeys unless a test puts another in its place). They follow it
    // on every lock-key event and whenever the window becomes active; with
    // no state they stay greyed.
    using LockKeyReader = std::function<std::optional<LockKeys>()>;
    void SetLockKeyReader(LockKeyReader reader);
    void UpdateLockIndicators();

    // --- life cycle ---
    // The recent-file entries below "P&rint Setup...".
    void SetRecentFiles(const QStringList& paths);
    // The view's initial update followed by the frame's activation; the
    // first time in the run it also maximises the window.
    void InitialUpdateFrame();
    // Shows the frame in its current placement; the show state the program
    // was started with (minimised, say) is ignored.
    void ActivateFrame();

signals:
    // A file was dropped on the window; it is reported once the drop is over.
    void FileDropped(const QString& path);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreatePlotDock();
    // The tick and population of the board to the population pane and plot.
    void ShowPopulation();
    void ShowDish();
    EnablingInputs Inputs() const;
    QString ModeText() const;
    bool IsMainWindowWidget(QObject* object) const;
    void ApplyState(QAction* action, const CommandUiState& state);
    CommandUiState StateOf(int id, bool hasHandler, const EnablingInputs& inputs) const;

    GLDoc& m_doc;
    const EventPump& m_pump;
    GLView* m_view = nullptr;
    std::map<int, Handler> m_handlers;
    std::map<int, QAction*> m_actions;
    // What UpdateCommandUI walks through, every generation of a run: each
    // action with the command it stands for and whether that has a handler.
    struct UiEntry {
        int id;
        QAction* action;
        bool hasHandler;
    };
    std::vector<UiEntry> m_uiEntries;
    bool m_uiEntriesValid = false;
    QToolBar* m_toolBar = nullptr;
    QAction* m_recentPlaceholder = nullptr;
    std::array<QAction*, kRecentFileCount> m_recentActions{};
    QLabel* m_readyLabel = nullptr;
    StatusPane* m_modePane = nullptr;
    StatusPane* m_ticksPane = nullptr;
    StatusPane* m_populationPane = nullptr;
    StatusPane* m_dishPane = nullptr;
    std::optional<Dish> m_dishShown;  // what the dish pane was last set for
    QDockWidget* m_plotDock = nullptr;
    PopulationPlot* m_plot = nullptr;
    PopulationHistory m_history;
    uint32_t m_historySince = 0;  // the document's BoardsSet() it began with
    PopulationHistory m_undoHistory;  // the history of the document's undo board
    uint32_t m_undoSnapshotsSeen = 0;
    uint32_t m_undosSeen = 0;
    std::array<StatusPane*, 3> m_indicators{};
    LockKeyReader m_lockKeys = ReadLockKeys;
    bool m_ticksChanged = false;  // since the last refresh
    QString m_shownTitle;
    bool m_notYetMaximised = true;
};
