#pragma once
// Which code the engines run. The processor's best takes AVX2 where the
// processor has it; the portable code runs everywhere and gives the same
// generations, which is what tests compare the two on.

#include <cstdint>

enum class EnginePath : uint8_t { Best, Portable };

// Whether path runs the AVX2 code: the best path on a processor with AVX2
// (and a build that has that code).
bool RunsAvx2(EnginePath path);
