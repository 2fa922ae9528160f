#include "app/CommandTable.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace {

constexpr Accelerator NoKey{};
// A typed character, a key with Ctrl alone, a key with no modifier.
constexpr Accelerator Ch(char c) { return {Accelerator::Char, c, {}}; }
constexpr Accelerator Ctrl(Qt::Key k) { return {Accelerator::Key, k, Qt::ControlModifier}; }
constexpr Accelerator Plain(Qt::Key k) { return {Accelerator::Key, k, {}}; }

// The id and its name, written once.
#define COMMAND(id) id, #id
// A random density below 100 %: its menu text has two blanks after the sign.
#define DENSITY(p) \
    {COMMAND(ID_RANDOM_##p), #p "%  Density", "Generate a random life field", nullptr, NoKey, 0}

const CommandSpec kCommands[] = {
    // id and name, menu text, status tip, tool tip, accelerator, toolbar slot
    {COMMAND(ID_EDIT_COPY_TO_SPARE), "&Copy to Spare", "Copy current life field to spare buffer", nullptr,
     NoKey, 0},
    {COMMAND(ID_EDIT_SWAP_SPARE), "&Swap Spare ", "Swap current life field with spare buffer", nullptr, NoKey,
     0},
    DENSITY(10),
    DENSITY(20),
    DENSITY(30),
    DENSITY(40),
    DENSITY(50),
    DENSITY(60),
    DENSITY(70),
    DENSITY(80),
    DENSITY(90),
    {COMMAND(ID_RANDOM_100), "100% Density", "Generate a full life field", nullptr, NoKey, 0},
    {COMMAND(ID_EVOLVE_GO), "&Go!", "Start continuous evolution", "Go! [Enter]", Plain(Qt::Key_Return), 12},
    {COMMAND(ID_EVOLVE_STEP), "&Single Step", "Evolve a single tick", "Single Step", NoKey, 14},
    {COMMAND(ID_EVOLVE_STOP), "S&top", "Stop evolution", "Stop", NoKey, 10},
    {COMMAND(ID_BRUSH_FLIP_HORIZ), "Flip &Horiz", "Mirror brush right-to-left", nullptr, NoKey, 0},
    {COMMAND(ID_BRUSH_FLIP_VERT), "Flip &Vert", "Mirror brush top-to-bottom", nullptr, NoKey, 0},
    {COMMAND(ID_BRUSH_ROTATE), "Rotate    SPACE", "Rotate brush 90 degrees", "Rotate Brush [SPACE]",
     Plain(Qt::Key_Space), 18},
    {COMMAND(ID_HELP_GAME_OF_LIFE), "The &Game of Life", "Describe the rules of Life", nullptr, NoKey, 0},
    {COMMAND(ID_HELP_PROGRAM_OPERATION), "&Program operation", "Describe this program's operation", nullptr,
     NoKey, 0},
    {COMMAND(ID_MODE_LINE), "Line mode", "Set line mode", "Line draw", NoKey, 6},
    {COMMAND(ID_MODE_BRUSH), "Brush mode", "Set brush mode", "Brush draw", NoKey, 7},
    {COMMAND(ID_MODE_FREEHAND), "Freehand mode", "Set Freehand mode", "Freehand draw", NoKey, 5},
    {COMMAND(ID_EVOLVE_BENCHMARK), nullptr, nullptr, nullptr, Ctrl(Qt::Key_B), 0},
    {COMMAND(ID_EVOLVE_SLOW), "S&low Motion", "Start Slow-motion evolution", "Go Slowly", NoKey, 13},
    {COMMAND(ID_PRESET_LEFT_GLIDER), nullptr, "Preset Brush: Left Glider", "Left Glider", NoKey, 19},
    {COMMAND(ID_PRESET_RIGHT_GLIDER), nullptr, "Preset Brush: Right Glider", "Right Glider", NoKey, 20},
    {COMMAND(ID_PRESET_RIGHT_SPACESHIP), nullptr, "Preset Brush: Right Spaceship", "Right Spaceship", NoKey,
     22},
    {COMMAND(ID_PRESET_LEFT_GLIDER_GUN), nullptr, "Preset Brush: Left Glider Gun", "Left Glider Gun", NoKey,
     23},
    {COMMAND(ID_PRESET_RIGHT_GLIDER_GUN), nullptr, "Preset Brush: Right Glider Gun", "Right Glider Gun",
     NoKey, 24},
    {COMMAND(ID_BRUSH_STORE), "S&tore", "Store Brush to Memory", "Store Brush", NoKey, 16},
    {COMMAND(ID_BRUSH_RECALL), "R&ecall", "Recall Brush from Memory", "Recall Brush", NoKey, 17},
    {COMMAND(ID_PRESET_LEFT_SPACESHIP), nullptr, "Preset Brush: Left Spaceship", "Left Spaceship", NoKey, 21},
    {COMMAND(ID_PRESET_EATER), nullptr, "Preset Brush: Eater", "Eater", NoKey, 25},
    {COMMAND(ID_EVOLVE_SET_SLOW_SPEED), "S&et Slow speed", "Adjust Slow-motion speed", "Set Slow speed",
     NoKey, 0},
    {COMMAND(ID_EDIT_AGAR), "&Agar", "Stable pattern - but try adding a pixel somewhere!", nullptr, NoKey, 0},
    {COMMAND(ID_VIEW_TINY_CELLS), "T&iny Cells", "Display tiny cells", nullptr, NoKey, 0},
    {COMMAND(ID_VIEW_SMALL_CELLS), "S&mall cells", "Display small cells", nullptr, NoKey, 0},
    {COMMAND(ID_VIEW_MEDIUM_CELLS), "M&edium cells", "Display medium cells", nullptr, NoKey, 0},
    {COMMAND(ID_VIEW_LARGE_CELLS), "L&arge cells", "Display large cells", nullptr, NoKey, 0},
    {COMMAND(ID_VIEW_FIT_BOARD), "&Fit Board", "Show the whole board in the window", nullptr, NoKey, 0},
    {COMMAND(ID_VIEW_GRID), "&Grid", "Show or hide the Grid", nullptr, NoKey, 0},
    {COMMAND(ID_VIEW_ZOOM_OUT), nullptr, "Zoom Out", "Zoom Out [-]", Ch('-'), 27},
    {COMMAND(ID_VIEW_ZOOM_IN), nullptr, "Zoom In", "Zoom In [+]", Ch('+'), 28},
    {COMMAND(ID_LAUNCH_COMPANION), nullptr, nullptr, nullptr, Ctrl(Qt::Key_L), 0},
    {COMMAND(ID_VIEW_DESCRIPTION), "&Description", "Show description from opened file (if any)", nullptr,
     NoKey, 0},

    {COMMAND(ID_BRUSH_COPY), "&Copy Brush", "Copy the brush to the clipboard as RLE text", "Copy Brush",
     Ctrl(Qt::Key_C), 0, KeyInMenu::AfterText},
    {COMMAND(ID_BRUSH_PASTE), "&Paste Brush", "Make the pattern on the clipboard the brush", "Paste Brush",
     Ctrl(Qt::Key_V), 0, KeyInMenu::AfterText},
    {COMMAND(ID_EDIT_COPY_BOARD), "Copy &Board", "Copy the whole life field to the clipboard as RLE text",
     "Copy Board", NoKey, 0},
    {COMMAND(ID_EVOLVE_JUMP_AHEAD), "&Jump Ahead...", "Evolve many generations at once, without drawing them",
     "Jump Ahead", Ctrl(Qt::Key_J), 0, KeyInMenu::AfterText},
    {COMMAND(ID_FILE_EXPORT_PICTURE), "&Export Picture...", "Write the life field as a PNG picture",
     "Export Picture", NoKey, 0},
    {COMMAND(ID_EVOLVE_STOP_WHEN_SETTLED), "Stop When &Settled",
     "Stop evolution when the life field has settled", "Stop When Settled", NoKey, 0},
    {COMMAND(ID_VIEW_POPULATION_PLOT), "Population &Plot",
     "Show or hide the plot of the population against the ticks", "Population Plot", NoKey, 0},
    {COMMAND(ID_EVOLVE_BOARD), "&Board...", "Choose the board's size, its edges and the rule", "Board", NoKey,
     0},

    {COMMAND(ID_FILE_NEW), "&New\tCtrl+N", "Clear life field", "Clear field", Ctrl(Qt::Key_N), 1},
    {COMMAND(ID_FILE_OPEN), "&Open...\tCtrl+O", "Open a life field from file", "Open", Ctrl(Qt::Key_O), 2},
    {COMMAND(ID_FILE_SAVE), "&Save\tCtrl+S", "Save the current life field to file", "Save", Ctrl(Qt::Key_S),
     3},
    {COMMAND(ID_FILE_SAVE_AS), "Save &As...", "Save the current life field with a new name", "Save As", NoKey,
     0},
    {COMMAND(ID_FILE_PRINT_SETUP), "P&rint Setup...", "Change the printer and printing options",
     "Print Setup", NoKey, 0},
    {COMMAND(ID_FILE_PRINT), "&Print...\tCtrl+P", "Print the current life field", "Print", Ctrl(Qt::Key_P),
     0},
    {COMMAND(ID_FILE_PRINT_PREVIEW), "Print Pre&view", "Display full pages", "Print Preview", NoKey, 0},
    {COMMAND(ID_FILE_MRU_FILE1), "Recent File", "Open this document", nullptr, NoKey, 0},
    {COMMAND(ID_EDIT_UNDO), "&Undo    Ctrl+Z", "Undo the last action", "Undo", Ctrl(Qt::Key_Z), 9},
    {COMMAND(ID_APP_ABOUT), "&About Petrisso...", "Revision and author information", nullptr, NoKey, 0},
    // Ctrl+Q, the desktop's usual key to quit, is the program's own: the
    // menu item keeps its text.
    {COMMAND(ID_APP_EXIT), "E&xit", "Quit the application", "Exit", Ctrl(Qt::Key_Q), 0},
    {COMMAND(ID_VIEW_TOOLBAR), "&Toolbar", "Show or hide the toolbar", "Toggle ToolBar", NoKey, 0},
    {COMMAND(ID_VIEW_STATUS_BAR), "&Status Bar", "Show or hide the status bar", "Toggle StatusBar", NoKey, 0},
};

#undef DENSITY
#undef COMMAND

using E = MenuEntry;
constexpr E Cmd(int id) { return {E::Command, id, nullptr}; }
constexpr E Sep() { return {E::Separator, 0, nullptr}; }

const MenuEntry kFileMenu[] = {
    Cmd(ID_FILE_NEW),           Cmd(ID_FILE_OPEN),          Cmd(ID_FILE_SAVE),
    Cmd(ID_FILE_SAVE_AS),       Cmd(ID_FILE_EXPORT_PICTURE), Sep(),
    Cmd(ID_FILE_PRINT),         Cmd(ID_FILE_PRINT_PREVIEW), Cmd(ID_FILE_PRINT_SETUP),
    Sep(),                      {E::RecentFiles, ID_FILE_MRU_FILE1, nullptr},
    Sep(),                      Cmd(ID_APP_EXIT),
};

const MenuEntry kEditMenu[] = {
    Cmd(ID_EDIT_UNDO),
    Sep(),
    Cmd(ID_EDIT_COPY_TO_SPARE),
    Cmd(ID_EDIT_SWAP_SPARE),
    {E::SubmenuBegin, 0, "&Random"},
    Cmd(ID_RANDOM_10),
    Cmd(ID_RANDOM_20),
    Cmd(ID_RANDOM_30),
    Cmd(ID_RANDOM_40),
    Cmd(ID_RANDOM_50),
    Cmd(ID_RANDOM_60),
    Cmd(ID_RANDOM_70),
    Cmd(ID_RANDOM_80),
    Cmd(ID_RANDOM_90),
    Cmd(ID_RANDOM_100),
    {E::SubmenuEnd, 0, nullptr},
    Cmd(ID_EDIT_AGAR),
    Sep(),
    Cmd(ID_MODE_FREEHAND),
    Cmd(ID_MODE_LINE),
    Cmd(ID_MODE_BRUSH),
    Sep(),
    Cmd(ID_EDIT_COPY_BOARD),
};

const MenuEntry kViewMenu[] = {
    Cmd(ID_VIEW_GRID),         Cmd(ID_VIEW_DESCRIPTION), Sep(),
    Cmd(ID_VIEW_TINY_CELLS),   Cmd(ID_VIEW_SMALL_CELLS), Cmd(ID_VIEW_MEDIUM_CELLS),
    Cmd(ID_VIEW_LARGE_CELLS),  Cmd(ID_VIEW_FIT_BOARD),   Sep(),
    Cmd(ID_VIEW_TOOLBAR),
    Cmd(ID_VIEW_STATUS_BAR),   Sep(),                    Cmd(ID_VIEW_POPULATION_PLOT),
};

const MenuEntry kEvolveMenu[] = {
    Cmd(ID_EVOLVE_GO),   Cmd(ID_EVOLVE_SLOW),           Cmd(ID_EVOLVE_STEP),
    Cmd(ID_EVOLVE_STOP), Cmd(ID_EVOLVE_SET_SLOW_SPEED), Cmd(ID_EDIT_UNDO),
    Sep(),               Cmd(ID_EVOLVE_JUMP_AHEAD), Cmd(ID_EVOLVE_STOP_WHEN_SETTLED),
    Sep(),               Cmd(ID_EVOLVE_BOARD),
};

const MenuEntry kBrushMenu[] = {
    Cmd(ID_BRUSH_FLIP_HORIZ), Cmd(ID_BRUSH_FLIP_VERT), Cmd(ID_BRUSH_ROTATE),
    Cmd(ID_BRUSH_STORE),      Cmd(ID_BRUSH_RECALL),    Sep(),
    Cmd(ID_BRUSH_COPY),       Cmd(ID_BRUSH_PASTE),
};

const MenuEntry kHelpMenu[] = {
    Cmd(ID_HELP_GAME_OF_LIFE),
    Cmd(ID_HELP_PROGRAM_OPERATION),
    Cmd(ID_APP_ABOUT),
};

const MenuSpec kMenuBar[] = {
    {"&File", kFileMenu},     {"&Edit", kEditMenu},   {"&View", kViewMenu},
    {"Ev&olve", kEvolveMenu}, {"&Brush", kBrushMenu}, {"&Help", kHelpMenu},
};

}  // namespace

bool IsRecentFileCommand(int id) { return id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + kRecentFileCount; }

namespace {

// In PresetId order.
constexpr int kPresetCommands[kPresetCount] = {
    ID_PRESET_LEFT_GLIDER,      ID_PRESET_RIGHT_GLIDER,      ID_PRESET_LEFT_SPACESHIP, ID_PRESET_RIGHT_SPACESHIP,
    ID_PRESET_LEFT_GLIDER_GUN,  ID_PRESET_RIGHT_GLIDER_GUN,  ID_PRESET_EATER,
};

}  // namespace

int PresetCommand(PresetId preset) { return kPresetCommands[preset]; }

PresetId PresetFromCommand(int id) {
    const auto* found = std::find(std::begin(kPresetCommands), std::end(kPresetCommands), id);
    return static_cast<PresetId>(found - std::begin(kPresetCommands));
}

std::span<const CommandSpec> Commands() { return kCommands; }

const CommandSpec* FindCommand(int id) {
    if (IsRecentFileCommand(id)) id = ID_FILE_MRU_FILE1;
    for (const CommandSpec& c : kCommands)
        if (c.id == id) return &c;
    return nullptr;
}

QString MenuTextOf(const CommandSpec& c) {
    QString text = QString::fromLatin1(c.menuText);
    if (c.keyInMenu == KeyInMenu::AfterText && c.accel.kind == Accelerator::Key) {
        const QKeySequence key(QKeyCombination(c.accel.modifiers, Qt::Key(c.accel.key)));
        text += QStringLiteral("    ") + key.toString(QKeySequence::NativeText);
    }
    return text;
}

std::span<const MenuSpec> MenuBarLayout() { return kMenuBar; }

int ToolbarCommandAt(int slot) {
    for (const CommandSpec& c : kCommands)
        if (c.toolbarSlot == slot) return c.id;
    return 0;
}

int MatchAccelerator(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The Enter of the number pad is the same key as Return.
    if (key == Qt::Key_Enter) key = Qt::Key_Return;
    for (const CommandSpec& c : kCommands) {
        const Accelerator& a = c.accel;
        switch (a.kind) {
        case Accelerator::None:
            break;
        case Accelerator::Char: {
            // A typed character: whatever Shift or the number pad took to type
            // it, but not with Ctrl or Alt, which type no character.
            if (held & (Qt::ControlModifier | Qt::AltModifier)) break;
            const bool typed = text.size() == 1 ? text.at(0) == QLatin1Char(char(a.key)) : key == a.key;
            if (typed) return c.id;
            break;
        }
        case Accelerator::Key:
            if (key == a.key && held == a.modifiers) return c.id;
            break;
        }
    }
    return 0;
}

int MatchAccelerator(const QKeyEvent& event) {
    return MatchAccelerator(event.key(), event.modifiers(), event.text());
}
