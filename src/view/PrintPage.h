#pragma once
// The printed page: the board's live cells as black squares inside a thin
// black frame, scaled to the printable area. Independent of any printer, so
// the printout, the preview and tests all draw through the same code.

#include "board/LifeField.h"

class QPainter;

// Page geometry in tenths of a millimetre.
struct PrintLayout {
    int W;           // printable width
    int H;           // printable height
    int s;           // print pitch: min(W / 300, H / 200)
    int d;           // printed cell side: 2 * s / 3
    int leftOffset;  // (W - 300 * s) / 2: the board is centred across
};

PrintLayout ComputePrintLayout(int widthTenthsMm, int heightTenthsMm);

// Draws the page. The painter's coordinates must be tenths of a millimetre,
// origin at the top-left corner of the printable area, y growing downwards
// (see SetTenthsOfMillimetre). The board touches the top edge.
void DrawPrintPage(QPainter& painter, const LifeField& board, const PrintLayout& layout);

// Scales the painter so that one unit is 0.1 mm on a device of the given
// resolution in dots per inch.
void SetTenthsOfMillimetre(QPainter& painter, double dpiX, double dpiY);
