#include "view/BoardColours.h"

namespace board_colours {

// Every run starts with the grid shown.
QRgb backgroundColour = kBackgroundGrid;

void ToggleBackground() {
    backgroundColour = backgroundColour == kBackgroundGrid ? kBackgroundNoGrid : kBackgroundGrid;
}

}  // namespace board_colours

bool GridShown() { return board_colours::Background() == board_colours::kBackgroundGrid; }
