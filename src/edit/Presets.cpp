#include "edit/Presets.h"

#include "commands/CommandIds.h"

namespace {

constexpr PresetPicture kPresets[kPresetCount] = {
    {"Left Glider", ID_PRESET_LEFT_GLIDER, 3, 3,
     {".X.",
      "X..",
      "XXX"}},
    {"Right Glider", ID_PRESET_RIGHT_GLIDER, 3, 3,
     {".X.",
      "..X",
      "XXX"}},
    {"Left Spaceship", ID_PRESET_LEFT_SPACESHIP, 5, 4,
     {".X...",
      "X....",
      "X...X",
      "XXXX."}},
    {"Right Spaceship", ID_PRESET_RIGHT_SPACESHIP, 5, 4,
     {"...X.",
      "....X",
      "X...X",
      ".XXXX"}},
    {"Left Glider Gun", ID_PRESET_LEFT_GLIDER_GUN, 36, 9,
     {"..........X.........................",
      "..........XXXX......................",
      "XX.........XXXX.......X.............",
      "XX.........X..X......X.X............",
      "...........XXXX....XX...X.........XX",
      "..........XXXX.....XX...X.........XX",
      "..........X........XX...X...........",
      ".....................X.X............",
      "......................X............."}},
    {"Right Glider Gun", ID_PRESET_RIGHT_GLIDER_GUN, 36, 9,
     {".........................X..........",
      "......................XXXX..........",
      ".............X.......XXXX.........XX",
      "............X.X......X..X.........XX",
      "XX.........X...XX....XXXX...........",
      "XX.........X...XX.....XXXX..........",
      "...........X...XX........X..........",
      "............X.X.....................",
      ".............X......................"}},
    {"Eater", ID_PRESET_EATER, 4, 4,
     {"..XX",
      "...X",
      "XXX.",
      "X..."}},
};

// Largest preset rectangle: the glider guns.
constexpr int kMaxPresetCells = 36 * 9;

}  // namespace

const PresetPicture& GetPresetPicture(PresetId preset) { return kPresets[preset]; }

void BuildPresetBrush(PresetId preset, Brush& brush) {
    const PresetPicture& p = kPresets[preset];
    BrushCell list[kMaxPresetCells];
    int count = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (p.rows[y][x] == 'X') list[count++] = BrushCell{x, y};
        }
    }
    brush.BuildFromCells(count, list, p.width, p.height);
}

PresetId PresetFromCommand(int commandId) {
    for (int i = 0; i < kPresetCount; ++i) {
        if (kPresets[i].commandId == commandId) return static_cast<PresetId>(i);
    }
    return kPresetCount;
}
