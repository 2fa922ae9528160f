#pragma once
// The five screen colours of the board and the program-wide background
// colour of dead cells, which the Grid command switches.

#include <QtGui/qrgb.h>

namespace board_colours {

constexpr QRgb kGrid = 0xFF000000;            // underlay, shows in the gaps
constexpr QRgb kLive = 0xFF00FF00;            // cells whose value is 1
constexpr QRgb kBackgroundGrid = 0xFF606060;  // dead cells, grid shown (start)
constexpr QRgb kBackgroundNoGrid = 0xFF000000;// dead cells, grid hidden
constexpr QRgb kMarker = 0xFFFF0000;          // previews of mouse editing
constexpr QRgb kMargin = 0xFF808080;          // the view outside the board

extern QRgb backgroundColour;  // one for the whole program

// The current colour of dead cells.
inline QRgb Background() { return backgroundColour; }

// Dark grey <-> black.
void ToggleBackground();

// The colour of a cell drawn in `state` (1 live, 0 background, -1 marker);
// false for any other state, which draws nothing.
inline bool StateColour(int state, QRgb& colour) {
    switch (state) {
    case 1: colour = kLive; return true;
    case 0: colour = Background(); return true;
    case -1: colour = kMarker; return true;
    default: return false;
    }
}

}  // namespace board_colours

// True while dead cells are dark grey, i.e. the grid shows between them.
bool GridShown();
