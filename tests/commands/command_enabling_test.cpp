#include "commands/CommandEnabling.h"
#include "commands/CommandIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Commands with a check-mark rule.
const std::vector<int> kCheckCommands = {
    ID_MODE_FREEHAND, ID_MODE_LINE, ID_MODE_BRUSH, ID_EVOLVE_GO, ID_EVOLVE_SLOW,
    ID_VIEW_LARGE_CELLS, ID_VIEW_MEDIUM_CELLS, ID_VIEW_SMALL_CELLS, ID_VIEW_TINY_CELLS, ID_VIEW_GRID,
};

// Commands with an enabling rule, and a sample of those with no rule at all.
const std::vector<int> kOtherCommands = {
    ID_BRUSH_FLIP_HORIZ, ID_BRUSH_FLIP_VERT, ID_BRUSH_ROTATE, ID_BRUSH_STORE, ID_BRUSH_RECALL,
    ID_EVOLVE_STOP, ID_EVOLVE_STEP, ID_EVOLVE_JUMP_AHEAD, ID_EVOLVE_BOARD, ID_FILE_EXPORT_PICTURE,
    ID_EDIT_COPY_TO_SPARE,
    ID_EDIT_SWAP_SPARE, ID_EDIT_UNDO,
    ID_EVOLVE_SET_SLOW_SPEED, ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS,
    ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_HELP_GAME_OF_LIFE,
    ID_HELP_PROGRAM_OPERATION,
    // no rule: always enabled
    ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_PRESET_LEFT_GLIDER, ID_PRESET_RIGHT_GLIDER,
    ID_PRESET_LEFT_SPACESHIP, ID_PRESET_RIGHT_SPACESHIP, ID_PRESET_LEFT_GLIDER_GUN,
    ID_PRESET_RIGHT_GLIDER_GUN, ID_PRESET_EATER, ID_RANDOM_10, ID_RANDOM_50, ID_RANDOM_100,
    ID_EDIT_AGAR, ID_EVOLVE_BENCHMARK, ID_LAUNCH_COMPANION, ID_VIEW_DESCRIPTION, ID_APP_ABOUT,
    ID_APP_EXIT,
};

const std::vector<int> kWaitForStop = {
    ID_EVOLVE_STEP, ID_EVOLVE_JUMP_AHEAD, ID_EVOLVE_BOARD, ID_FILE_EXPORT_PICTURE, ID_EDIT_COPY_TO_SPARE,
    ID_EDIT_SWAP_SPARE, ID_EDIT_UNDO, ID_EVOLVE_SET_SLOW_SPEED,
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW,
    ID_FILE_PRINT_SETUP, ID_HELP_GAME_OF_LIFE, ID_HELP_PROGRAM_OPERATION,
};

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool Has(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

}  // namespace

TEST(CommandEnabling, EveryRuleOverTheFiveInputs) {
    const std::vector<int> brushEditOnly = {ID_BRUSH_FLIP_HORIZ, ID_BRUSH_FLIP_VERT, ID_BRUSH_ROTATE,
                                            ID_BRUSH_STORE};
    struct Case {
        const char* what;
        EnablingInputs in;  // evolve state, edit mode, brush stored, cell size, grid
        std::vector<int> checked;   // every other check-mark command is unchecked
        std::vector<int> disabled;  // every other command is enabled
    } cases[] = {
        {"start", {kEvolveStopped, kFreehand, false, 4, true},
         {ID_MODE_FREEHAND, ID_VIEW_MEDIUM_CELLS, ID_VIEW_GRID},
         Join(brushEditOnly, {ID_BRUSH_RECALL, ID_EVOLVE_STOP})},
        {"running in Brush Edit", {kEvolveRunning, kBrushEdit, true, 8, false},
         {ID_MODE_BRUSH, ID_EVOLVE_GO, ID_VIEW_LARGE_CELLS},
         kWaitForStop},
        {"slow motion in Line mode", {kEvolveSlowMotion, kLine, false, 2, true},
         {ID_MODE_LINE, ID_EVOLVE_SLOW, ID_VIEW_SMALL_CELLS, ID_VIEW_GRID},
         Join(Join(brushEditOnly, {ID_BRUSH_RECALL}), kWaitForStop)},
        {"Define Brush after a Store", {kEvolveStopped, kDefineBrush, true, 1, false},
         {ID_MODE_BRUSH, ID_VIEW_TINY_CELLS},
         Join(brushEditOnly, {ID_EVOLVE_STOP})},
        {"Brush Edit, nothing stored", {kEvolveStopped, kBrushEdit, false, 4, true},
         {ID_MODE_BRUSH, ID_VIEW_MEDIUM_CELLS, ID_VIEW_GRID},
         {ID_BRUSH_RECALL, ID_EVOLVE_STOP}},
        {"running in Freehand after a Store", {kEvolveRunning, kFreehand, true, 4, false},
         {ID_MODE_FREEHAND, ID_EVOLVE_GO, ID_VIEW_MEDIUM_CELLS},
         Join(brushEditOnly, kWaitForStop)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int id : kCheckCommands) {
            SCOPED_TRACE(testing::Message() << "command 0x" << std::hex << id);
            const CommandUiState s = QueryCommandState(id, c.in);
            EXPECT_TRUE(s.enabled);
            ASSERT_TRUE(s.checked.has_value());
            EXPECT_EQ(*s.checked, Has(c.checked, id));
        }
        for (int id : kOtherCommands) {
            SCOPED_TRACE(testing::Message() << "command 0x" << std::hex << id);
            const CommandUiState s = QueryCommandState(id, c.in);
            EXPECT_FALSE(s.checked.has_value());
            EXPECT_EQ(s.enabled, !Has(c.disabled, id));
        }
    }
}
