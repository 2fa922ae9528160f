#pragma once
// The four edit modes and the texts the mode pane shows for them.

#include <cstdint>

enum EditMode : int32_t { kFreehand, kLine, kDefineBrush, kBrushEdit };
inline constexpr int kEditModeCount = 4;

// "Freehand Edit", "Line Edit", "Define Brush", "Brush Edit".
inline constexpr const char* kEditModeTexts[kEditModeCount] = {"Freehand Edit", "Line Edit", "Define Brush",
                                                               "Brush Edit"};

inline const char* ModeTextOf(EditMode mode) {
    return mode >= 0 && mode < kEditModeCount ? kEditModeTexts[mode] : "";
}
