#pragma once
// Program-wide values: one each for the whole run, shared by the document,
// the view and the main frame.

#include "life/Generation.h"

#include <string>

enum EvolveStateValue : int {
    kEvolveStopped = 0,
    kEvolveSlowMotion = 1,
    kEvolveRunning = 2,
};

extern int EvolveState;  // 0 stopped, 1 slow motion, 2 running (Go!)
extern int slowSpeed;    // 0..10, slow motion delay in units of 5,000,000 counts

// Scratch of the generation step, shared by every generation of the run.

// Status texts shown unchanged in the mode and ticks panes of the status bar.
extern std::string modeText;
extern std::string ticksText;

// "%6d ticks\n"
std::string FormatTicks(int32_t tick);
// "%7.3f s/gen\n" for 25 generations between two readings of a millisecond
// clock; the difference is taken as unsigned 32-bit, so a wrap of the clock
// between the readings still gives the right figure.
std::string FormatBenchmark(uint32_t t0Ms, uint32_t t1Ms);

// Puts every program-wide value back to its start value (tests use this).
void ResetProgramState();
