#include "engine/JumpAhead.h"

#include "engine/PackedLife.h"
#include "engine/SettleSearch.h"

#include <algorithm>
#include <memory>

uint64_t JumpAhead(LifeField& board, uint64_t generations, const std::function<bool(uint64_t done)>& progress,
                   const JumpOptions& options) {
    auto life = std::make_unique<PackedLife>(board, options.path);
    PeriodSearch search(*life);
    const uint64_t chunk = std::max<uint64_t>(options.chunk, 1);
    uint64_t done = 0;
    while (done < generations) {
        // The generations to compute before the next report.
        uint64_t budget = std::min(chunk, generations - done);
        if (life->RepeatsEveryTwo()) {
            budget = generations - done;  // finishes at once
        } else if (options.skipRepeats && search.Period() == 0) {
            const uint64_t ran = search.Run(*life, budget);
            done += ran;
            budget -= ran;
        }
        if (const uint64_t period = search.Period()) {
            // Every whole period left brings the same board back.
            const uint64_t left = generations - done;
            const uint64_t skipped = left - left % period;
            life->SkipCycles(skipped);
            done += skipped;
            budget = std::min(budget, left - skipped);
        }
        life->Run(budget);
        done += budget;
        if (progress && !progress(done)) break;
    }
    life->Store(board);
    return done;
}
