// Board-wide replacements: undo, the spare board, clearing, seeding and
// changing the dish.
#include "document/GLDoc.h"

#include <utility>

void GLDoc::FinishBoardChange() {
    SetModifiedFlag(true);
    m_reports.UpdateAllViews();
    ShowTicks();
}

int GLDoc::NextRandom() {
    // Linear congruential step on the uint32_t state, wrapping modulo 2^32.
    m_randomState = m_randomState * 214013u + 2531011u;
    // Bits 16 to 30 of the new state, giving 0..32767.
    return static_cast<int>((m_randomState >> 16) & 0x7FFF);
}

void GLDoc::OnUndo() {
    // No snapshot is taken, so a second Undo swaps the boards back.
    std::swap(m_current, m_undo);
    ++m_undos;
    FinishBoardChange();
}

void GLDoc::SetBoard(const LifeField& board) {
    m_current = board;
    ++m_boardsSet;
    FinishBoardChange();
}

// Only copies the board: the document is not marked modified and no view updates.
void GLDoc::OnCopyToSpare() { m_spare = m_current; }

void GLDoc::OnSwapSpare() {
    SaveUndo();
    std::swap(m_current, m_spare);
    FinishBoardChange();
}

void GLDoc::OnClearField() {
    SaveUndo();
    m_current.Clear();
    ++m_boardsSet;
    m_reports.CloseDescriptionWindow();
    m_description.clear();
    m_filePath.clear();
    m_fileName.clear();
    m_reports.UpdateAllViews();
    ShowTicks();
}

void GLDoc::RandomFill(int percent) {
    SaveUndo();
    // For example, 50 percent gives a threshold of 50 * 32767 / 100 = 16383, so a cell is live
    // when its random value is below 16383.
    const int threshold = percent * 32767 / 100;
    for (int y = 1; y <= m_current.Height(); ++y) {
        for (int x = 1; x <= m_current.Width(); ++x) {
            SetCell(x, y, NextRandom() < threshold ? 1 : 0);
        }
    }
    SetTick(0);
    ++m_boardsSet;
    FinishBoardChange();
}

void GLDoc::OnAgar() {
    SaveUndo();
    m_current.Clear();
    // Blocks of 2 x 2 live cells, one dead column and row between, as many
    // as fit with the dead column and row after them: 100 x 66 on the
    // 300 x 200 board.
    for (int i = 0; i < m_current.Height() / 3; ++i) {
        for (int j = 0; j < m_current.Width() / 3; ++j) {
            const int x = 3 * j;
            const int y = 3 * i;
            SetCell(x + 1, y + 1, 1);
            SetCell(x + 2, y + 1, 1);
            SetCell(x + 1, y + 2, 1);
            SetCell(x + 2, y + 2, 1);
            // These five cells are cleared explicitly; the whole board was already cleared above.
            SetCell(x + 1, y + 3, 0);
            SetCell(x + 2, y + 3, 0);
            SetCell(x + 3, y + 3, 0);
            SetCell(x + 3, y + 1, 0);
            SetCell(x + 3, y + 2, 0);
        }
    }
    SetTick(0);
    ++m_boardsSet;
    FinishBoardChange();
}

bool GLDoc::ChangeDish(const Dish& dish) {
    // Nothing changes if the document is closed, the dish is invalid or the dish is the same as
    // the current one.
    if (m_closed || !dish.IsValid() || dish == m_current.GetDish()) return false;
    LifeField next(dish);
    // The tick carries over to the new board.
    next.tick = m_current.tick;
    // For example, going from width 300 to width 200 gives dx = 100 - 150 = -50, so x = 151 moves
    // to 101.
    const int dx = dish.width / 2 - m_current.Width() / 2;
    const int dy = dish.height / 2 - m_current.Height() / 2;
    bool cellsLost = false;
    m_current.ForEachLiveCell([&](int x, int y) {
        if (next.OnBoard(x + dx, y + dy))
            next.SetCell(x + dx, y + dy, 1);
        else
            cellsLost = true;
    });
    // The question runs the desktop's events: the document may close meanwhile.
    if (cellsLost && (!m_desktop.AskYesNo(kCellsOffNewBoard) || m_closed)) return false;
    // The snapshot comes only after the question, so a No leaves the undo board as it was.
    SaveUndo();
    m_current = std::move(next);
    ++m_boardsSet;
    FinishBoardChange();
    return true;
}
