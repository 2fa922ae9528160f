/*
 * Defines the program-wide values with their start values and formats the status-bar texts for
 * ticks and benchmark timings.
 */
#include "life/ProgramState.h"

#include <cstdio>

int EvolveState = kEvolveStopped;
int slowSpeed = 5;
std::string modeText;
std::string ticksText;

std::string FormatTicks(int32_t tick) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%6d ticks\n", tick);
    return buf;
}

std::string FormatBenchmark(uint32_t t0Ms, uint32_t t1Ms) {
    const uint32_t elapsed = t1Ms - t0Ms;
    char buf[64];
    // Elapsed milliseconds over 25 generations, in seconds: 25000 ms gives 1.000 s/gen.
    std::snprintf(buf, sizeof buf, "%7.3f s/gen\n", elapsed / 25000.0);
    return buf;
}

void ResetProgramState() {
    EvolveState = kEvolveStopped;
    slowSpeed = 5;
    modeText.clear();
    ticksText.clear();
}
