#pragma once
// Small board helpers for the document tests.

#include "board/LifeField.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

inline int CountLive(const LifeField& b) {
    int n = 0;
    for (int x = 0; x <= b.Width() + 1; ++x)
        for (int y = 0; y <= b.Height() + 1; ++y) n += b.GetCell(x, y) != 0;
    return n;
}

inline bool BorderDead(const LifeField& b) {
    for (int x = 0; x <= b.Width() + 1; ++x)
        if (b.GetCell(x, 0) || b.GetCell(x, b.Height() + 1)) return false;
    for (int y = 0; y <= b.Height() + 1; ++y)
        if (b.GetCell(0, y) || b.GetCell(b.Width() + 1, y)) return false;
    return true;
}

// Same dish, same tick and same cells, border included; names the first
// difference.
inline ::testing::AssertionResult SameBoard(const LifeField& a, const LifeField& b) {
    if (!(a.GetDish() == b.GetDish()))
        return ::testing::AssertionFailure() << DescribeDish(a.GetDish()) << " vs " << DescribeDish(b.GetDish());
    if (a.tick != b.tick)
        return ::testing::AssertionFailure() << "tick " << a.tick << " vs " << b.tick;
    for (int x = 0; x <= a.Width() + 1; ++x)
        for (int y = 0; y <= a.Height() + 1; ++y)
            if (a.GetCell(x, y) != b.GetCell(x, y))
                return ::testing::AssertionFailure()
                       << "cell (" << x << ", " << y << ") " << int(a.GetCell(x, y)) << " vs "
                       << int(b.GetCell(x, y));
    return ::testing::AssertionSuccess();
}

inline LifeField BoardWith(std::initializer_list<std::pair<int, int>> live, int32_t tick = 0) {
    LifeField b;
    for (auto [x, y] : live) b.SetCell(x, y, 1);
    b.tick = tick;
    return b;
}

// A glider heading down and right, its top-left corner at (x, y).
inline LifeField Glider(int x, int y, int32_t tick = 0) {
    return BoardWith({{x + 1, y}, {x + 2, y + 1}, {x, y + 2}, {x + 1, y + 2}, {x + 2, y + 2}}, tick);
}

// Sets cells given relative to (x0, y0).
inline void AddCells(LifeField& board, int x0, int y0, const std::vector<std::pair<int, int>>& cells) {
    for (auto [x, y] : cells) board.SetCell(x0 + x, y0 + y, 1);
}

inline LifeField RPentomino() { return BoardWith({{149, 100}, {150, 99}, {150, 100}, {150, 101}, {151, 99}}); }

// Oscillators, with their top-left corner at (x0, y0).
// Period 3, 48 cells in a 13 x 13 square.
inline void AddPulsar(LifeField& board, int x0, int y0) {
    for (const int a : {0, 5, 7, 12})
        for (const int b : {2, 3, 4, 8, 9, 10}) AddCells(board, x0, y0, {{b, a}, {a, b}});
}

// Period 15, 10 x 3.
inline void AddPentadecathlon(LifeField& board, int x0, int y0) {
    AddCells(board, x0, y0, {{2, 0}, {7, 0}, {2, 2}, {7, 2}});
    for (const int x : {0, 1, 3, 4, 5, 6, 8, 9}) board.SetCell(x0 + x, y0 + 1, 1);
}

// Period 8: two 3 x 3 squares touching at a corner, 6 x 6.
inline void AddFigureEight(LifeField& board, int x0, int y0) {
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) AddCells(board, x0, y0, {{x, y}, {x + 3, y + 3}});
}

// The toolbar's left glider gun, 36 x 9. On the board its gliders die at the
// edge, and the whole board settles with period 60 (placed at (200, 20), at
// generation 673).
inline void AddGliderGun(LifeField& board, int x0, int y0) {
    const char* const rows[] = {
        "..........X.........................",
        "..........XXXX......................",
        "XX.........XXXX.......X.............",
        "XX.........X..X......X.X............",
        "...........XXXX....XX...X.........XX",
        "..........XXXX.....XX...X.........XX",
        "..........X........XX...X...........",
        ".....................X.X............",
        "......................X.............",
    };
    for (int y = 0; y < 9; ++y)
        for (int x = 0; rows[y][x] != '\0'; ++x)
            if (rows[y][x] == 'X') board.SetCell(x0 + x, y0 + y, 1);
}
