// What finding where a board settles costs: the SettleDetector's share of a
// watched generation (the step alone against the step and Observe, on the
// first 1,500 generations of a 50 % soup, which settles only at 1932), and
// petrisso-cli settle's search for the R-pentomino in process.

#include "engine/Generation.h"
#include "engine/SettleDetector.h"
#include "engine/SettleSearch.h"
#include "board/LifeField.h"
#include "SoupBoard.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<LifeField> Soup() {
    auto board = std::make_unique<LifeField>();
    FillSoup(*board);
    return board;
}

template <bool kObserve>
void BM_WatchedGeneration(benchmark::State& state) {
    const auto start = Soup();
    auto board = std::make_unique<LifeField>(*start);
    auto detector = std::make_unique<SettleDetector>();
    long changes = 0, settled = 0;
    int generation = 0;
    for (auto _ : state) {
        if (generation++ == 1500) {
            *board = *start;
            detector->Restart();
            generation = 1;
        }
        ComputeGeneration(*board, [&](int, int, uint8_t) { ++changes; });
        if constexpr (kObserve) settled += detector->Observe(*board);
        benchmark::DoNotOptimize(board->Plane());
    }
    state.counters["changes/gen"] = benchmark::Counter(double(changes) / double(state.iterations()));
    state.counters["settled"] = double(settled);
}

void BM_FindSettlementRPentomino(benchmark::State& state) {
    auto board = std::make_unique<LifeField>();
    for (const auto& [x, y] : {std::pair{149, 100}, {150, 99}, {150, 100}, {150, 101}, {151, 99}})
        board->SetCell(x, y, 1);
    for (auto _ : state) {
        const std::optional<Settlement> found = FindSettlement(*board, 100000);
        if (!found || found->generation != 1103) state.SkipWithError("wrong answer");
        benchmark::DoNotOptimize(found);
    }
}

}  // namespace

BENCHMARK_TEMPLATE(BM_WatchedGeneration, false)->Name("StepOnly");
BENCHMARK_TEMPLATE(BM_WatchedGeneration, true)->Name("StepAndObserve");
BENCHMARK(BM_FindSettlementRPentomino)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
