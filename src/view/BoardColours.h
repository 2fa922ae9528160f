#pragma once
// The five screen colours of the board. Dead cells are drawn in a
// background colour that the Grid command switches between dark grey (the
// grid shows in the gaps) and black; the view keeps which one is in force.

#include <QtGui/qrgb.h>

namespace board_colours {

constexpr QRgb kGrid = 0xFF000000;            // underlay, shows in the gaps
constexpr QRgb kLive = 0xFF00FF00;            // cells whose value is 1
constexpr QRgb kBackgroundGrid = 0xFF606060;  // dead cells, grid shown (start)
constexpr QRgb kBackgroundNoGrid = 0xFF000000;// dead cells, grid hidden
constexpr QRgb kMarker = 0xFFFF0000;          // previews of mouse editing
constexpr QRgb kMargin = 0xFF808080;          // the view outside the board

// The colour of a cell drawn in `state` (1 live, 0 background, -1 marker);
// false for any other state, which draws nothing.
inline bool StateColour(int state, QRgb background, QRgb& colour) {
    switch (state) {
    case 1: colour = kLive; return true;
    case 0: colour = background; return true;
    case -1: colour = kMarker; return true;
    default: return false;
    }
}

}  // namespace board_colours
