// Big boards, wrapped edges and other rules, on a 50 % random soup:
// - Kernel: one generation of the soup with nothing skipped (the changes of
//   every block row found, as the painted step finds them): the fair measure
//   of a rule's kernel and of the edges' cost;
// - Packed: the packed board's first 1,000 generations, unwatched (what
//   petrisso-cli evolve runs), per generation;
// - Batch: the painted step's batch form over the first 1,000 generations;
// - Painted: the painted step reporting every changed cell to a callback
//   that counts them, over the first 100 generations.
// Arguments: the board's side, then the dish (see kDishes).

#include "board/LifeField.h"
#include "engine/Generation.h"
#include "engine/PackedLife.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

struct DishCase {
    const char* name;
    Edges edges;
    const char* rule;
};

const DishCase kDishes[] = {
    {"Life walls", Edges::Walls, "B3/S23"},
    {"Life wrap", Edges::Wrap, "B3/S23"},
    {"HighLife walls", Edges::Walls, "B36/S23"},
    {"Day & Night walls", Edges::Walls, "B3678/S34678"},
    {"Seeds walls", Edges::Walls, "B2/S"},
    {"Life without Death walls", Edges::Walls, "B3/S012345678"},
    {"generic B36/S125 walls", Edges::Walls, "B36/S125"},
    {"generic B36/S125 wrap", Edges::Wrap, "B36/S125"},
};

// Every cell live by a coin toss, 64 at a time, the same board for a side.
std::unique_ptr<LifeField> Soup(const benchmark::State& state) {
    const DishCase& c = kDishes[state.range(1)];
    const int side = static_cast<int>(state.range(0));
    auto board = std::make_unique<LifeField>(Dish{side, side, c.edges, *ParseRule(c.rule)});
    std::mt19937_64 rng(42);
    for (int y = 1; y <= side; ++y)
        for (int w = 0; w < board->RowWords(); ++w) board->SetRowWord(w, y, rng());
    return board;
}

void Label(benchmark::State& state, long generations) {
    state.SetLabel(kDishes[state.range(1)].name);
    state.counters["per gen"] =
        benchmark::Counter(double(generations), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Kernel(benchmark::State& state) {
    const auto board = Soup(state);
    generation_detail::BlockChanges changes;
    for (auto _ : state) {
        const generation_detail::ChangeFinder finder(*board);
        bool any = false;
        for (int r = 0; r < finder.Blocks(); ++r) any |= finder.Find(r, changes.words);
        benchmark::DoNotOptimize(any);
        benchmark::DoNotOptimize(changes.words[0]);
    }
    Label(state, state.iterations());
}

void BM_Packed(benchmark::State& state) {
    const auto start = Soup(state);
    auto packed = std::make_unique<PackedLife>();
    for (auto _ : state) {
        packed->Load(*start);
        packed->Run(1000);
        benchmark::DoNotOptimize(packed.get());
    }
    Label(state, 1000 * state.iterations());
}

template <bool kBatch>
void BM_Step(benchmark::State& state) {
    const auto start = Soup(state);
    auto board = std::make_unique<LifeField>(*start);
    const int cycle = kBatch ? 1000 : 100;
    ChangedRows rows;
    long changes = 0;
    int generation = 0;
    for (auto _ : state) {
        if (generation++ == cycle) {
            *board = *start;
            generation = 1;
        }
        if constexpr (kBatch) {
            changes += ComputeGenerationBatch(*board, rows);
        } else {
            ComputeGeneration(*board, [&](int, int, uint8_t) { ++changes; });
        }
        benchmark::DoNotOptimize(board->Plane());
    }
    Label(state, state.iterations());
    benchmark::DoNotOptimize(changes);
}

void Dishes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"side", "dish"});
    for (long dish = 0; dish < long(std::size(kDishes)); ++dish) b->Args({4096, dish});
    b->Unit(benchmark::kMillisecond);
}

void LifeOnly(benchmark::internal::Benchmark* b) {
    b->ArgNames({"side", "dish"});
    b->Args({4096, 0})->Args({4096, 1});
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Kernel)->Name("Kernel")->Apply(Dishes);
BENCHMARK(BM_Packed)->Name("Packed")->Apply(Dishes);
BENCHMARK_TEMPLATE(BM_Step, true)->Name("Batch")->Apply(Dishes);
BENCHMARK_TEMPLATE(BM_Step, false)->Name("Painted")->Apply(LifeOnly);

BENCHMARK_MAIN();
