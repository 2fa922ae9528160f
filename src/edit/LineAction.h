#pragma once
// What a walk along a line does to each cell it passes.

enum class LineAction {
    Erase,      // draw dead, write dead
    Paint,      // draw live, write live
    Restore,    // draw the cell as the board holds it
    Highlight,  // draw the cell in the marker colour
};
