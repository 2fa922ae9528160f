#pragma once
// The population of the board against its tick, for the plot: recorded since
// the tick last went back (a new board, a file, a fill, an edit), in at most
// kMaxBuckets buckets. When they are full, neighbouring buckets merge and
// each new bucket covers twice as many ticks, so a run of any length keeps a
// bounded record, with the smallest and largest population of each bucket.

#include <cstdint>
#include <vector>

class PopulationHistory {
public:
    static constexpr int kMaxBuckets = 2048;

    struct Bucket {
        int32_t firstTick;
        int32_t lastTick;
        int min;
        int max;
        int last;  // the population at lastTick
    };

    // The population at tick. The same tick again replaces the last figure
    // (an edit between generations); an earlier tick starts the record over;
    // a later one, also far later (a jump ahead), goes on with it.
    void Record(int32_t tick, int population);
    void Clear();

    const std::vector<Bucket>& Buckets() const { return m_buckets; }
    bool Empty() const { return m_buckets.empty(); }
    // How many ticks a new bucket takes in: 1, 2, 4, ...
    int64_t TicksPerBucket() const { return m_ticksPerBucket; }
    // The largest population recorded.
    int Max() const { return m_max; }

private:
    void MergeNeighbours();

    std::vector<Bucket> m_buckets;
    int64_t m_ticksPerBucket = 1;
    int m_max = 0;
};
