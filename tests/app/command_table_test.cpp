// The menus, the toolbar, the prompts and the accelerator keys of the main
// window, compared with the program's published command table written out
// here as data.

#include "app/CommandTable.h"
#include "edit/Presets.h"
#include "support/AppHarness.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <iterator>
#include <set>
#include <string>
#include <utility>

namespace {

// "-" is a separator, ">Title" opens a submenu and "<" closes it.
struct MenuExpectation {
    const char* title;
    std::vector<std::string> items;
};

const MenuExpectation kMenus[] = {
    {"&File",
     {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "&Export Picture...", "-",
      "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "Recent File", "-", "E&xit"}},
    {"&Edit",
     {"&Undo    Ctrl+Z", "-", "&Copy to Spare", "&Swap Spare ", ">&Random", "10%  Density", "20%  Density",
      "30%  Density", "40%  Density", "50%  Density", "60%  Density", "70%  Density", "80%  Density",
      "90%  Density", "100% Density", "<", "&Agar", "-", "Freehand mode", "Line mode", "Brush mode",
      "-", "Copy &Board"}},
    {"&View",
     {"&Grid", "&Description", "-", "T&iny Cells", "S&mall cells", "M&edium cells", "L&arge cells", "&Fit Board", "-",
      "&Toolbar", "&Status Bar", "-", "Population &Plot"}},
    {"Ev&olve",
     {"&Go!", "S&low Motion", "&Single Step", "S&top", "S&et Slow speed", "&Undo    Ctrl+Z", "-",
      "&Jump Ahead...    Ctrl+J", "Stop When &Settled", "-", "&Board..."}},
    {"&Brush", {"Flip &Horiz", "Flip &Vert", "Rotate    SPACE", "S&tore", "R&ecall", "-", "&Copy Brush    Ctrl+C",
                "&Paste Brush    Ctrl+V"}},
    {"&Help", {"The &Game of Life", "&Program operation", "&About Petrisso..."}},
};

// Flattens a menu as the expectations write it; recent-file entries that
// are hidden (no files yet) are left out.
void Flatten(QMenu* menu, std::vector<std::string>& out) {
    for (QAction* a : menu->actions()) {
        if (!a->isVisible()) continue;
        if (a->isSeparator()) {
            out.push_back("-");
        } else if (a->menu()) {
            out.push_back((QStringLiteral(">") + a->menu()->title()).toStdString());
            Flatten(a->menu(), out);
            out.push_back("<");
        } else {
            out.push_back(a->text().toStdString());
        }
    }
}

// Toolbar slots from the left: command, tool tip and status text; a null
// command is a separator.
struct ToolbarExpectation {
    int id;
    const char* toolTip;
    const char* statusTip;
};

const ToolbarExpectation kToolbar[] = {
    {ID_FILE_NEW, "Clear field", "Clear life field"},
    {ID_FILE_OPEN, "Open", "Open a life field from file"},
    {ID_FILE_SAVE, "Save", "Save the current life field to file"},
    {0, nullptr, nullptr},
    {ID_MODE_FREEHAND, "Freehand draw", "Set Freehand mode"},
    {ID_MODE_LINE, "Line draw", "Set line mode"},
    {ID_MODE_BRUSH, "Brush draw", "Set brush mode"},
    {0, nullptr, nullptr},
    {ID_EDIT_UNDO, "Undo", "Undo the last action"},
    {ID_EVOLVE_STOP, "Stop", "Stop evolution"},
    {0, nullptr, nullptr},
    {ID_EVOLVE_GO, "Go! [Enter]", "Start continuous evolution"},
    {ID_EVOLVE_SLOW, "Go Slowly", "Start Slow-motion evolution"},
    {ID_EVOLVE_STEP, "Single Step", "Evolve a single tick"},
    {0, nullptr, nullptr},
    {ID_BRUSH_STORE, "Store Brush", "Store Brush to Memory"},
    {ID_BRUSH_RECALL, "Recall Brush", "Recall Brush from Memory"},
    {ID_BRUSH_ROTATE, "Rotate Brush [SPACE]", "Rotate brush 90 degrees"},
    {ID_PRESET_LEFT_GLIDER, "Left Glider", "Preset Brush: Left Glider"},
    {ID_PRESET_RIGHT_GLIDER, "Right Glider", "Preset Brush: Right Glider"},
    {ID_PRESET_LEFT_SPACESHIP, "Left Spaceship", "Preset Brush: Left Spaceship"},
    {ID_PRESET_RIGHT_SPACESHIP, "Right Spaceship", "Preset Brush: Right Spaceship"},
    {ID_PRESET_LEFT_GLIDER_GUN, "Left Glider Gun", "Preset Brush: Left Glider Gun"},
    {ID_PRESET_RIGHT_GLIDER_GUN, "Right Glider Gun", "Preset Brush: Right Glider Gun"},
    {ID_PRESET_EATER, "Eater", "Preset Brush: Eater"},
    {0, nullptr, nullptr},
    {ID_VIEW_ZOOM_OUT, "Zoom Out [-]", "Zoom Out"},
    {ID_VIEW_ZOOM_IN, "Zoom In [+]", "Zoom In"},
};

// Status texts of the menu-only commands.
struct PromptExpectation {
    int id;
    const char* statusTip;
};

const PromptExpectation kMenuPrompts[] = {
    {ID_EDIT_COPY_TO_SPARE, "Copy current life field to spare buffer"},
    {ID_EDIT_SWAP_SPARE, "Swap current life field with spare buffer"},
    {ID_RANDOM_10, "Generate a random life field"},
    {ID_RANDOM_90, "Generate a random life field"},
    {ID_RANDOM_100, "Generate a full life field"},
    {ID_BRUSH_FLIP_HORIZ, "Mirror brush right-to-left"},
    {ID_BRUSH_FLIP_VERT, "Mirror brush top-to-bottom"},
    {ID_HELP_GAME_OF_LIFE, "Describe the rules of Life"},
    {ID_HELP_PROGRAM_OPERATION, "Describe this program's operation"},
    {ID_EVOLVE_SET_SLOW_SPEED, "Adjust Slow-motion speed"},
    {ID_EDIT_AGAR, "Stable pattern - but try adding a pixel somewhere!"},
    {ID_VIEW_TINY_CELLS, "Display tiny cells"},
    {ID_VIEW_SMALL_CELLS, "Display small cells"},
    {ID_VIEW_MEDIUM_CELLS, "Display medium cells"},
    {ID_VIEW_LARGE_CELLS, "Display large cells"},
    {ID_VIEW_GRID, "Show or hide the Grid"},
    {ID_VIEW_DESCRIPTION, "Show description from opened file (if any)"},
    {ID_VIEW_FIT_BOARD, "Show the whole board in the window"},
    {ID_FILE_SAVE_AS, "Save the current life field with a new name"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options"},
    {ID_FILE_PRINT, "Print the current life field"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages"},
    {ID_APP_ABOUT, "Revision and author information"},
    {ID_APP_EXIT, "Quit the application"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
    {ID_BRUSH_COPY, "Copy the brush to the clipboard as RLE text"},
    {ID_BRUSH_PASTE, "Make the pattern on the clipboard the brush"},
    {ID_EDIT_COPY_BOARD, "Copy the whole life field to the clipboard as RLE text"},
    {ID_EVOLVE_JUMP_AHEAD, "Evolve many generations at once, without drawing them"},
    {ID_FILE_EXPORT_PICTURE, "Write the life field as a PNG picture"},
    {ID_EVOLVE_STOP_WHEN_SETTLED, "Stop evolution when the life field has settled"},
    {ID_VIEW_POPULATION_PLOT, "Show or hide the plot of the population against the ticks"},
    {ID_EVOLVE_BOARD, "Choose the board's size, its edges and the rule"},
};

// Key presses and the command each one stands for (0: none).
struct KeyCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int id;
};

const KeyCase kKeys[] = {
    {"+ with Shift on the main keyboard", Qt::Key_Plus, Qt::ShiftModifier, "+", ID_VIEW_ZOOM_IN},
    {"+ on the number pad", Qt::Key_Plus, Qt::KeypadModifier, "+", ID_VIEW_ZOOM_IN},
    {"- on the main keyboard", Qt::Key_Minus, Qt::NoModifier, "-", ID_VIEW_ZOOM_OUT},
    {"- on the number pad", Qt::Key_Minus, Qt::KeypadModifier, "-", ID_VIEW_ZOOM_OUT},
    {"Ctrl+B", Qt::Key_B, Qt::ControlModifier, "\x02", ID_EVOLVE_BENCHMARK},
    {"Ctrl+L", Qt::Key_L, Qt::ControlModifier, "\x0c", ID_LAUNCH_COMPANION},
    {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, "\x0e", ID_FILE_NEW},
    {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, "\x0f", ID_FILE_OPEN},
    {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, "\x10", ID_FILE_PRINT},
    {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, "\x13", ID_FILE_SAVE},
    {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", ID_EVOLVE_GO},
    {"Enter of the number pad", Qt::Key_Enter, Qt::KeypadModifier, "\r", ID_EVOLVE_GO},
    {"Space", Qt::Key_Space, Qt::NoModifier, " ", ID_BRUSH_ROTATE},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a", ID_EDIT_UNDO},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03", ID_BRUSH_COPY},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16", ID_BRUSH_PASTE},
    {"Ctrl+J", Qt::Key_J, Qt::ControlModifier, "\x0a", ID_EVOLVE_JUMP_AHEAD},
    {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, "\x11", ID_APP_EXIT},
    // Not accelerators.
    {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, "\r", 0},
    {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, "\r", 0},
    {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, "\r", 0},
    {"Shift+Space", Qt::Key_Space, Qt::ShiftModifier, " ", 0},
    {"Ctrl+Shift+N", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, "\x0e", 0},
    {"Alt+N", Qt::Key_N, Qt::AltModifier, "n", 0},
    {"N alone", Qt::Key_N, Qt::NoModifier, "n", 0},
    {"= unshifted (the + key)", Qt::Key_Equal, Qt::NoModifier, "=", 0},
    {"Ctrl and +", Qt::Key_Plus, Qt::ControlModifier, "+", 0},
    {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, "\x19", 0},
};

class CommandTableTest : public AppTest {};

TEST_F(CommandTableTest, MenuBarHasEveryMenuAndItemInOrder) {
    const QList<QAction*> bar = Frame().menuBar()->actions();
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(std::size(kMenus)));
    for (size_t m = 0; m < std::size(kMenus); ++m) {
        SCOPED_TRACE(kMenus[m].title);
        QMenu* menu = bar[m]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title().toStdString(), kMenus[m].title);
        std::vector<std::string> items;
        Flatten(menu, items);
        EXPECT_EQ(items, kMenus[m].items);
    }
}

TEST_F(CommandTableTest, EveryKeyNameIsShownOnceAndTheMenusShowNoIcons) {
    for (QAction* top : Frame().menuBar()->actions()) {
        for (QAction* a : top->menu()->findChildren<QAction*>()) {
            // An action with a shortcut would have Qt add the key name after a
            // tab a second time (or, for "Ctrl+Z" after blanks, a first time
            // in the wrong place): the keys are the program's own.
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
        }
        for (QAction* a : top->menu()->actions()) {
            if (!a->icon().isNull()) {
                EXPECT_FALSE(a->isIconVisibleInMenu()) << a->text().toStdString();
            }
        }
    }
}

TEST_F(CommandTableTest, ToolbarHas23ButtonsAnd5SeparatorsWithTheirTips) {
    const QList<QAction*> actions = Frame().ToolBar()->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(kToolbar)));
    int buttons = 0;
    for (size_t i = 0; i < std::size(kToolbar); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i + 1));
        const ToolbarExpectation& e = kToolbar[i];
        QAction* a = actions[static_cast<qsizetype>(i)];
        if (!e.id) {
            EXPECT_TRUE(a->isSeparator());
            continue;
        }
        ++buttons;
        EXPECT_EQ(a, Act(e.id));
        EXPECT_EQ(a->toolTip().toStdString(), e.toolTip);
        EXPECT_EQ(a->statusTip().toStdString(), e.statusTip);
        EXPECT_FALSE(a->icon().isNull());
        EXPECT_FALSE(a->icon().pixmap(16, 16).isNull());
    }
    EXPECT_EQ(buttons, 23);
    EXPECT_TRUE(Frame().ToolBar()->isMovable());
    EXPECT_TRUE(Frame().ToolBar()->isFloatable());
}

TEST_F(CommandTableTest, MenuItemsCarryTheirPromptsAsStatusTips) {
    for (const PromptExpectation& e : kMenuPrompts) {
        QAction* a = Act(e.id);
        ASSERT_NE(a, nullptr) << std::hex << e.id;
        EXPECT_EQ(a->statusTip().toStdString(), e.statusTip) << std::hex << e.id;
    }
    EXPECT_EQ(Frame().RecentFileAction(0)->statusTip(), QStringLiteral("Open this document"));
}

TEST_F(CommandTableTest, HiddenCommandsHaveNoMenuItemButtonOrPrompt) {
    for (int id : {ID_EVOLVE_BENCHMARK, ID_LAUNCH_COMPANION}) {
        EXPECT_EQ(Act(id), nullptr) << std::hex << id;
        const CommandSpec* c = FindCommand(id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->statusTip, nullptr);
    }
    // The presets and the zoom commands are on the toolbar only.
    std::set<QAction*> inMenus;
    for (QAction* top : Frame().menuBar()->actions())
        for (QAction* a : top->menu()->findChildren<QAction*>()) inMenus.insert(a);
    for (QMenu* m : Frame().menuBar()->findChildren<QMenu*>())
        for (QAction* a : m->actions()) inMenus.insert(a);
    for (int id : {ID_PRESET_LEFT_GLIDER, ID_PRESET_RIGHT_GLIDER, ID_PRESET_LEFT_SPACESHIP,
                   ID_PRESET_RIGHT_SPACESHIP, ID_PRESET_LEFT_GLIDER_GUN, ID_PRESET_RIGHT_GLIDER_GUN,
                   ID_PRESET_EATER, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT})
        EXPECT_EQ(inMenus.count(Act(id)), 0u) << std::hex << id;
}

TEST(AcceleratorTable, KeysMapToTheirCommandsWithExactModifiers) {
    for (const KeyCase& k : kKeys)
        EXPECT_EQ(MatchAccelerator(k.key, k.modifiers, QString::fromLatin1(k.text)), k.id) << k.what;
}

TEST(AcceleratorTable, EachCommandRowIsConsistent) {
    std::set<int> ids;
    std::set<int> usedSlots;
    for (const CommandSpec& c : Commands()) {
        EXPECT_TRUE(ids.insert(c.id).second) << c.name;
        EXPECT_EQ(FindCommand(c.id), &c);
        if (c.toolbarSlot) {
            EXPECT_TRUE(usedSlots.insert(c.toolbarSlot).second) << c.name;
            EXPECT_NE(c.toolTip, nullptr) << c.name;  // a button always has a tool tip
        }
    }
    EXPECT_EQ(usedSlots.size(), 23u);
    const std::set<int> separators = {4, 8, 11, 15, 26};
    for (int slot = 1; slot <= kToolbarSlots; ++slot)
        EXPECT_EQ(ToolbarCommandAt(slot) == 0, separators.count(slot) == 1) << "slot " << slot;
}

// Each preset button loads its own preset, named as the button's tool tip.
TEST(PresetCommands, EachPresetHasItsToolbarCommand) {
    const std::pair<PresetId, int> presets[] = {
        {kPresetLeftGlider, ID_PRESET_LEFT_GLIDER},          {kPresetRightGlider, ID_PRESET_RIGHT_GLIDER},
        {kPresetLeftSpaceship, ID_PRESET_LEFT_SPACESHIP},    {kPresetRightSpaceship, ID_PRESET_RIGHT_SPACESHIP},
        {kPresetLeftGliderGun, ID_PRESET_LEFT_GLIDER_GUN},   {kPresetRightGliderGun, ID_PRESET_RIGHT_GLIDER_GUN},
        {kPresetEater, ID_PRESET_EATER},
    };
    static_assert(std::size(presets) == kPresetCount);
    for (const auto& [preset, id] : presets) {
        EXPECT_EQ(PresetCommand(preset), id);
        EXPECT_EQ(PresetFromCommand(id), preset);
        EXPECT_STREQ(FindCommand(id)->toolTip, GetPresetPicture(preset).name);
    }
    EXPECT_EQ(PresetFromCommand(ID_EVOLVE_GO), kPresetCount);
}

}  // namespace
