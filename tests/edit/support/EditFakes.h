#pragma once
// Test doubles for the editing tests: a document host that only counts, and
// a cell painter that keeps a picture of the screen.

#include "board/CellPainter.h"
#include "board/LifeField.h"
#include "common/QuietHost.h"
#include "edit/Brush.h"
#include "edit/EditController.h"
#include "life/DocHost.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CountingHost : public QuietHost {
public:
    void SetTicks(int32_t tick) override { ticks = tick; }
    void RefreshStatus() override { ++refreshes; }
    void UpdateAllViews() override { ++updates; }
    // Runs what a test put here, inside the pump of a generation.
    void PumpEvents() override {
        if (onPump) onPump();
    }

    std::function<void()> onPump;
    std::optional<int32_t> ticks;
    int refreshes = 0;
    int updates = 0;
};

struct DrawCall {
    int x, y, state;
    bool operator==(const DrawCall&) const = default;
};

// Keeps the last state drawn on every cell, starting from an all-dead
// screen, and every call in order; counts the batches that were closed.
class RecordingDrawer : public CellPainter {
public:
    RecordingDrawer() { Forget(); }

    void BeginDrawing() override { ++depth; }
    void EndDrawing() override {
        --depth;
        if (depth == 0) ++batches;
    }
    void DrawCell(int x, int y, int state) override {
        if (depth == 0) ++outsideBatches;
        calls.push_back({x, y, state});
        if (!Dish{}.Contains(x, y)) {
            ++offBoard;
            return;
        }
        screen[x][y] = state;
    }

    void Forget() {
        calls.clear();
        offBoard = 0;
    }

    // What a full repaint of this board would show.
    void ShowBoard(const LifeField& board) {
        for (int x = 1; x <= Dish{}.width; ++x)
            for (int y = 1; y <= Dish{}.height; ++y) screen[x][y] = board.GetCell(x, y);
    }

    int At(int x, int y) const { return screen[x][y]; }

    std::vector<DrawCall> calls;
    int offBoard = 0;
    int depth = 0;           // batches open now
    int batches = 0;         // outermost batches closed
    int outsideBatches = 0;  // cells drawn outside any batch
    int screen[(Dish{}.width + 2)][(Dish{}.height + 2)] = {};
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
