#pragma once
// The live cells of a board, counted at once: for the population after a
// file, a fill or an edit. During a painted run the count follows the
// reported changes (+1 for a birth, -1 for a death) instead; the packed
// board counts its own (PackedLife::Population) the same way.

#include "board/CellPlane.h"
#include "board/LifeField.h"
#include "engine/EnginePath.h"

#include <cstdint>

int LiveCells(const LifeField& board, EnginePath path = EnginePath::Best);

// The live cells of a plane in the layout of CellPlane.h; with the
// processor's population count instruction on the AVX2 path.
int CountLiveCells(const PlaneLayout& layout, const uint64_t* plane, EnginePath path = EnginePath::Best);
