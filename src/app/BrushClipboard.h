#pragma once
// The system clipboard as the Brush and Edit menus use it: the brush and the
// whole board go there as RLE text, and a pattern in any format the program
// reads comes back as a brush.

#include "board/Dish.h"

#include <string>

struct Brush;
class LifeField;

// The brush's rectangle as the RLE header's W x H, with the board's rule (a
// brush has no grid).
void CopyBrushToClipboard(const Brush& brush, const LifeRule& rule = {});

// The board's live cells, with "#CXRLE Pos" and the board's rule and grid,
// so that they read back in place.
void CopyBoardToClipboard(const LifeField& board);

// The pattern on the clipboard as a brush; false, with the message to show
// and brush unchanged, when it is larger than 300 x 200, follows another
// rule this program cannot run, has no cells or is no pattern.
bool BrushFromClipboard(Brush& brush, std::string& message);
