#pragma once
// petrisso-cli render [--scale K] IN OUT: the board of a pattern file as a
// PNG picture, drawn as the program shows it at cell size K.

#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"

namespace cli {

// Runs the command; reader messages and errors go to standard error.
int RunRender(const CommandLine& command);

}  // namespace cli
