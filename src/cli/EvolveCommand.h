#pragma once
// petrisso-cli evolve: read a pattern file, compute generations, write the board.

#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"

namespace cli {

// Runs the command; reader messages and errors go to standard error.
int RunEvolve(const CommandLine& command);

}  // namespace cli
