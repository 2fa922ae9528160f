#pragma once
// Where a board settles: the first generation whose board comes back some
// generations later, found without a limit on the period (petrisso-cli
// settle), and the period of a run found as it goes (jumping ahead). The
// window's run uses SettleDetector instead, which watches the boards as they
// come.

#include "board/LifeField.h"
#include "engine/EnginePath.h"

#include <cstdint>
#include <memory>
#include <optional>

class PackedLife;

struct Settlement {
    uint64_t generation;  // G: the first generation whose board comes back...
    uint64_t period;      // P: ...P generations later (the smallest such P)
    int population;       // live cells of that board
};

// Counting start as generation 0: the smallest G, then the smallest P, such
// that the board of generation G + P equals the board of generation G, when
// G + P <= maxGenerations (the repeat is seen within the boards of
// generations 0..maxGenerations); nothing otherwise. Every repeat is found
// by comparing whole boards, never by a hash.
//
// Runs Brent's cycle search on packed boards, keeping only two: finding P
// takes fewer than 3 * maxGenerations generations (about 2 * (G + P) when the
// board settles), pinning G down P + 2 * G more.
std::optional<Settlement> FindSettlement(const LifeField& start, uint64_t maxGenerations,
                                         EnginePath path = EnginePath::Best);

// Brent's search for the period of a run, done while the run goes on: it
// keeps the board of generation 2^k - 1 (counting the board it starts from as
// generation 0) and compares every board up to generation 2^(k+1) - 1 with
// it, whole, then keeps that one. A run that settles at generation G with
// period P shows it by generation 2^k - 1 + P, where 2^k is the first power
// of two that is at least G + 1 and at least P: by 2 * (G + P) or so.
// Memory: one packed board.
class PeriodSearch {
public:
    explicit PeriodSearch(const PackedLife& start);
    ~PeriodSearch();
    PeriodSearch(const PeriodSearch&) = delete;
    PeriodSearch& operator=(const PeriodSearch&) = delete;

    // Runs up to `generations` generations of run, which must hold the board
    // the search started from with every generation run through the search
    // since. Stops after the first board that equals one before it. Returns
    // how many generations were run.
    uint64_t Run(PackedLife& run, uint64_t generations);
    // The smallest P > 0 with which run's board comes back (from here on,
    // every P generations); 0 while none has been seen.
    uint64_t Period() const { return m_period; }

private:
    std::unique_ptr<PackedLife> m_kept;  // generation m_power - 1
    uint64_t m_power = 1;
    uint64_t m_since = 0;  // generations run since the kept board
    uint64_t m_period = 0;
};
