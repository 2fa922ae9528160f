#pragma once
// Notices that a watched run has settled into a still life or an oscillator
// of period up to kMaxPeriod, and where: the first tick G whose board comes
// back P generations later (smallest G, then smallest P; the same rule as
// FindSettlement), counted from the board it started over with.
//
// Feed it the board a run starts from and then the board after every
// generation, in order. Call Restart whenever the board changes in any other
// way (an edit, a file, a fill, undo): the next board observed is the new
// start. A board whose tick does not follow the last one observed also starts
// it over; the same tick again is taken as the same board, as when a run
// stops and starts again without an edit.
//
// Each board costs one hash of its cells, one pass over its bit-packed
// words; a repeat of the hash is confirmed by comparing whole boards,
// rebuilding the earlier one from a stored board by at most 1,023
// generations. Memory stays at six boards' cells and 40 kB, whatever the
// length of the run: about 110 kB for the classic board, 13 MB for a
// 4096 x 4096 one.

#include "board/LifeField.h"
#include "engine/EnginePath.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PackedLife;

struct SettleOptions {
    // How many low bits of every board hash are kept: 64 keeps all; fewer
    // make different boards often share one (what shows that a shared hash
    // is never taken for a repeat).
    int hashBits = 64;
    EnginePath path = EnginePath::Best;
};

struct SettledAt {
    int32_t tick;    // G: the tick of the first board that comes back...
    int period;      // P: ...P generations later
    int population;  // live cells of that board
};

class SettleDetector {
public:
    static constexpr int kMaxPeriod = 1000;

    explicit SettleDetector(SettleOptions options = {});
    ~SettleDetector();
    SettleDetector(const SettleDetector&) = delete;
    SettleDetector& operator=(const SettleDetector&) = delete;

    // The board was changed other than by a generation: forget every board seen.
    void Restart() {
        m_seen = 0;
        m_settled.reset();
    }
    // The next board of the run. True when it shows that the run has settled
    // (once; Settled() keeps the answer until the detector starts over).
    bool Observe(const LifeField& board);
    const std::optional<SettledAt>& Settled() const { return m_settled; }

private:
    static constexpr int kCheckpointEvery = 1024;
    static constexpr int kFilterBits = 14;

    void StartOver();
    // Whether board is the board observed `back` boards before it.
    bool SameAsEarlier(const LifeField& board, int back);

    uint64_t m_hashMask;
    EnginePath m_path;
    int64_t m_seen = 0;  // boards observed since the start; the next one's index
    int32_t m_lastTick = 0;
    std::optional<SettledAt> m_settled;
    // Hashes of the last kMaxPeriod boards, board i at i % kMaxPeriod.
    std::array<uint64_t, kMaxPeriod> m_hashes{};
    // How many of those hashes end in each value of their low kFilterBits
    // bits: most boards find a 0 here and need no search of the ring.
    std::vector<uint16_t> m_filter;
    // Boards kCheckpointEvery * k, the last two, board i in slot (i / kCheckpointEvery) % 2.
    std::unique_ptr<LifeField> m_checkpoints[2];
    std::unique_ptr<PackedLife> m_earlier, m_now;  // for confirming a repeat
};
