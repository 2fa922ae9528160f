#pragma once
// What a walk along a line does to each cell it passes.

enum class LineAction : int {
    Erase = 0,      // draw dead, write dead
    Paint = 1,      // draw live, write live
    Restore = 2,    // draw the cell as the board holds it
    Highlight = 3,  // draw the cell in the marker colour
};
