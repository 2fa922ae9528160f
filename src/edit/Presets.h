#pragma once
// The seven preset brushes: pictures, sizes and names, in toolbar order
// (indexed by PresetId).

#include "edit/Brush.h"
#include "edit/PresetId.h"

struct PresetPicture {
    const char* name;       // the toolbar text, e.g. "Left Glider"
    int width;
    int height;
    const char* rows[9];    // one string per row from the top; 'X' live, '.' dead
};

// The table of all presets, kPresetCount entries.
const PresetPicture& GetPresetPicture(PresetId preset);

// Clears the brush and loads the preset's cells and size into it.
void BuildPresetBrush(PresetId preset, Brush& brush);
