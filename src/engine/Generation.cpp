// Finding the cells that change in one generation, a block row at a time, and
// the batch step that stores them without a report per cell.
//
// The kernels are the same source compiled for every pair of rule kernel
// and edges, each twice: for the baseline x86-64 instruction set and for
// AVX2, picked at run time. The 256-bit vectors use the compiler's vector
// extension, so in the AVX2 path each operation on one is a single
// instruction.

#include "engine/Generation.h"

#include "engine/BitKernels.h"
#include "engine/BlockStep.h"
#include "engine/RuleKernels.h"

#include <bit>
#include <cstring>

namespace generation_detail {
namespace {

using block_step::Rows;

template <class Rule, Edges E, bool kAvx2>
ALWAYS_INLINE bool FindWith(const ChangeFinder& finder, int r, uint64_t* changes) {
    const LifeField& board = finder.Board();
    const block_step::Source source(board.Plane(), board.Layout(), finder.RowAbove(), finder.RowBelow());
    const Rule rule(board.GetDish().rule);
    Rows any{};
    block_step::ComputeRun<E>(source, rule, r, 0, source.layout.words - 1, [&](int w, Rows next, Rows cell) {
        const Rows changed = next ^ cell;
        block_step::StoreRows(changes + 4 * w, changed);
        any |= changed;
    });
    return block_step::AnyBit(any);
}

template <class Rule, Edges E>
bool FindBaseline(const ChangeFinder& finder, int r, uint64_t* changes) {
    return FindWith<Rule, E, false>(finder, r, changes);
}

// Stores the changes of block row r into the board's plane; adds their rows
// to rows and returns births minus deaths.
ALWAYS_INLINE int StoreWith(const PlaneLayout& layout, uint64_t* plane, int r, const uint64_t* changes,
                            ChangedRows& rows) {
    int change = 0;
    const int top = 4 * r + 1;
    for (int w = 0; w < layout.words; ++w) {
        uint64_t* word = plane + layout.Index(w, top);
        for (int i = 0; i < 4; ++i) {
            const uint64_t bits = changes[4 * w + i];
            if (bits == 0) continue;
            change += std::popcount(bits & ~word[i]) - std::popcount(bits & word[i]);
            word[i] ^= bits;
            rows.Add(top + i);
        }
    }
    return change;
}

int StoreBaseline(const PlaneLayout& layout, uint64_t* plane, int r, const uint64_t* changes, ChangedRows& rows) {
    return StoreWith(layout, plane, r, changes, rows);
}

#ifdef PETRISSO_HAVE_AVX2_PATH
template <class Rule, Edges E>
PETRISSO_AVX2 bool FindAvx2(const ChangeFinder& finder, int r, uint64_t* changes) {
    return FindWith<Rule, E, true>(finder, r, changes);
}

PETRISSO_AVX2 int StoreAvx2(const PlaneLayout& layout, uint64_t* plane, int r, const uint64_t* changes,
                            ChangedRows& rows) {
    return StoreWith(layout, plane, r, changes, rows);
}

bool ProcessorHasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
               __builtin_cpu_supports("popcnt");
    }();
    return has;
}
#endif

}  // namespace

ChangeFinder::ChangeFinder(const LifeField& board, EnginePath path) : m_board(board) {
    const Dish& dish = board.GetDish();
    const bool wrap = dish.edges == Edges::Wrap;
    const bool avx2 = RunsAvx2(path);
    m_find = rule_kernels::WithKernelFor<Rows>(dish.rule, [&]<class Rule>(std::type_identity<Rule>) -> FindFunction {
#ifdef PETRISSO_HAVE_AVX2_PATH
        if (avx2) return wrap ? &FindAvx2<Rule, Edges::Wrap> : &FindAvx2<Rule, Edges::Walls>;
#endif
        return wrap ? &FindBaseline<Rule, Edges::Wrap> : &FindBaseline<Rule, Edges::Walls>;
    });
    if (!wrap) return;
    for (int w = 0; w < board.RowWords(); ++w) {
        m_rowAbove[w] = board.RowWord(w, board.Height());
        m_rowBelow[w] = board.RowWord(w, 1);
    }
}

}  // namespace generation_detail

bool RunsAvx2(EnginePath path) {
#ifdef PETRISSO_HAVE_AVX2_PATH
    return path == EnginePath::Best && generation_detail::ProcessorHasAvx2();
#else
    (void)path;
    return false;
#endif
}

int ComputeGenerationBatch(LifeField& board, ChangedRows& rows, EnginePath path) {
    using namespace generation_detail;
    const ChangeFinder finder(board, path);
    const PlaneLayout& layout = board.Layout();
    auto* store = &StoreBaseline;
#ifdef PETRISSO_HAVE_AVX2_PATH
    if (RunsAvx2(path)) store = &StoreAvx2;
#endif
    rows.Clear(layout.height);
    BlockChanges changes[2];
    int change = 0;
    bool pending = false;  // block row r - 1 has changes to store
    for (int r = 0; r <= finder.Blocks(); ++r) {
        const bool found = r < finder.Blocks() && finder.Find(r, changes[r & 1].words);
        if (pending) change += store(layout, board.Plane(), r - 1, changes[(r - 1) & 1].words, rows);
        pending = found;
    }
    NextTick(board);
    return change;
}
