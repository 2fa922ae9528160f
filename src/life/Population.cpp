#include "life/Population.h"

#include <cstdint>
#include <cstring>

int LiveCells(const LifeField& board) {
    // Every cell is 0 or 1, so eight cells add up as the bytes of a word
    // without carrying from one byte to the next for 255 words; then the
    // byte sums are folded into the total.
    constexpr int kWords = LifeField::kCells / 8;  // the few cells left over are border
    static_assert(8 * kWords > LifeField::kWidth * LifeField::kRows + LifeField::kHeight);
    constexpr uint64_t kLowBytes = 0x00FF00FF00FF00FF;
    int total = 0;
    for (int start = 0; start < kWords; start += 255) {
        uint64_t sums = 0;
        const int end = start + 255 < kWords ? start + 255 : kWords;
        for (int i = start; i < end; ++i) {
            uint64_t word;
            std::memcpy(&word, board.cells + 8 * i, sizeof word);
            sums += word;
        }
        const uint64_t pairs = (sums & kLowBytes) + (sums >> 8 & kLowBytes);  // four 16-bit sums
        total += static_cast<int>((pairs * 0x0001000100010001) >> 48);
    }
    return total;
}
