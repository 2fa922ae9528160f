#include "engine/SettleDetector.h"

#include "engine/BitKernels.h"
#include "engine/Generation.h"
#include "engine/PackedLife.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

typedef uint64_t Words __attribute__((vector_size(32)));

// A hash of the board's size and cells. Each block of 64 x 4 cells, one
// vector of the board's plane, goes into four multiply-xorshift chains: one
// step of a chain is a bijection, so boards of one size that differ in one
// block always hash differently.
ALWAYS_INLINE uint64_t HashCellsWith(const LifeField& board) {
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    const PlaneLayout& layout = board.Layout();
    Words chains = {1, 2, 3, static_cast<uint64_t>(layout.width) << 32 | static_cast<uint32_t>(layout.height)};
    for (int w = 0; w < layout.words; ++w) {
        const uint64_t* column = board.Plane() + layout.Index(w, 1);
        for (int block = 0; block < layout.blocks; ++block) {
            Words cells;
            std::memcpy(&cells, column + 4 * block, sizeof cells);
            chains = (chains ^ cells) * kMultiplier;
            chains ^= chains >> 29;
        }
    }
    uint64_t h = chains[0] ^ std::rotl(chains[1], 16) ^ std::rotl(chains[2], 32) ^ std::rotl(chains[3], 48);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCD;
    h ^= h >> 33;
    return h;
}

uint64_t HashCellsBaseline(const LifeField& board) { return HashCellsWith(board); }

#ifdef PETRISSO_HAVE_AVX2_PATH
PETRISSO_AVX2 uint64_t HashCellsAvx2(const LifeField& board) { return HashCellsWith(board); }
#endif

uint64_t HashCells(const LifeField& board, EnginePath path) {
#ifdef PETRISSO_HAVE_AVX2_PATH
    if (RunsAvx2(path)) return HashCellsAvx2(board);
#endif
    return HashCellsBaseline(board);
}

}  // namespace

SettleDetector::SettleDetector(SettleOptions options)
    : m_hashMask(options.hashBits >= 64 ? ~uint64_t{0} : (uint64_t{1} << options.hashBits) - 1),
      m_path(options.path),
      m_filter(size_t{1} << kFilterBits),
      m_checkpoints{std::make_unique<LifeField>(), std::make_unique<LifeField>()},
      m_earlier(std::make_unique<PackedLife>(options.path)),
      m_now(std::make_unique<PackedLife>(options.path)) {}

SettleDetector::~SettleDetector() = default;

void SettleDetector::StartOver() {
    m_seen = 0;
    m_settled.reset();
    std::fill(m_filter.begin(), m_filter.end(), uint16_t{0});
}

bool SettleDetector::Observe(const LifeField& board) {
    if (m_seen > 0 && board.tick == m_lastTick) return false;  // seen already
    const bool follows = static_cast<uint32_t>(board.tick) == static_cast<uint32_t>(m_lastTick) + 1;
    if (m_seen == 0 || !follows) StartOver();
    m_lastTick = board.tick;
    const int64_t index = m_seen++;
    if (m_settled) return false;

    if (index % kCheckpointEvery == 0) *m_checkpoints[index / kCheckpointEvery % 2] = board;
    const uint64_t hash = HashCells(board, m_path) & m_hashMask;
    const uint64_t filterMask = (uint64_t{1} << kFilterBits) - 1;
    if (m_filter[hash & filterMask] != 0) {
        // Nearest first: the first board that repeats does so only once
        // within the ring, unless the hash collides.
        const int reach = static_cast<int>(std::min<int64_t>(index, kMaxPeriod));
        for (int back = 1; back <= reach; ++back) {
            if (m_hashes[(index - back) % kMaxPeriod] != hash || !SameAsEarlier(board, back)) continue;
            const uint32_t first = static_cast<uint32_t>(board.tick) - static_cast<uint32_t>(back);
            m_settled = SettledAt{static_cast<int32_t>(first), back, m_now->Population()};
            return true;
        }
    }
    uint64_t& slot = m_hashes[index % kMaxPeriod];
    if (index >= kMaxPeriod) --m_filter[slot & filterMask];
    slot = hash;
    ++m_filter[hash & filterMask];
    return false;
}

bool SettleDetector::SameAsEarlier(const LifeField& board, int back) {
    // The earlier board, rebuilt from the checkpoint before it: that one is
    // still kept, being at most kMaxPeriod + kCheckpointEvery - 1 boards back.
    const int64_t earlier = m_seen - 1 - back;
    const int64_t checkpoint = earlier / kCheckpointEvery * kCheckpointEvery;
    m_earlier->Load(*m_checkpoints[checkpoint / kCheckpointEvery % 2]);
    m_earlier->Run(static_cast<uint64_t>(earlier - checkpoint));
    m_now->Load(board);
    return m_earlier->SameCells(*m_now);
}
