#pragma once
// Which commands are enabled and which carry a check mark, computed afresh
// from five values. Commands without a rule here are always enabled.

#include "edit/EditMode.h"
#include "document/EvolveState.h"

#include <optional>

struct EnablingInputs {
    EvolveState evolveState;
    EditMode editMode;
    bool brushStored;
    int cellSize;      // 1, 2, 4 or 8; 0 below one pixel a cell
    bool gridShown;    // background colour is the dark grey
};

struct CommandUiState {
    bool enabled = true;
    std::optional<bool> checked;  // set only for commands with a check-mark rule
};

// The state of the command with this id (see commands/CommandIds.h).
CommandUiState QueryCommandState(int id, const EnablingInputs& in);
