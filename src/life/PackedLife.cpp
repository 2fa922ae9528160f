// The packed board's generation: for each 4-row block that may change, the
// live cells of every 3 x 3 neighbourhood are counted with bitwise adders over
// 256-bit vectors (four rows of one word column), and the block is stored
// into the plane of the next generation.
//
// Why blocks can be skipped: the plane written next still holds the
// generation two before the new one. A block whose neighbourhood (itself and
// the 8 blocks around it) equals what it was two generations before will
// also come out as it was two generations before, and that is what the plane
// already holds there.
//
// The step is the same source compiled for baseline x86-64 and for AVX2,
// chosen at run time like the painted step (generation_detail::UsesAvx2).

#include "life/PackedLife.h"

#include "life/Generation.h"
#include "life/BitKernels.h"

#include <bit>
#include <cstring>

namespace {

constexpr int W = PackedLife::kWords;
constexpr int S = PackedLife::kStride;
constexpr uint64_t kAllBlocks = (uint64_t{1} << PackedLife::kBlocksPerWord) - 1;
// Columns 257..300 are bits 0..43 of the last word; the bits above stay dead.
constexpr uint64_t kColumnsOfWord[W] = {~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0},
                                        (uint64_t{1} << (LifeField::kWidth - 256)) - 1};

// Row 0 of word column w (w -1..5) in a plane.
constexpr int WordColumn(int w) { return (w + 1) * S + PackedLife::kRowOffset; }

// Four consecutive rows of one word column.
typedef uint64_t Rows __attribute__((vector_size(32)));

ALWAYS_INLINE Rows LoadRows(const uint64_t* p) {
    Rows v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The number of live cells among rows y-1, y, y+1, 0..3, as the bit pair (lo, hi).
ALWAYS_INLINE void VerticalSum(const uint64_t* row, Rows& lo, Rows& hi) {
    const Rows up = LoadRows(row - 1), mid = LoadRows(row), down = LoadRows(row + 1);
    const Rows half = up ^ mid;
    lo = half ^ down;
    hi = (up & mid) | (half & down);
}

// One generation from cur into next. differs holds, per word column, the
// blocks that differed from two generations before; on return it holds the
// same for the new generation. Returns whether any block differs.
ALWAYS_INLINE bool Step(const uint64_t* cur, uint64_t* next, uint64_t* differs) {
    uint64_t before[W + 2] = {};  // word columns -1..5
    std::memcpy(before + 1, differs, sizeof(uint64_t) * W);
    uint64_t any = 0;
    for (int w = 0; w < W; ++w) {
        const uint64_t near = before[w] | before[w + 1] | before[w + 2];
        uint64_t todo = (near | near << 1 | near >> 1) & kAllBlocks;
        const uint64_t* c = cur + WordColumn(w);
        uint64_t* n = next + WordColumn(w);
        uint64_t changed = 0;
        for (; todo != 0; todo &= todo - 1) {
            const int block = std::countr_zero(todo);
            const int y = 4 * block + 1;
            Rows loL, hiL, lo, hi, loR, hiR;
            VerticalSum(c - S + y, loL, hiL);
            VerticalSum(c + y, lo, hi);
            VerticalSum(c + S + y, loR, hiR);
            // Column sums of the cells to the left (x - 1) and right (x + 1) of
            // each cell, the neighbouring word supplying the bit at either end.
            const Rows lo0 = (lo << 1) | (loL >> 63), hi0 = (hi << 1) | (hiL >> 63);
            const Rows lo2 = (lo >> 1) | (loR << 63), hi2 = (hi >> 1) | (hiR << 63);
            const Rows live = NextState(lo0, hi0, lo, hi, lo2, hi2, LoadRows(c + y)) & kColumnsOfWord[w];
            const Rows diff = live ^ LoadRows(n + y);
            std::memcpy(n + y, &live, sizeof live);
            changed |= uint64_t{(diff[0] | diff[1] | diff[2] | diff[3]) != 0} << block;
        }
        differs[w] = changed;
        any |= changed;
    }
    return any != 0;
}

struct RunState {
    uint64_t (*planes)[PackedLife::kPlaneWords];
    int& current;
    uint64_t* differs;
    uint32_t& tick;
};

ALWAYS_INLINE void RunWith(RunState s, uint64_t generations) {
    for (uint64_t done = 0; done < generations; ++done) {
        const bool moving = Step(s.planes[s.current], s.planes[s.current ^ 1], s.differs);
        s.current ^= 1;
        ++s.tick;
        if (!moving) {
            // Every block equals what it was two generations before: from here
            // the board alternates between the two planes (or stays, when they
            // are equal), so the rest of the run is a matter of parity.
            const uint64_t left = generations - done - 1;
            s.current ^= static_cast<int>(left & 1);
            s.tick += static_cast<uint32_t>(left);
            return;
        }
    }
}

ALWAYS_INLINE bool SameBlock(const uint64_t* a, const uint64_t* b, int offset) {
    const Rows diff = LoadRows(a + offset) ^ LoadRows(b + offset);
    return (diff[0] | diff[1] | diff[2] | diff[3]) == 0;
}

// Whether two planes hold the same cells. Where they differ is looked for
// first in the block at offset hint, then in the blocks that changed lately
// (flagged in differs, as Step leaves it), and only then everywhere; a block
// found to differ is left in hint. Compared with one board kept still, a
// board that moves on differs where it moves and keeps differing where it
// moved before, so most comparisons end at the first block or two.
ALWAYS_INLINE bool SamePlanes(const uint64_t* a, const uint64_t* b, const uint64_t* differs, int& hint) {
    if (!SameBlock(a, b, hint)) return false;
    for (int w = 0; w < W; ++w) {
        for (uint64_t blocks = differs[w]; blocks != 0; blocks &= blocks - 1) {
            const int offset = WordColumn(w) + 4 * std::countr_zero(blocks) + 1;
            if (!SameBlock(a, b, offset)) {
                hint = offset;
                return false;
            }
        }
    }
    for (int w = 0; w < W; ++w) {
        for (int y = 1; y <= LifeField::kHeight; y += 4) {
            const int offset = WordColumn(w) + y;
            if (!SameBlock(a, b, offset)) {
                hint = offset;
                return false;
            }
        }
    }
    return true;
}

ALWAYS_INLINE uint64_t RunUntilSameWith(RunState s, const uint64_t* target, uint64_t generations, bool& same) {
    int hint = WordColumn(0) + 1;
    same = false;
    for (uint64_t done = 0; done < generations;) {
        const bool moving = Step(s.planes[s.current], s.planes[s.current ^ 1], s.differs);
        s.current ^= 1;
        ++s.tick;
        ++done;
        if (SamePlanes(s.planes[s.current], target, s.differs, hint)) {
            same = true;
            return done;
        }
        if (!moving) {
            // From here the board alternates between the two planes: it
            // meets target in the next generation or never.
            const uint64_t left = generations - done;
            if (left > 0 && SamePlanes(s.planes[s.current ^ 1], target, s.differs, hint)) {
                s.current ^= 1;
                ++s.tick;
                same = true;
                return done + 1;
            }
            s.current ^= static_cast<int>(left & 1);
            s.tick += static_cast<uint32_t>(left);
            return generations;
        }
    }
    return generations;
}

void RunBaseline(RunState s, uint64_t generations) { RunWith(s, generations); }
uint64_t RunUntilSameBaseline(RunState s, const uint64_t* target, uint64_t generations, bool& same) {
    return RunUntilSameWith(s, target, generations, same);
}

#ifdef PETRISSO_HAVE_AVX2_PATH
PETRISSO_AVX2 void RunAvx2(RunState s, uint64_t generations) { RunWith(s, generations); }
PETRISSO_AVX2 uint64_t RunUntilSameAvx2(RunState s, const uint64_t* target, uint64_t generations, bool& same) {
    return RunUntilSameWith(s, target, generations, same);
}
#endif

}  // namespace

PackedLife::PackedLife() {
    std::memset(m_planes, 0, sizeof m_planes);
    for (uint64_t& d : m_differs) d = 0;  // a dead board stays dead
}

void PackedLife::Load(const LifeField& board) {
    uint64_t* plane = m_planes[0];
    std::memset(plane, 0, sizeof m_planes[0]);
    for (int x = 1; x <= LifeField::kWidth; ++x) {
        const uint8_t* column = board.cells + x * LifeField::kRows;
        const int bit = (x - 1) % 64;
        uint64_t* word = plane + WordColumn((x - 1) / 64);
        for (int y = 1; y <= LifeField::kHeight; ++y) word[y] |= uint64_t{column[y] != 0} << bit;
    }
    std::memcpy(m_planes[1], plane, sizeof m_planes[1]);
    m_current = 0;
    for (uint64_t& d : m_differs) d = kAllBlocks;  // nothing is known about the generation before
    m_tick = static_cast<uint32_t>(board.tick);
}

void PackedLife::Store(LifeField& board) const {
    std::memset(board.cells, 0, sizeof board.cells);
    const uint64_t* plane = Plane();
    for (int x = 1; x <= LifeField::kWidth; ++x) {
        uint8_t* column = board.cells + x * LifeField::kRows;
        const int bit = (x - 1) % 64;
        const uint64_t* word = plane + WordColumn((x - 1) / 64);
        for (int y = 1; y <= LifeField::kHeight; ++y) column[y] = static_cast<uint8_t>(word[y] >> bit & 1);
    }
    board.tick = Tick();
}

void PackedLife::Run(uint64_t generations) {
    const RunState state{m_planes, m_current, m_differs, m_tick};
#ifdef PETRISSO_HAVE_AVX2_PATH
    if (generation_detail::UsesAvx2()) return RunAvx2(state, generations);
#endif
    RunBaseline(state, generations);
}

uint64_t PackedLife::RunUntilSame(const PackedLife& target, uint64_t generations, bool& same) {
    const RunState state{m_planes, m_current, m_differs, m_tick};
#ifdef PETRISSO_HAVE_AVX2_PATH
    if (generation_detail::UsesAvx2()) return RunUntilSameAvx2(state, target.Plane(), generations, same);
#endif
    return RunUntilSameBaseline(state, target.Plane(), generations, same);
}

int PackedLife::Population() const {
    int count = 0;
    for (int w = 0; w < W; ++w) {
        const uint64_t* word = Plane() + WordColumn(w);
        for (int y = 1; y <= LifeField::kHeight; ++y) count += std::popcount(word[y]);
    }
    return count;
}

bool PackedLife::IsLive(int x, int y) const {
    return (Plane()[WordColumn((x - 1) / 64) + y] >> ((x - 1) % 64) & 1) != 0;
}

bool PackedLife::RepeatsEveryTwo() const {
    for (const uint64_t d : m_differs)
        if (d != 0) return false;
    return true;
}

bool PackedLife::SameCells(const PackedLife& other) const {
    for (int w = 0; w < W; ++w) {
        if (std::memcmp(Plane() + WordColumn(w) + 1, other.Plane() + WordColumn(w) + 1,
                        sizeof(uint64_t) * LifeField::kHeight) != 0)
            return false;
    }
    return true;
}

uint64_t PackedLife::Hash() const {
    // Four interleaved multiply-rotate chains, then a final mix of all four.
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    uint64_t h[4] = {1, 2, 3, 4};
    for (int w = 0; w < W; ++w) {
        const uint64_t* word = Plane() + WordColumn(w);
        for (int y = 1; y <= LifeField::kHeight; ++y)
            h[y % 4] = std::rotl((h[y % 4] ^ word[y]) * kMultiplier, 29);
    }
    uint64_t mixed = h[0] ^ std::rotl(h[1], 16) ^ std::rotl(h[2], 32) ^ std::rotl(h[3], 48);
    mixed ^= mixed >> 33;
    mixed *= 0xFF51AFD7ED558CCD;
    mixed ^= mixed >> 33;
    return mixed;
}
