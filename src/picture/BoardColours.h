#pragma once
// The five screen colours of the board, which its pictures use too. Dead
// cells are drawn in a background colour that the Grid command switches
// between dark grey (the grid shows in the gaps) and black; the view keeps
// which one is in force.

#include <cstdint>

namespace board_colours {

// 0xAARRGGBB, the layout of Qt's QRgb.
using Colour = uint32_t;

constexpr Colour kGrid = 0xFF000000;              // underlay, shows in the gaps
constexpr Colour kLive = 0xFF00FF00;              // cells whose value is 1
constexpr Colour kBackgroundGrid = 0xFF606060;    // dead cells, grid shown (start)
constexpr Colour kBackgroundNoGrid = 0xFF000000;  // dead cells, grid hidden
constexpr Colour kMarker = 0xFFFF0000;            // previews of mouse editing
constexpr Colour kMargin = 0xFF808080;            // the view outside the board

// The colour of a cell drawn in `state` (1 live, 0 background, -1 marker);
// false for any other state, which draws nothing.
inline bool StateColour(int state, Colour background, Colour& colour) {
    switch (state) {
    case 1: colour = kLive; return true;
    case 0: colour = background; return true;
    case -1: colour = kMarker; return true;
    default: return false;
    }
}

}  // namespace board_colours
