#pragma once
// Helpers of the pattern-format tests: recording the reader's messages,
// looking at boards, random boards, and inputs too large to hold.

#include "board/LifeField.h"
#include "patterns/ReaderMessages.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <random>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

// Records what a read shows and asks; every question is answered with
// answer.
class RecordingMessages : public ReaderMessages {
public:
    void Show(const std::string& text) override { shown.push_back(text); }
    bool Ask(const std::string& question) override {
        asked.push_back(question);
        return answer;
    }
    std::vector<std::string> shown;
    std::vector<std::string> asked;
    bool answer = false;
};

using Cell = std::pair<int, int>;  // board x, y
using Cells = std::vector<Cell>;

// Live cells in row order, then column order.
inline Cells LiveCells(const LifeField& board) {
    Cells cells;
    for (int y = 1; y <= board.Height(); ++y)
        for (int x = 1; x <= board.Width(); ++x)
            if (board.GetCell(x, y) != 0) cells.emplace_back(x, y);
    return cells;
}

inline Cells Sorted(Cells cells) {
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    return cells;
}

inline Cells RowOfCells(int y, int fromX, int toX) {
    Cells cells;
    for (int x = fromX; x <= toX; ++x) cells.emplace_back(x, y);
    return cells;
}

inline Cells Joined(Cells a, const Cells& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline bool BorderIsDead(const LifeField& board) {
    for (int x = 0; x < (board.Width() + 2); ++x)
        if (board.GetCell(x, 0) != 0 || board.GetCell(x, (board.Height() + 2) - 1) != 0) return false;
    for (int y = 0; y < (board.Height() + 2); ++y)
        if (board.GetCell(0, y) != 0 || board.GetCell((board.Width() + 2) - 1, y) != 0) return false;
    return true;
}

// The board's storage holds its live cells and nothing else: no bit beyond
// its width, above or below it.
inline bool NothingOffTheBoard(const LifeField& board) {
    const PlaneLayout& layout = board.Layout();
    int stored = 0, onBoard = 0;
    for (std::size_t i = 0; i < layout.Size(); ++i) stored += std::popcount(board.Plane()[i]);
    for (int x = 1; x <= board.Width(); ++x)
        for (int y = 1; y <= board.Height(); ++y) onBoard += board.GetCell(x, y);
    return stored == onBoard;
}

inline LifeField BoardWithCells(const Cells& cells, const Dish& dish = Dish{}) {
    LifeField board(dish);
    for (const auto& [x, y] : cells) board.SetCell(x, y, 1);
    return board;
}

// percent of the playable cells live, the same board for the same seed.
inline LifeField RandomBoard(uint32_t seed, int percent, const Dish& dish = Dish{}) {
    std::mt19937 random(seed);
    LifeField board(dish);
    for (int x = 1; x <= board.Width(); ++x)
        for (int y = 1; y <= board.Height(); ++y)
            if (static_cast<int>(random() % 100) < percent) board.SetCell(x, y, 1);
    return board;
}

// A string literal with every byte, NUL included.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

inline long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Produces prefix, then unit repeated count times, then suffix, without ever
// holding more than one small buffer of it. Seeking goes back to the start
// only (which is all a reader that reads twice needs), unless seeking is off.
class GeneratedStreambuf : public std::streambuf {
public:
    GeneratedStreambuf(std::string prefix, std::string unit, uint64_t count, std::string suffix,
                       bool seekable = true)
        : m_prefix(std::move(prefix)), m_unit(std::move(unit)), m_count(count), m_suffix(std::move(suffix)),
          m_seekable(seekable) {}

    uint64_t produced() const { return m_produced; }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        std::size_t n = 0;
        while (n < sizeof m_buffer && m_stage < 3) {
            if (m_stage == 0) {
                n += Take(m_prefix, n);
                if (m_offset == m_prefix.size()) NextStage();
            } else if (m_stage == 1) {
                if (m_done == m_count) {
                    NextStage();
                    continue;
                }
                n += Take(m_unit, n);
                if (m_offset == m_unit.size()) {
                    m_offset = 0;
                    ++m_done;
                }
            } else {
                n += Take(m_suffix, n);
                if (m_offset == m_suffix.size()) NextStage();
            }
        }
        m_base += static_cast<uint64_t>(egptr() - eback());
        m_produced += n;
        setg(m_buffer, m_buffer, m_buffer + n);
        return n == 0 ? traits_type::eof() : traits_type::to_int_type(m_buffer[0]);
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode) override {
        if (m_seekable && from == std::ios_base::cur && offset == 0)
            return pos_type(static_cast<off_type>(m_base + static_cast<uint64_t>(gptr() - eback())));
        if (m_seekable && from == std::ios_base::beg && offset == 0) return Restart();
        return pos_type(off_type(-1));
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode) override {
        if (m_seekable && position == pos_type(0)) return Restart();
        return pos_type(off_type(-1));
    }

private:
    pos_type Restart() {
        m_stage = 0;
        m_offset = 0;
        m_done = 0;
        m_base = 0;
        setg(m_buffer, m_buffer, m_buffer);
        return pos_type(0);
    }
    std::size_t Take(const std::string& s, std::size_t at) {
        const std::size_t k = std::min(s.size() - m_offset, sizeof m_buffer - at);
        std::copy_n(s.data() + m_offset, k, m_buffer + at);
        m_offset += k;
        return k;
    }
    void NextStage() {
        ++m_stage;
        m_offset = 0;
    }

    std::string m_prefix, m_unit;
    uint64_t m_count;
    std::string m_suffix;
    bool m_seekable;
    int m_stage = 0;
    std::size_t m_offset = 0;
    uint64_t m_done = 0;
    uint64_t m_base = 0;  // stream position of the buffer's start
    uint64_t m_produced = 0;
    char m_buffer[1 << 16];
};
