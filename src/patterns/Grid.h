#pragma once
// The bounded grid a pattern file may say its pattern runs on.

#include "board/Dish.h"

// A plane inside walls or a torus, sides Dish::kMinSide..kMaxSide: what an
// RLE rule's ":P1000,800" and ":T1000,800" name.
struct Grid {
    int width = 0;
    int height = 0;
    Edges edges = Edges::Walls;
};
