#include "engine/PopulationHistory.h"

#include <algorithm>

void PopulationHistory::Clear() {
    m_buckets.clear();
    m_ticksPerBucket = 1;
    m_max = 0;
}

void PopulationHistory::Record(int32_t tick, int population) {
    if (!m_buckets.empty() && tick < m_buckets.back().lastTick) Clear();
    m_max = std::max(m_max, population);
    if (!m_buckets.empty()) {
        Bucket& b = m_buckets.back();
        if (tick == b.lastTick || tick < b.firstTick + m_ticksPerBucket) {
            b.lastTick = tick;
            b.min = std::min(b.min, population);
            b.max = std::max(b.max, population);
            b.last = population;
            return;
        }
    }
    if (static_cast<int>(m_buckets.size()) == kMaxBuckets) MergeNeighbours();
    m_buckets.push_back({tick, tick, population, population, population});
}

void PopulationHistory::MergeNeighbours() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_buckets.size(); i += 2, ++kept) {
        Bucket merged = m_buckets[i];
        if (i + 1 < m_buckets.size()) {
            const Bucket& next = m_buckets[i + 1];
            merged.lastTick = next.lastTick;
            merged.min = std::min(merged.min, next.min);
            merged.max = std::max(merged.max, next.max);
            merged.last = next.last;
        }
        m_buckets[kept] = merged;
    }
    m_buckets.resize(kept);
    m_ticksPerBucket *= 2;
}
