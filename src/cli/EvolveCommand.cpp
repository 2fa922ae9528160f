#include "cli/EvolveCommand.h"

#include "cli/BoardFiles.h"
#include "life/PackedLife.h"

#include <memory>

namespace cli {

int RunEvolve(const CommandLine& command) {
    auto board = std::make_unique<LifeField>();  // too big for the stack
    const int read = ReadBoard(command.inPath, *board);
    if (read != kExitDone) return read;
    auto life = std::make_unique<PackedLife>(*board);  // nobody watches these generations
    life->Run(command.generations);
    life->Store(*board);
    return WriteBoard(command.outPath, *board, command.format);
}

}  // namespace cli
