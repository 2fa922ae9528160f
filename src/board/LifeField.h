#pragma once
// One complete Life board: the cells of its dish (size, edges, rule) inside a
// one-cell border that always reads dead, plus the board's generation
// counter. Playable cells are x 1..width, y 1..height; the border is column 0
// and width + 1, row 0 and height + 1.
//
// The cells are kept one bit each in the layout of CellPlane.h, which the
// generation engines compute on directly: the classic 300 x 200 board takes
// 11 kB, a 4096 x 4096 one 2.2 MB.
// A value: copying a board copies its dish, its counter and every cell.

#include "board/CellPlane.h"
#include "board/Dish.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

class LifeField {
public:
    explicit LifeField(const Dish& dish = Dish{}) { Reset(dish); }

    int32_t tick = 0;

    const Dish& GetDish() const { return m_dish; }
    int Width() const { return m_dish.width; }
    int Height() const { return m_dish.height; }
    bool OnBoard(int x, int y) const { return m_dish.Contains(x, y); }

    // Every cell dead; tick 0. The dish stays.
    void Clear() {
        std::fill(m_words.begin(), m_words.end(), uint64_t{0});
        tick = 0;
    }
    // A board of another dish, every cell dead, tick 0. Sides outside
    // Dish::kMinSide..kMaxSide are brought within them (callers check a dish
    // with IsValid first).
    void Reset(const Dish& dish) {
        m_dish = dish;
        m_dish.width = std::clamp(dish.width, Dish::kMinSide, Dish::kMaxSide);
        m_dish.height = std::clamp(dish.height, Dish::kMinSide, Dish::kMaxSide);
        m_layout = PlaneLayout(m_dish.width, m_dish.height);
        m_words.assign(m_layout.Size(), 0);
        tick = 0;
    }

    // No range checks: callers keep to x 0..width + 1, y 0..height + 1 and
    // write cells of the playable area only. 1 live, 0 dead.
    uint8_t GetCell(int x, int y) const {
        const int i = x - 1;  // column 0 is bit 63 of word -1
        return static_cast<uint8_t>(Row(i >> 6)[y] >> (i & 63) & 1);
    }
    void SetCell(int x, int y, uint8_t value) {
        const int i = x - 1;
        uint64_t& word = Row(i >> 6)[y];
        word = (word & ~(uint64_t{1} << (i & 63))) | uint64_t{value == 1} << (i & 63);
    }

    // Rows as words: 64 cells of row y (1..height) at once, word w
    // (0..RowWords() - 1) holding cells x = 64w + 1 .. 64w + 64, cell x at bit
    // (x - 1) % 64. Bits beyond the board's width read 0.
    int RowWords() const { return m_layout.words; }
    uint64_t RowWord(int w, int y) const { return Row(w)[y]; }
    // Bits beyond the board's width are dropped.
    void SetRowWord(int w, int y, uint64_t bits) {
        Row(w)[y] = w == m_layout.words - 1 ? bits & m_layout.LastWordMask() : bits;
    }
    // Cells x .. x + count - 1 of row y, all on the board, become live where
    // states[i] is 1; the others keep their state.
    void MarkLive(int x, int y, const uint8_t* states, int count) {
        for (int i = 0; i < count; ++i) {
            const int bit = x - 1 + i;
            Row(bit >> 6)[y] |= uint64_t{states[i] == 1} << (bit & 63);
        }
    }
    // Calls f(x, y) for every live cell, row by row from the top, left to
    // right within a row.
    template <class F>
    void ForEachLiveCell(F&& f) const {
        for (int y = 1; y <= m_dish.height; ++y)
            for (int w = 0; w < m_layout.words; ++w)
                for (uint64_t bits = Row(w)[y]; bits != 0; bits &= bits - 1)
                    f(64 * w + std::countr_zero(bits) + 1, y);
    }

    // The same size and the same live cells; ticks, edges and rules are not
    // compared.
    bool SameCells(const LifeField& other) const {
        return m_layout == other.m_layout && m_words == other.m_words;
    }

    // For the engines: the cells in the layout of CellPlane.h.
    const PlaneLayout& Layout() const { return m_layout; }
    const uint64_t* Plane() const { return m_words.data(); }
    uint64_t* Plane() { return m_words.data(); }

private:
    // Row 0 of word column w.
    const uint64_t* Row(int w) const { return m_words.data() + m_layout.Index(w, 0); }
    uint64_t* Row(int w) { return m_words.data() + m_layout.Index(w, 0); }

    Dish m_dish;
    PlaneLayout m_layout;
    PlaneWords m_words;
};
