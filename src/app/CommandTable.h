#pragma once
// The program's commands as one table of data: for every command id its
// name, menu text, status tip, tool tip, accelerator key and toolbar slot.
// The menus, the toolbar, the accelerators, the status tips and the tool tips
// are all built from it.

#include "commands/CommandIds.h"
#include "edit/PresetId.h"

#include <Qt>
#include <QString>

#include <span>

class QKeyEvent;

// An accelerator entry. A Char entry is a typed character ("+" on the main
// keyboard with Shift or on the number pad alike); a Key entry is a key with
// exactly the given modifiers (Shift, Ctrl, Alt), nothing else held.
struct Accelerator {
    enum Kind : int { None = 0, Char, Key };
    Kind kind = None;
    int key = 0;                       // Qt::Key, or the character for Char
    Qt::KeyboardModifiers modifiers{};  // Key entries only
};

// How a menu item names its key: as its menu text writes it (or not at all),
// or after the text, four blanks on, in the desktop's own words for the key
// (the items the program adds to the classic menus).
enum class KeyInMenu : bool { AsWritten, AfterText };

struct CommandSpec {
    int id;
    const char* name;       // ID_EVOLVE_GO ...
    const char* menuText;   // the menu item's text; nullptr: in no menu
    const char* statusTip;  // the message pane's text while it is pointed at; nullptr: none
    const char* toolTip;    // the toolbar button's tip; nullptr: none
    Accelerator accel;      // kind None: no key
    int toolbarSlot;        // 1..28 from the left (the missing slots are separators); 0: none
    KeyInMenu keyInMenu = KeyInMenu::AsWritten;
};

// Every command, in id order.
std::span<const CommandSpec> Commands();
// The row of a command id; nullptr for an id the program does not know.
// The recent-file ids ID_FILE_MRU_FILE1 .. +kRecentFileCount-1 share the row
// of ID_FILE_MRU_FILE1.
const CommandSpec* FindCommand(int id);

// The text of a command's menu item, its key named after it where the row
// asks for that; empty for a command in no menu.
QString MenuTextOf(const CommandSpec& c);

// Menu bar layout. An entry is a command (by id), a separator, the start
// and the end of a submenu, or the place of the recent-file list.
struct MenuEntry {
    enum Kind : int { Command, Separator, SubmenuBegin, SubmenuEnd, RecentFiles };
    Kind kind;
    int id;                // Command and RecentFiles
    const char* title;     // SubmenuBegin
};
struct MenuSpec {
    const char* title;
    std::span<const MenuEntry> entries;
};
std::span<const MenuSpec> MenuBarLayout();

// Toolbar slots 1..kToolbarSlots; a slot that no command occupies is a
// separator.
constexpr int kToolbarSlots = 28;
// The command in a slot, or 0 for a separator.
int ToolbarCommandAt(int slot);

// Length of the recent-file list of the File menu.
constexpr int kRecentFileCount = 4;
// Whether id opens an entry of the recent-file list (ID_FILE_MRU_FILE1 and
// the kRecentFileCount - 1 ids after it).
bool IsRecentFileCommand(int id);

// The toolbar command that loads a preset brush, and the preset a command
// loads (kPresetCount when it loads none).
int PresetCommand(PresetId preset);
PresetId PresetFromCommand(int id);

// The command that a key press stands for, or 0 when it is no accelerator.
int MatchAccelerator(const QKeyEvent& event);
// The same from the parts of a key press.
int MatchAccelerator(int key, Qt::KeyboardModifiers modifiers, const QString& text);
