#pragma once
// The five screen colours of the board, which its pictures use too. Dead
// cells are drawn in a background colour that the Grid command switches
// between dark grey (the grid shows in the gaps) and black; the view keeps
// which one is in force.

#include "board/CellPainter.h"

#include <cstdint>

namespace board_colours {

// 0xAARRGGBB, the layout of Qt's QRgb.
using Colour = uint32_t;

constexpr Colour kGrid = 0xFF000000;              // underlay, shows in the gaps
constexpr Colour kLive = 0xFF00FF00;              // live cells
constexpr Colour kBackgroundGrid = 0xFF606060;    // dead cells, grid shown (start)
constexpr Colour kBackgroundNoGrid = 0xFF000000;  // dead cells, grid hidden
constexpr Colour kMarker = 0xFFFF0000;            // previews of mouse editing
constexpr Colour kMargin = 0xFF808080;            // the view outside the board

// The colour of a cell drawn in ink; false for a value that is no ink,
// which draws nothing.
inline bool InkColour(CellInk ink, Colour background, Colour& colour) {
    switch (ink) {
    case CellInk::Live: colour = kLive; return true;
    case CellInk::Background: colour = background; return true;
    case CellInk::Marker: colour = kMarker; return true;
    }
    return false;
}

}  // namespace board_colours
