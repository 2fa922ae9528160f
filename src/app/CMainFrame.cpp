#include "app/CMainFrame.h"

#include "app/Icons.h"
#include "app/MenuStyle.h"
#include "app/EventPump.h"
#include "app/StatusPane.h"
#include "app/StatusTexts.h"
#include "view/PopulationPlot.h"
#include "edit/EditMode.h"
#include "document/GLDoc.h"
#include "view/GLView.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The widest benchmark result the mode pane keeps room for.
const char kWidestBenchmarkText[] = "999.999 s/gen";

// The first local file among dragged data; empty when there is none.
QString FirstLocalFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return {};
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

CMainFrame::CMainFrame(GLDoc& doc, const EventPump& pump) : m_doc(doc), m_pump(pump) {
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowIcon(AppIcon());
    m_view = new GLView(doc, this);
    setCentralWidget(m_view);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreatePlotDock();
    ShowPopulation();
    ShowDish();
    UpdateCommandUI();
    UpdateTitle();

    // Restored from maximised, the window takes two thirds of the screen,
    // centred.
    if (const QScreen* s = screen()) {
        const QRect available = s->availableGeometry();
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, available.size() * 2 / 3, available));
    }

    setAcceptDrops(true);
    // Accelerator keys, translated for this window only.
    qApp->installEventFilter(this);
    // Panes, commands and title follow whenever the event loop is about to wait.
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
        connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &CMainFrame::OnIdle);
}

CMainFrame::~CMainFrame() {
    if (qApp) qApp->removeEventFilter(this);
    // The dock goes while the actions and the history it reports to and
    // draws from are still here: closing the window would hide it later.
    delete m_plotDock;
}

// ---------------------------------------------------------------------------
// Building the menus, the toolbar and the status bar from the command table

void CMainFrame::CreateActions() {
    for (const CommandSpec& c : Commands()) {
        if (!c.menuText && !c.toolbarSlot) continue;  // keys only
        if (c.id == ID_FILE_MRU_FILE1) continue;       // the recent-file list, below
        auto* a = new QAction(this);
        // A toolbar-only command is named by its tool tip; a command without
        // a tool tip shows its status tip there.
        a->setText(c.menuText ? MenuTextOf(c) : QString::fromLatin1(c.toolTip));
        a->setStatusTip(QString::fromLatin1(c.statusTip));
        a->setToolTip(QString::fromLatin1(c.toolTip ? c.toolTip : c.statusTip));
        if (c.toolbarSlot) a->setIcon(ToolbarIcon(c.id));
        a->setIconVisibleInMenu(false);
        const bool checkable = c.id == ID_VIEW_TOOLBAR || c.id == ID_VIEW_STATUS_BAR ||
                               c.id == ID_VIEW_POPULATION_PLOT || c.id == ID_EVOLVE_STOP_WHEN_SETTLED ||
                               QueryCommandState(c.id, Inputs()).checked.has_value();
        a->setCheckable(checkable);
        a->setData(c.id);
        const int id = c.id;
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_actions[c.id] = a;
    }

    const CommandSpec* recent = FindCommand(ID_FILE_MRU_FILE1);
    m_recentPlaceholder = new QAction(MenuTextOf(*recent), this);
    m_recentPlaceholder->setStatusTip(QString::fromLatin1(recent->statusTip));
    m_recentPlaceholder->setEnabled(false);
    for (int i = 0; i < kRecentFileCount; ++i) {
        auto* a = new QAction(this);
        a->setStatusTip(QString::fromLatin1(recent->statusTip));
        a->setVisible(false);
        const int id = ID_FILE_MRU_FILE1 + i;
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_recentActions[i] = a;
    }
}

void CMainFrame::CreateMenus() {
    // Greyed items show their prompts as well (the menus share one style).
    auto* style = new MenuStyle;
    style->setParent(this);
    for (const MenuSpec& spec : MenuBarLayout()) {
        QMenu* top = menuBar()->addMenu(QString::fromLatin1(spec.title));
        top->setStyle(style);
        std::vector<QMenu*> open{top};
        for (const MenuEntry& e : spec.entries) {
            QMenu* m = open.back();
            switch (e.kind) {
            case MenuEntry::Command:
                m->addAction(Action(e.id));
                break;
            case MenuEntry::Separator:
                m->addSeparator();
                break;
            case MenuEntry::SubmenuBegin:
                open.push_back(m->addMenu(QString::fromLatin1(e.title)));
                open.back()->setStyle(style);
                break;
            case MenuEntry::SubmenuEnd:
                open.pop_back();
                break;
            case MenuEntry::RecentFiles:
                m->addAction(m_recentPlaceholder);
                for (QAction* a : m_recentActions) m->addAction(a);
                break;
            }
        }
        for (QMenu* m : top->findChildren<QMenu*>()) connect(m, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
        connect(top, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    }
}

void CMainFrame::CreateToolBar() {
    m_toolBar = new QToolBar(QStringLiteral("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("toolbar"));
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setIconSize(QSize(16, 16));
    for (int slot = 1; slot <= kToolbarSlots; ++slot) {
        const int id = ToolbarCommandAt(slot);
        if (id)
            m_toolBar->addAction(Action(id));
        else
            m_toolBar->addSeparator();
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusbar"));
    // The message pane: prompts while a command is pointed at, "Ready" when
    // there is none (a temporary message hides the normal widget).
    m_readyLabel = new QLabel(QStringLiteral("Ready"), bar);
    bar->addWidget(m_readyLabel, 1);

    m_modePane = new StatusPane(QStringLiteral("00000000000000"), bar);
    for (const char* t : kEditModeTexts) m_modePane->AlsoFit(QString::fromLatin1(t));
    m_modePane->AlsoFit(QString::fromLatin1(kWidestBenchmarkText));
    m_ticksPane = new StatusPane(QStringLiteral("Tick 00000"), bar);
    // Wide enough for a long run from the start: the panes do not move while
    // the count gets more digits.
    m_ticksPane->AlsoFit(FormatTicks(999999));
    // The most cells a board holds, with the longest period a run settles
    // into: the pane never changes its width.
    m_populationPane = new StatusPane(PopulationText(60000, SettleDetector::kMaxPeriod), bar);
    // It changes with nearly every generation: painted as often as the board.
    m_populationPane->PaintAtMostEvery(GLView::kFrameMs);
    m_dishPane = new StatusPane(QString::fromStdString(DescribeDish(Dish{})), bar);
    bar->addPermanentWidget(m_dishPane);
    bar->addPermanentWidget(m_modePane);
    bar->addPermanentWidget(m_ticksPane);
    bar->addPermanentWidget(m_populationPane);

    const char* const indicators[] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        m_indicators[i] = new StatusPane(QString::fromLatin1(indicators[i]), bar);
        m_indicators[i]->SetText(QString::fromLatin1(indicators[i]));
        bar->addPermanentWidget(m_indicators[i]);
    }
    UpdateLockIndicators();
    m_modePane->SetText(ModeText());
}

void CMainFrame::CreatePlotDock() {
    m_plotDock = new QDockWidget(QStringLiteral("Population"), this);
    m_plotDock->setObjectName(QStringLiteral("populationPlot"));
    m_plot = new PopulationPlot(m_history, m_plotDock);
    m_plotDock->setWidget(m_plot);
    addDockWidget(Qt::BottomDockWidgetArea, m_plotDock);
    m_plotDock->hide();
    // Shown the first time, it takes at most a quarter of the window's height.
    connect(
        m_plotDock, &QDockWidget::visibilityChanged, this,
        [this] { resizeDocks({m_plotDock}, {std::min(m_plotDock->sizeHint().height(), height() / 4)}, Qt::Vertical); },
        Qt::SingleShotConnection);
    // Closed by its own close box: the check mark follows.
    connect(m_plotDock, &QDockWidget::visibilityChanged, this, [this] { UpdateCommandUI(); });
}

void CMainFrame::ShowDish() {
    // Asked after every generation of a run: only a new dish costs anything.
    const Dish& dish = m_doc.Board().GetDish();
    if (m_dishShown && *m_dishShown == dish) return;
    m_dishShown = dish;
    const bool classic = dish == Dish{};
    if (!classic) m_dishPane->SetText(QString::fromStdString(DescribeDish(dish)));
    m_dishPane->setVisible(!classic);
}

void CMainFrame::ShowPopulation() {
    const int population = m_doc.Population();
    const auto& settled = m_doc.Settled();
    m_populationPane->SetText(PopulationText(population, settled ? settled->period : 0));
    // The undo board is the board as it was: it takes the history so far
    // along, and Undo brings it back with the board.
    if (m_doc.UndoSnapshots() != m_undoSnapshotsSeen) {
        m_undoSnapshotsSeen = m_doc.UndoSnapshots();
        m_undoHistory = m_history;
    }
    if (m_doc.Undos() != m_undosSeen) {
        m_undosSeen = m_doc.Undos();
        std::swap(m_history, m_undoHistory);
    }
    if (m_doc.BoardsSet() != m_historySince) {  // a new board: a new plot
        m_history.Clear();
        m_historySince = m_doc.BoardsSet();
    }
    m_history.Record(m_doc.GetTick(), population);
    m_plot->HistoryChanged();
}

void CMainFrame::ShowSettled(int32_t tick, int period) {
    statusBar()->showMessage(QStringLiteral("Settled at tick %1, period %2").arg(tick).arg(period));
}

void CMainFrame::SetLockKeyReader(LockKeyReader reader) {
    m_lockKeys = std::move(reader);
    UpdateLockIndicators();
}

void CMainFrame::UpdateLockIndicators() {
    // Lit while the key is locked; greyed while it is not, and where the
    // platform tells nothing, rather than show a state that may be wrong.
    const std::optional<LockKeys> keys = m_lockKeys ? m_lockKeys() : std::nullopt;
    const bool lit[] = {keys && keys->caps, keys && keys->num, keys && keys->scroll};
    for (int i = 0; i < 3; ++i) m_indicators[i]->setEnabled(lit[i]);
}

QAction* CMainFrame::Action(int id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------
// Routing and enabling

void CMainFrame::SetHandler(int id, Handler handler) {
    m_handlers[id] = std::move(handler);
    m_uiEntriesValid = false;
}

EnablingInputs CMainFrame::Inputs() const {
    const EditController& editor = m_view->Editor();
    return EnablingInputs{m_doc.GetEvolveState(), editor.GetEditMode(), editor.IsBrushStored(),
                          m_view->Shrink() > 1 ? 0 : m_view->CellSize(), m_view->GridShown()};
}

CommandUiState CMainFrame::CommandState(int id) const { return StateOf(id, HasHandler(id), Inputs()); }

CommandUiState CMainFrame::StateOf(int id, bool hasHandler, const EnablingInputs& inputs) const {
    CommandUiState state;
    if (!hasHandler) {
        state.enabled = false;
        return state;
    }
    switch (id) {
    case ID_VIEW_DESCRIPTION:
        state.enabled = m_doc.HasDescription();
        return state;
    case ID_VIEW_TOOLBAR:
        state.checked = !m_toolBar->isHidden();
        return state;
    case ID_VIEW_STATUS_BAR:
        state.checked = !statusBar()->isHidden();
        return state;
    case ID_VIEW_POPULATION_PLOT:
        state.checked = !m_plotDock->isHidden();
        return state;
    case ID_EVOLVE_STOP_WHEN_SETTLED:
        state.checked = m_doc.StopsWhenSettled();
        return state;
    default:
        if (IsRecentFileCommand(id)) return state;
        return QueryCommandState(id, inputs);
    }
}

void CMainFrame::OnCommand(int id) {
    if (m_doc.IsClosed()) return;
    if (!CommandState(id).enabled) {
        // A toolbar button toggles its own check mark when clicked: put it back.
        UpdateCommandUI();
        return;
    }
    const auto it = m_handlers.find(id);
    if (it != m_handlers.end()) {
        // The handler may replace itself; run a copy.
        const Handler handler = it->second;
        handler();
    }
    if (!m_doc.IsClosed()) UpdateCommandUI();
}

void CMainFrame::ApplyState(QAction* action, const CommandUiState& state) {
    if (action->isEnabled() != state.enabled) action->setEnabled(state.enabled);
    if (state.checked && action->isCheckable() && action->isChecked() != *state.checked)
        action->setChecked(*state.checked);
}

void CMainFrame::UpdateCommandUI() {
    if (!m_uiEntriesValid) {
        m_uiEntries.clear();
        for (const auto& [id, action] : m_actions) m_uiEntries.push_back({id, action, HasHandler(id)});
        for (QAction* a : m_recentActions) {
            const int id = a->data().toInt();
            m_uiEntries.push_back({id, a, HasHandler(id)});
        }
        m_uiEntriesValid = true;
    }
    const EnablingInputs inputs = Inputs();
    for (const UiEntry& e : m_uiEntries)
        if (e.action->isVisible()) ApplyState(e.action, StateOf(e.id, e.hasHandler, inputs));
}

// ---------------------------------------------------------------------------
// Status

QString CMainFrame::ModeText() const { return QString::fromStdString(m_view->Editor().ModeText()); }

void CMainFrame::SetTicks(int32_t tick) {
    if (m_ticksPane->SetText(FormatTicks(tick))) m_ticksChanged = true;
}

void CMainFrame::RefreshStatus() {
    // Nothing of the idle-time updating runs while a command loops: the
    // panes are painted here and now.
    const bool mode = m_modePane->SetText(ModeText());
    // The population pane paints itself, at most once a frame.
    ShowPopulation();
    ShowDish();
    if (!statusBar()->isHidden()) {
        if (mode) m_modePane->repaint();
        if (m_ticksChanged) m_ticksPane->repaint();
    }
    m_ticksChanged = false;
    UpdateCommandUI();
}

void CMainFrame::OnIdle() {
    m_modePane->SetText(ModeText());
    ShowPopulation();
    ShowDish();
    UpdateCommandUI();
    UpdateTitle();
}

void CMainFrame::UpdateTitle() {
    QString title = QString::fromUtf8(m_doc.GetTitle()) + QStringLiteral(" - Petrisso");
    if (title == m_shownTitle) return;
    m_shownTitle = title;
    // "[*]" in a file name is text, not Qt's modification marker.
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title);
}

// ---------------------------------------------------------------------------
// Recent files

void CMainFrame::SetRecentFiles(const QStringList& paths) {
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* a = m_recentActions[i];
        if (i < paths.size()) {
            QString shown = QDir::toNativeSeparators(paths[i]);
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            a->setVisible(true);
        } else {
            a->setVisible(false);
        }
    }
    m_recentPlaceholder->setVisible(paths.isEmpty());
}

// ---------------------------------------------------------------------------
// Showing, activation, closing, dropping

void CMainFrame::InitialUpdateFrame() {
    if (m_notYetMaximised) {
        m_notYetMaximised = false;
        // The window takes its maximised size later on some platforms: the
        // board stays centred through those resizes until the user acts.
        m_view->CentreWhileResizing();
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
    }
    m_view->OnInitialUpdate();
    ActivateFrame();
}

void CMainFrame::ActivateFrame() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        UpdateLockIndicators();
        if (!isMinimized()) m_view->OnActivateView();
    }
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Nothing is asked: unsaved changes are dropped. Closing the document
    // stops every loop of evolution; they unwind once this returns, and the
    // window, view and document stay alive until the program ends.
    m_doc.OnCloseDocument();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (FirstLocalFile(event->mimeData()).isEmpty()) return QMainWindow::dragEnterEvent(event);
    event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QString path = FirstLocalFile(event->mimeData());
    if (path.isEmpty()) return QMainWindow::dropEvent(event);
    event->acceptProposedAction();
    activateWindow();
    // Opened once the drop is over, like a command: the drag source is not
    // kept waiting while the file is read and its messages are shown.
    QTimer::singleShot(0, this, [this, path] { emit FileDropped(path); });
}

// ---------------------------------------------------------------------------
// Accelerator keys

bool CMainFrame::IsMainWindowWidget(QObject* object) const {
    if (!object->isWidgetType()) return false;
    const QWidget* w = static_cast<QWidget*>(object);
    // The window itself, its children, and the toolbar when it floats.
    for (; w; w = w->parentWidget()) {
        if (w == this) return true;
        if (w->isWindow() && w != m_toolBar) return false;
    }
    return false;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock) UpdateLockIndicators();
    }
    if (event->type() != QEvent::KeyPress) return false;
    // Keys reach the window untranslated while a generation pumps events,
    // inside menus and in other windows.
    if (m_pump.IsPumping() || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;
    if (!IsMainWindowWidget(watched)) return false;
    const int id = MatchAccelerator(*static_cast<QKeyEvent*>(event));
    if (!id) return false;
    OnCommand(id);
    return true;
}
