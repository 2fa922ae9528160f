#pragma once
// Whether and how the board evolves: the one value the Go! and Slow Motion
// loops run on, and that the command enabling rules read.

enum EvolveState : int {
    kEvolveStopped = 0,
    kEvolveSlowMotion = 1,
    kEvolveRunning = 2,
};
