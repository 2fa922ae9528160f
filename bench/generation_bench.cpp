// The generation step against the literal two-pass step it replaced, and the
// packed board of unwatched generations, on an empty board, the agar, a 50 %
// random soup and the R-pentomino.
// The callback of the two reporting steps counts the changes, as a painting
// callback would visit them; changes/gen is their mean over the generations a
// run happened to cover. The packed board reports nothing and runs one
// generation per iteration.

#include "engine/Generation.h"
#include "engine/PackedLife.h"
#include "board/LifeField.h"
#include "engine/support/ReferenceGeneration.h"
#include "SoupBoard.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum class Pattern { Empty, Agar, Soup, RPentomino };

// How many generations a run may take before the board is put back to its
// start, so that every iteration sees the same stretch of history: the soup
// replays its first 2,000 generations (the stretch the whole-process
// comparison in evolve_compare.sh runs), the R-pentomino its first 1,000.
int Cycle(Pattern p) {
    switch (p) {
        case Pattern::Soup: return 2000;
        case Pattern::RPentomino: return 1000;
        default: return 1 << 30;
    }
}

void Fill(LifeField& board, Pattern p) {
    board.Clear();
    switch (p) {
        case Pattern::Empty: break;
        case Pattern::Agar:
            for (int x = 1; x <= 299; ++x)
                for (int y = 1; y <= 197; ++y)
                    if (x % 3 != 0 && y % 3 != 0) board.SetCell(x, y, 1);
            break;
        case Pattern::Soup: FillSoup(board); break;
        case Pattern::RPentomino:
            board.SetCell(149, 100, 1);
            board.SetCell(150, 99, 1);
            board.SetCell(150, 100, 1);
            board.SetCell(150, 101, 1);
            board.SetCell(151, 99, 1);
            break;
    }
}

enum class Engine { Fast, Reference, Packed };

template <Engine kEngine>
void BM_Generation(benchmark::State& state) {
    const auto pattern = static_cast<Pattern>(state.range(0));
    auto start = std::make_unique<LifeField>();
    Fill(*start, pattern);
    auto board = std::make_unique<LifeField>(*start);
    auto packed = std::make_unique<PackedLife>(*start);
    const int cycle = Cycle(pattern);
    long changes = 0;
    int generation = 0;
    for (auto _ : state) {
        if (generation++ == cycle) {
            *board = *start;
            packed->Load(*start);
            generation = 1;
        }
        auto count = [&](int, int, uint8_t) { ++changes; };
        if constexpr (kEngine == Engine::Fast) {
            ComputeGeneration(*board, count);
        } else if constexpr (kEngine == Engine::Reference) {
            ReferenceComputeGeneration(*board, count);
        } else {
            packed->Run(1);
        }
        benchmark::DoNotOptimize(board->Plane());
        benchmark::DoNotOptimize(packed.get());
    }
    if constexpr (kEngine != Engine::Packed)
        state.counters["changes/gen"] = benchmark::Counter(double(changes) / double(state.iterations()));
}

void Patterns(benchmark::internal::Benchmark* b) {
    b->ArgName("pattern");
    for (int p = 0; p <= 3; ++p) b->Arg(p);
}

}  // namespace

// pattern: 0 empty, 1 agar, 2 50 % soup (first 2,000 generations), 3 R-pentomino
BENCHMARK_TEMPLATE(BM_Generation, Engine::Fast)->Name("Fast")->Apply(Patterns);
BENCHMARK_TEMPLATE(BM_Generation, Engine::Reference)->Name("Reference")->Apply(Patterns);
BENCHMARK_TEMPLATE(BM_Generation, Engine::Packed)->Name("Packed")->Apply(Patterns);

BENCHMARK_MAIN();
