#include "cli/EvolveCommand.h"

#include "cli/BoardFiles.h"
#include "engine/JumpAhead.h"

#include <memory>

namespace cli {

int RunEvolve(const CommandLine& command) {
    auto board = std::make_unique<LifeField>();  // too big for the stack
    const int read = ReadBoard(command.inPath, *board, command.dish);
    if (read != kExitDone) return read;
    JumpAhead(*board, command.generations, {});  // nobody watches these generations
    return WriteBoard(command.outPath, *board, command.format);
}

}  // namespace cli
