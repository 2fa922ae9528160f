/*
 * Holds the preset pictures as text rows and turns one into a brush: BuildPresetBrush lists the
 * coordinates of every 'X' and hands that list, with the preset's size, to Brush::BuildFromCells,
 * which clears the brush before marking them. Both functions index the table unchecked, so the
 * preset must lie below kPresetCount.
 */
#include "edit/Presets.h"

namespace {

// Each entry holds exactly height strings of width characters; the remaining row pointers stay
// null and are never read.
constexpr PresetPicture kPresets[kPresetCount] = {
    {"Left Glider", 3, 3,
     {".X.",
      "X..",
      "XXX"}},
    {"Right Glider", 3, 3,
     {".X.",
      "..X",
      "XXX"}},
    {"Left Spaceship", 5, 4,
     {".X...",
      "X....",
      "X...X",
      "XXXX."}},
    {"Right Spaceship", 5, 4,
     {"...X.",
      "....X",
      "X...X",
      ".XXXX"}},
    {"Left Glider Gun", 36, 9,
     {"..........X.........................",
      "..........XXXX......................",
      "XX.........XXXX.......X.............",
      "XX.........X..X......X.X............",
      "...........XXXX....XX...X.........XX",
      "..........XXXX.....XX...X.........XX",
      "..........X........XX...X...........",
      ".....................X.X............",
      "......................X............."}},
    {"Right Glider Gun", 36, 9,
     {".........................X..........",
      "......................XXXX..........",
      ".............X.......XXXX.........XX",
      "............X.X......X..X.........XX",
      "XX.........X...XX....XXXX...........",
      "XX.........X...XX.....XXXX..........",
      "...........X...XX........X..........",
      "............X.X.....................",
      ".............X......................"}},
    {"Eater", 4, 4,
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
    // 36 * 9 = 324 entries, enough even if every cell of a glider gun were live.
    BrushCell list[kMaxPresetCells];
    int count = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // The row string picks y and its character picks x, so Left Glider's row 1, "X..",
            // yields cell (0, 1).
            if (p.rows[y][x] == 'X') list[count++] = BrushCell{x, y};
        }
    }
    brush.BuildFromCells(count, list, p.width, p.height);
}
