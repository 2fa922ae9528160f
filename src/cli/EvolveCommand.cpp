#include "cli/EvolveCommand.h"

#include "cli/BoardFiles.h"
#include "life/Generation.h"

#include <memory>

namespace cli {

int RunEvolve(const CommandLine& command) {
    auto board = std::make_unique<LifeField>();  // too big for the stack
    const int read = ReadBoard(command.inPath, *board);
    if (read != kExitDone) return read;
    for (uint64_t i = 0; i < command.generations; ++i) ComputeGeneration(*board, [](int, int, uint8_t) {});
    return WriteBoard(command.outPath, *board, command.format);
}

}  // namespace cli
