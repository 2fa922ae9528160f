// Board-wide replacements: undo, the spare board, clearing and seeding.
#include "document/GLDoc.h"

#include <utility>

void GLDoc::FinishBoardChange() {
    SetModifiedFlag(true);
    m_reports.UpdateAllViews();
    ShowTicks();
}

int GLDoc::NextRandom() {
    m_randomState = m_randomState * 214013u + 2531011u;
    return static_cast<int>((m_randomState >> 16) & 0x7FFF);
}

void GLDoc::OnUndo() {
    std::swap(m_current, m_undo);
    ++m_undos;
    FinishBoardChange();
}

void GLDoc::SetBoard(const LifeField& board) {
    m_current = board;
    ++m_boardsSet;
    FinishBoardChange();
}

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
    // 100 x 66 blocks of 2 x 2 live cells, one dead column and row between.
    for (int i = 0; i <= 65; ++i) {
        for (int j = 0; j <= 99; ++j) {
            const int x = 3 * j;
            const int y = 3 * i;
            SetCell(x + 1, y + 1, 1);
            SetCell(x + 2, y + 1, 1);
            SetCell(x + 1, y + 2, 1);
            SetCell(x + 2, y + 2, 1);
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
