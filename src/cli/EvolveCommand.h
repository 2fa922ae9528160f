#pragma once
// petrisso-cli evolve: read a pattern file, compute generations, write the board.

#include "cli/CommandLine.h"

namespace cli {

// Exit statuses of the tool.
inline constexpr int kExitDone = 0;       // the read ran to its end (warnings allowed)
inline constexpr int kExitFailure = 1;    // wrong usage, a file that cannot be read or written
inline constexpr int kExitRefused = 2;    // the read stopped; OUT is not written

// Runs the command; reader messages and errors go to standard error.
int RunEvolve(const CommandLine& command);

}  // namespace cli
