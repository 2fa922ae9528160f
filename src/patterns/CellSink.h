#pragma once
// Where a pattern reader puts the live cells it finds: runs of cells in file
// coordinates, the coordinates of "#P" blocks and list lines, in which (0, 0)
// is board cell (150, 100). The same readers fill the board and, for the
// clipboard, a cell block of their own shape.

#include "board/LifeField.h"

#include <algorithm>
#include <cstdint>

inline constexpr int kBoardOriginX = 150;  // board column of file X = 0
inline constexpr int kBoardOriginY = 100;  // board row of file Y = 0

// Positions a reader counts up to. Everything beyond lies far off the board
// (and off any cell block), so readers stop counting there: with counts of at
// most 2^40 their sums stay exact in 64 bits, however many runs a file holds.
inline constexpr int64_t kFarOff = int64_t{1} << 42;

inline int64_t AddUpToFarOff(int64_t position, int64_t count) {
    return std::min(position + count, kFarOff);
}

class CellSink {
public:
    // count (at least 1) live cells from (x, y) to the right.
    virtual void LiveRun(int64_t x, int64_t y, int64_t count) = 0;

    // count cells from (x, y) to the right, each live where its state is 1
    // (0 dead): for readers that see cells one by one, where runs would cost
    // a guess per cell.
    virtual void Cells(int64_t x, int64_t y, const uint8_t* states, int64_t count) {
        for (int64_t i = 0; i < count;) {
            if (states[i] == 0) {
                ++i;
                continue;
            }
            int64_t end = i + 1;
            while (end < count && states[end] != 0) ++end;
            LiveRun(x + i, y, end - i);
            i = end;
        }
    }

protected:
    ~CellSink() = default;
};

// Sets cells live on the board; cells that fall off it are dropped and
// remembered, for the reader's "too big" warning.
class BoardSink final : public CellSink {
public:
    explicit BoardSink(LifeField& board) : m_board(board) {}

    void LiveRun(int64_t x, int64_t y, int64_t count) override {
        const int64_t row = y + kBoardOriginY;
        const int64_t first = x + kBoardOriginX;
        const int64_t last = first + count - 1;
        if (row < 1 || row > m_board.Height()) {
            m_tooBig = true;
            return;
        }
        const int64_t from = std::max<int64_t>(first, 1);
        const int64_t to = std::min<int64_t>(last, m_board.Width());
        if (from != first || to != last) m_tooBig = true;
        for (int64_t column = from; column <= to; ++column)
            m_board.SetCell(static_cast<int>(column), static_cast<int>(row), 1);
    }

    void Cells(int64_t x, int64_t y, const uint8_t* states, int64_t count) override {
        const int64_t row = y + kBoardOriginY;
        const int64_t first = x + kBoardOriginX;
        // states[onFrom .. onTo) fall on the board.
        const bool onRow = row >= 1 && row <= m_board.Height();
        const int64_t onFrom = onRow ? std::clamp<int64_t>(1 - first, 0, count) : 0;
        const int64_t onTo = onRow ? std::clamp<int64_t>(m_board.Width() + 1 - first, 0, count) : 0;
        // Without a branch per cell: a live cell stays live.
        if (onFrom < onTo)
            m_board.MarkLive(static_cast<int>(first + onFrom), static_cast<int>(row), states + onFrom,
                             static_cast<int>(onTo - onFrom));
        // The cells off the board only matter for the warning.
        const auto anyLive = [&](int64_t from, int64_t to) {
            for (int64_t i = from; i < to; ++i)
                if (states[i] != 0) return true;
            return false;
        };
        if (anyLive(0, onFrom) || anyLive(onTo, count)) m_tooBig = true;
    }

    bool TooBig() const { return m_tooBig; }

private:
    LifeField& m_board;
    bool m_tooBig = false;
};
