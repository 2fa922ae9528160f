#pragma once
// The seven preset brushes, in toolbar order.

enum PresetId : int {
    kPresetLeftGlider = 0,
    kPresetRightGlider,
    kPresetLeftSpaceship,
    kPresetRightSpaceship,
    kPresetLeftGliderGun,
    kPresetRightGliderGun,
    kPresetEater,
    kPresetCount,
};
