#pragma once
// The live cells of a board, counted at once: for the population after a
// file, a fill or an edit. During a painted run the count follows the
// reported changes (+1 for a birth, -1 for a death) instead; the packed
// board counts its own (PackedLife::Population).

#include "board/LifeField.h"

int LiveCells(const LifeField& board);
