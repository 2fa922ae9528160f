#pragma once
// The program's pictures: the application icon and the toolbar buttons.
// The icon theme's standard pictures are used where one fits; every picture
// is also in the program's own resources (SVG), so the program looks
// complete without any icon theme. The preset buttons show the preset's own
// pattern.

#include <QIcon>

// The application icon (main window, About box): a glider on a dark board.
QIcon AppIcon();

// The picture of a toolbar command; a null icon for a command that has no
// toolbar button.
QIcon ToolbarIcon(int commandId);

// The program's own picture alone, without looking at the icon theme (tests,
// and the fallback of ToolbarIcon).
QIcon BuiltInToolbarIcon(int commandId);
