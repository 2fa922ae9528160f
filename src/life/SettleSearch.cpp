#include "life/SettleSearch.h"

#include "life/PackedLife.h"

#include <memory>

namespace {

// How far the first phase must look before it may say that no repeat lies
// within maxGenerations. It compares generation 2^k - 1 with the generations
// after it up to 2^k - 1 + 2^k, for k = 0, 1, 2...; a repeat at G with period
// P shows up in the first round with 2^k - 1 >= G and 2^k >= P. When
// G + P <= N, the round with the smallest 2^k >= N qualifies, and there the
// repeat shows up by generation 2^k - 1 + P <= 2^k - 1 + N.
uint64_t LastGenerationToCompare(uint64_t maxGenerations) {
    if (maxGenerations > (uint64_t{1} << 62)) return UINT64_MAX;  // more than can ever be run
    uint64_t power = 1;
    while (power < maxGenerations) power *= 2;
    return power - 1 + maxGenerations;
}

}  // namespace

std::optional<Settlement> FindSettlement(const LifeField& start, uint64_t maxGenerations) {
    // Phase 1: the period. The tortoise waits at generation 2^k - 1 while the
    // hare runs ahead up to 2^k generations; the first board of the hare equal
    // to the tortoise's is exactly one period ahead of it.
    const uint64_t last = LastGenerationToCompare(maxGenerations);
    auto tortoise = std::make_unique<PackedLife>(start);
    auto hare = std::make_unique<PackedLife>(start);
    uint64_t hareGeneration = 0, power = 1, period = 0;
    for (;;) {
        if (hareGeneration == last) return std::nullopt;
        hare->Run(1);
        ++hareGeneration;
        ++period;
        if (hare->SameCells(*tortoise)) break;
        if (period == power) {
            *tortoise = *hare;
            power *= 2;
            period = 0;
        }
    }
    if (period > maxGenerations) return std::nullopt;

    // Phase 2: the first generation. Two boards one period apart, started at
    // generations 0 and P, meet first at generation G.
    tortoise->Load(start);
    hare->Load(start);
    hare->Run(period);
    uint64_t generation = 0;
    while (!tortoise->SameCells(*hare)) {
        if (generation == maxGenerations - period) return std::nullopt;
        tortoise->Run(1);
        hare->Run(1);
        ++generation;
    }
    return Settlement{generation, period, tortoise->Population()};
}
