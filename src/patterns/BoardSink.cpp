#include "patterns/BoardSink.h"

#include <algorithm>

namespace {

// What one direction of the board needs for a pattern of size cells from
// file coordinate start (or centred): whether it fits, and how many cells a
// board centred on file 0 would need.
struct AxisNeed {
    bool fits = true;
    int64_t need = 0;
};

AxisNeed NeedOf(const Declaration& extent, int64_t start, int64_t size, BoardAxis axis) {
    if (size <= 0) return {};
    // Centred patterns are moved in to fit when they can.
    if (extent.centred) return {size <= axis.cells, size};
    const int64_t last = start + size - 1;
    const bool fits = start + axis.origin >= 1 && last + axis.origin <= axis.cells;
    return {fits, 2 * std::max<int64_t>(1 - start, last)};
}

}  // namespace

int EnlargedSide(int side, int64_t need) {
    const int64_t rounded = (std::min<int64_t>(need, Dish::kMaxSide) + 32 + 63) / 64 * 64;
    return static_cast<int>(std::clamp<int64_t>(rounded, side, Dish::kMaxSide));
}

std::string EnlargeQuestion(int64_t patternWidth, int64_t patternHeight, const Dish& from, const Dish& to) {
    const auto size = [](int64_t w, int64_t h) { return std::to_string(w) + " \u00D7 " + std::to_string(h); };
    return "The pattern is " + size(patternWidth, patternHeight) + " cells and does not fit on the board (" +
           size(from.width, from.height) + ").\nEnlarge the board to " + size(to.width, to.height) + "?";
}

BoardSink::BoardSink(LifeField& board, ReaderMessages& messages, const DishChoice& choice)
    : m_board(board), m_messages(messages), m_choice(choice), m_frame(FrameOf(board.GetDish())) {}

BoardFrame BoardSink::Prepare(const Declaration& declared) {
    Dish dish = m_board.GetDish();
    if (declared.rule) dish.rule = *declared.rule;
    if (declared.grid) {
        dish.width = declared.grid->width;
        dish.height = declared.grid->height;
        dish.edges = declared.grid->edges;
    }
    if (m_choice.rule) dish.rule = *m_choice.rule;
    if (m_choice.edges) dish.edges = *m_choice.edges;
    if (m_choice.width && m_choice.height) {
        dish.width = *m_choice.width;
        dish.height = *m_choice.height;
    }
    // A grid puts the pattern where it ran; a size given stays.
    if (!declared.grid && !m_choice.width) dish = Enlarged(dish, declared.extentKnown ? declared : m_measured);
    if (!(dish == m_board.GetDish())) {
        const int32_t tick = m_board.tick;
        m_board.Reset(dish);
        m_board.tick = tick;
    }
    m_frame = FrameOf(m_board.GetDish());
    return m_frame;
}

Dish BoardSink::Enlarged(const Dish& dish, const Declaration& extent) {
    if (!extent.extentKnown) return dish;
    const BoardFrame frame = FrameOf(dish);
    const AxisNeed across = NeedOf(extent, extent.left, extent.width, frame.columns);
    const AxisNeed down = NeedOf(extent, extent.top, extent.height, frame.rows);
    if (across.fits && down.fits) return dish;
    Dish larger = dish;
    if (!across.fits) larger.width = EnlargedSide(dish.width, across.need);
    if (!down.fits) larger.height = EnlargedSide(dish.height, down.need);
    if (larger == dish) return dish;  // as large as a board can be
    return m_messages.Ask(EnlargeQuestion(extent.width, extent.height, dish, larger)) ? larger : dish;
}

void BoardSink::LiveRun(int64_t x, int64_t y, int64_t count) {
    const int64_t row = y + m_frame.rows.origin;
    const int64_t first = x + m_frame.columns.origin;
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

void BoardSink::Cells(int64_t x, int64_t y, const uint8_t* states, int64_t count) {
    const int64_t row = y + m_frame.rows.origin;
    const int64_t first = x + m_frame.columns.origin;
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
