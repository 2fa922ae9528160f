/*
 * Answers, for one command id, whether it is enabled and whether it carries a check mark, using
 * only the five values in EnablingInputs. Mode, evolve, cell-size and grid commands get only a
 * check mark and stay enabled. Brush commands depend on brush editing or a stored brush. Stop
 * needs a run under way, and a long list of file, edit and evolve commands needs the board
 * stopped. Any other id gets the default state.
 */
#include "commands/CommandEnabling.h"

#include "commands/CommandIds.h"

namespace {

// The command stays enabled, and checked is set either way, so the caller knows the command has a
// check mark.
CommandUiState Checked(bool on) {
    CommandUiState s;
    s.checked = on;
    return s;
}

// Leaves checked empty, so no check mark is drawn.
CommandUiState Enabled(bool on) {
    CommandUiState s;
    s.enabled = on;
    return s;
}

}  // namespace

CommandUiState QueryCommandState(int id, const EnablingInputs& in) {
    const bool stopped = in.evolveState == kEvolveStopped;
    const bool brushEdit = in.editMode == kBrushEdit;
    switch (id) {
    // Check marks; these commands stay enabled.
    case ID_MODE_FREEHAND: return Checked(in.editMode == kFreehand);
    case ID_MODE_LINE: return Checked(in.editMode == kLine);
    // Both defining a brush and editing one check the brush command.
    case ID_MODE_BRUSH: return Checked(in.editMode == kDefineBrush || in.editMode == kBrushEdit);
    case ID_EVOLVE_GO: return Checked(in.evolveState == kEvolveRunning);
    case ID_EVOLVE_SLOW: return Checked(in.evolveState == kEvolveSlowMotion);
    // A cellSize of 0 checks none of these four commands.
    case ID_VIEW_LARGE_CELLS: return Checked(in.cellSize == 8);
    case ID_VIEW_MEDIUM_CELLS: return Checked(in.cellSize == 4);
    case ID_VIEW_SMALL_CELLS: return Checked(in.cellSize == 2);
    case ID_VIEW_TINY_CELLS: return Checked(in.cellSize == 1);
    case ID_VIEW_GRID: return Checked(in.gridShown);

    // The brush commands.
    case ID_BRUSH_FLIP_HORIZ:
    case ID_BRUSH_FLIP_VERT:
    case ID_BRUSH_ROTATE:
    case ID_BRUSH_STORE:
    case ID_BRUSH_COPY: return Enabled(brushEdit);
    case ID_BRUSH_RECALL: return Enabled(in.brushStored);

    // Evolution.
    case ID_EVOLVE_STOP: return Enabled(!stopped);

    // Commands that must wait until the board stops.
    case ID_EVOLVE_STEP:
    case ID_EVOLVE_JUMP_AHEAD:
    case ID_EVOLVE_BOARD:
    case ID_FILE_EXPORT_PICTURE:
    case ID_EDIT_COPY_TO_SPARE:
    case ID_EDIT_SWAP_SPARE:
    case ID_EDIT_UNDO:
    case ID_EVOLVE_SET_SLOW_SPEED:
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_FILE_PRINT_SETUP:
    case ID_HELP_GAME_OF_LIFE:
    // Only kEvolveStopped counts as stopped, so Slow Motion disables these commands as much as Go!
    // does.
    case ID_HELP_PROGRAM_OPERATION: return Enabled(stopped);

    // The default state: enabled, with checked unset.
    default: return CommandUiState{};
    }
}
