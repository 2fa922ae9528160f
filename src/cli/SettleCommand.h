#pragma once
// petrisso-cli settle [--max N] IN: where the board of a pattern file settles.

#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"

namespace cli {

// Prints "generation G period P population X" and returns kExitDone, or
// "not settled within N generations" and returns kExitNotSettled; reader
// messages and errors go to standard error.
int RunSettle(const CommandLine& command);

}  // namespace cli
