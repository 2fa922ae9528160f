#pragma once
// Test doubles for the editing tests: document reports that are only
// counted, a desktop whose pump runs what a test puts there, and a cell
// painter that keeps a picture of the screen.

#include "board/CellPainter.h"
#include "board/LifeField.h"
#include "common/QuietHost.h"
#include "edit/Brush.h"
#include "edit/EditController.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CountingReports : public QuietReports {
public:
    void SetTicks(int32_t tick) override { ticks = tick; }
    void RefreshStatus() override { ++refreshes; }

    std::optional<int32_t> ticks;
    int refreshes = 0;
};

class PumpHook : public QuietDesktop {
public:
    // Runs what a test put here, inside the pump of a generation.
    void PumpEvents() override {
        if (onPump) onPump();
    }

    std::function<void()> onPump;
};

struct DrawCall {
    int x, y;
    CellInk ink;
    bool operator==(const DrawCall&) const = default;
};

// Keeps the last ink drawn on every cell, starting from an all-dead screen,
// and every call in order; counts the batches that were closed.
class RecordingDrawer : public CellPainter {
public:
    RecordingDrawer() { Forget(); }

    void BeginDrawing() override { ++depth; }
    void EndDrawing() override {
        --depth;
        if (depth == 0) ++batches;
    }
    void DrawCell(int x, int y, CellInk ink) override {
        if (depth == 0) ++outsideBatches;
        calls.push_back({x, y, ink});
        if (!Dish{}.Contains(x, y)) {
            ++offBoard;
            return;
        }
        screen[x][y] = ink;
    }

    void Forget() {
        calls.clear();
        offBoard = 0;
    }

    // What a full repaint of this board would show.
    void ShowBoard(const LifeField& board) {
        for (int x = 1; x <= Dish{}.width; ++x)
            for (int y = 1; y <= Dish{}.height; ++y) screen[x][y] = InkOfCell(board.GetCell(x, y));
    }

    CellInk At(int x, int y) const { return screen[x][y]; }

    std::vector<DrawCall> calls;
    int offBoard = 0;
    int depth = 0;           // batches open now
    int batches = 0;         // outermost batches closed
    int outsideBatches = 0;  // cells drawn outside any batch
    CellInk screen[(Dish{}.width + 2)][(Dish{}.height + 2)] = {};  // CellInk::Background
};

// A brush from picture rows ('X' live); the size is that of the picture.
inline Brush BrushFromRows(const std::vector<std::string>& rows) {
    Brush b;
    b.height = static_cast<int>(rows.size());
    b.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) b.SetCell(x, y, rows[y][x] == 'X' ? 1 : 0);
    return b;
}

// The rectangle in use as picture rows; any value but 0 and 1 shows as '?'.
inline std::vector<std::string> RowsOf(const Brush& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.height; ++y) {
        std::string row;
        for (int x = 0; x < b.width; ++x) {
            const int v = b.GetCell(x, y);
            row += v == 1 ? 'X' : v == 0 ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}
