#pragma once
// How a board's cells lie in memory, one bit each: the layout that the board
// (LifeField) keeps them in and that both generation engines compute on, so
// that no engine packs or unpacks cells per generation.
//
// A row is cut into 64-cell words: word w of row y holds cells x = 64w + 1 ..
// 64w + 64, cell x at bit (x - 1) % 64. The words of one word column follow
// each other row by row, so the rows above and below a word are its
// neighbours in memory and four rows make one 256-bit vector:
//
//     word w of row y  at  (w + 1) * stride + kRowOffset + y
//
// Around the board everything reads dead: word columns -1 and `words`, row 0,
// the rows after the last one (up to the end of its 4-row block and one
// more), and the bits of the last word of a row beyond the board's width.
// Row 1 of every word column starts a 32-byte line.

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

struct PlaneLayout {
    static constexpr int kRowOffset = 3;

    int width = 0;
    int height = 0;
    int words = 0;   // words per row: width / 64 rounded up
    int blocks = 0;  // 4-row blocks per word column: height / 4 rounded up
    int stride = 0;  // words per word column, a multiple of 4

    constexpr PlaneLayout() = default;
    constexpr PlaneLayout(int w, int h)
        : width(w), height(h), words((w + 63) / 64), blocks((h + 3) / 4), stride(4 * blocks + 8) {}

    bool operator==(const PlaneLayout&) const = default;

    // All words, the dead ones around the board included.
    constexpr std::size_t Size() const { return static_cast<std::size_t>(words + 2) * static_cast<std::size_t>(stride); }
    // Word w (-1..words) of row y (0..4 * blocks + 1).
    constexpr std::ptrdiff_t Index(int w, int y) const {
        return static_cast<std::ptrdiff_t>(w + 1) * stride + kRowOffset + y;
    }
    // The bits of the last word of a row that are board cells.
    constexpr uint64_t LastWordMask() const { return ~uint64_t{0} >> (64 * words - width); }
};

// Storage for a plane: 32-byte aligned, so that the 4-row vectors of row 1
// onward never straddle a line.
template <class T>
struct PlaneAllocator {
    using value_type = T;
    static constexpr std::align_val_t kAlign{64};
    PlaneAllocator() = default;
    template <class U>
    PlaneAllocator(const PlaneAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlign)); }
    void deallocate(T* p, std::size_t) { ::operator delete(p, kAlign); }
    template <class U>
    bool operator==(const PlaneAllocator<U>&) const { return true; }
};

using PlaneWords = std::vector<uint64_t, PlaneAllocator<uint64_t>>;
