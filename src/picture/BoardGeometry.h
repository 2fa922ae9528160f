#pragma once
// Pixel geometry of the board on the screen, which its pictures share: cell
// squares, the gaps between them, point to cell, scroll sizes and the
// centring rule. Pure functions, all lengths in screen pixels, all divisions
// integer divisions.

#include "board/BoardCell.h"
#include "board/Dish.h"

#include <algorithm>

namespace board_geometry {

constexpr int kLargestCell = 8;
constexpr int kSmallestCell = 1;

// 8 -> 12, 4 -> 6, 2 -> 3, 1 -> 1.
constexpr int PitchFromSize(int size) { return size + size / 2; }

// The classic board in board pixels (BoardExtent measures any board).
constexpr int BoardWidth(int pitch) { return Dish{}.width * pitch; }
constexpr int BoardHeight(int pitch) { return Dish{}.height * pitch; }

// Top-left board pixel of cell (x, y)'s square; its side is the cell size.
constexpr int CellLeft(int x, int pitch) { return (x - 1) * pitch; }
constexpr int CellTop(int y, int pitch) { return (y - 1) * pitch; }

// The cell under a client point (px, py >= 0) with the view scrolled to
// (sx, sy). A gap pixel belongs to the cell left of or above it. The result
// may lie off the board (column 301 and on, row 201 and on).
constexpr BoardCell PointToCell(int px, int py, int sx, int sy, int pitch) {
    return BoardCell{(px + sx) / pitch + 1, (py + sy) / pitch + 1};
}

// Scrolling moves 25 cells a page and 5 cells a line.
constexpr int PageScroll(int pitch) { return 25 * pitch; }
constexpr int LineScroll(int pitch) { return 5 * pitch; }

// The position that puts the board's centre on the centre of a client area
// of extent `client` (either direction), before the scroll range clamps it.
constexpr int CentreTarget(int boardExtent, int client) { return (boardExtent - client) / 2; }

// The largest scroll position for a client area of extent `client`.
constexpr int ScrollMaximum(int boardExtent, int client) { return std::max(0, boardExtent - client); }

// Below one pixel a cell the view merges 2, 4, 8 or 16 cells each way into
// one pixel, lit when any of them is live; the pitch is then 1.
constexpr int kLargestShrink = 16;

// The extent in board pixels of `cells` cells (either direction) at a pitch,
// or at `shrink` cells a pixel (shrink > 1, pitch 1).
constexpr int BoardExtent(int cells, int pitch, int shrink) {
    return shrink > 1 ? (cells + shrink - 1) / shrink : cells * pitch;
}

constexpr int ZoomedIn(int size) { return std::min(2 * size, kLargestCell); }
constexpr int ZoomedOut(int size) { return std::max(size / 2, kSmallestCell); }

}  // namespace board_geometry
