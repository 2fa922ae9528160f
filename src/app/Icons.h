#pragma once
// The program's pictures: the application icon and the toolbar buttons.
// Standard theme icons are used where one fits; every picture has a drawn
// fallback, so the program looks complete without any icon theme.

#include <QIcon>

// The application icon (main window, About box): a glider on a dark board.
QIcon AppIcon();

// The picture of a toolbar command; a null icon for a command that has no
// toolbar button.
QIcon ToolbarIcon(int commandId);

// The drawn picture alone, without looking at the icon theme (tests, and
// the fallback of ToolbarIcon).
QIcon DrawnToolbarIcon(int commandId);
