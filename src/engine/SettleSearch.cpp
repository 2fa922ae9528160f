#include "engine/SettleSearch.h"

#include "engine/PackedLife.h"

#include <algorithm>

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

PeriodSearch::PeriodSearch(const PackedLife& start) : m_kept(std::make_unique<PackedLife>(start)) {}

PeriodSearch::~PeriodSearch() = default;

uint64_t PeriodSearch::Run(PackedLife& run, uint64_t generations) {
    uint64_t done = 0;
    while (done < generations && m_period == 0) {
        // The first board equal to the kept one is exactly one period after it.
        bool same = false;
        const uint64_t ran = run.RunUntilSame(*m_kept, std::min(generations - done, m_power - m_since), same);
        done += ran;
        m_since += ran;
        if (same) {
            m_period = m_since;
        } else if (m_since == m_power) {
            *m_kept = run;
            if (m_power < (uint64_t{1} << 63)) m_power *= 2;
            m_since = 0;
        }
    }
    return done;
}

std::optional<Settlement> FindSettlement(const LifeField& start, uint64_t maxGenerations, EnginePath path) {
    // Phase 1: the period, from boards at most `last` generations on.
    auto hare = std::make_unique<PackedLife>(start, path);
    PeriodSearch search(*hare);
    search.Run(*hare, LastGenerationToCompare(maxGenerations));
    const uint64_t period = search.Period();
    if (period == 0 || period > maxGenerations) return std::nullopt;

    // Phase 2: the first generation. Two boards one period apart, started at
    // generations 0 and P, meet first at generation G.
    auto tortoise = std::make_unique<PackedLife>(start, path);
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
