#pragma once
// A cell of the board named by column and row: x 1..width from the left, y
// 1..height from the top when it lies on the board. Editing and the view also
// use cells off the board (a mouse point right of or below it).

#include <cstdint>

struct BoardCell {
    int32_t x;
    int32_t y;
    bool operator==(const BoardCell&) const = default;
};
