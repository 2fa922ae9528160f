// Board-wide replacements: undo, the spare board, clearing and seeding.
#include "life/GLDoc.h"

void GLDoc::SwapBoards(LifeField& a, LifeField& b) {
    m_swap = a;
    a = b;
    b = m_swap;
}

void GLDoc::FinishBoardChange() {
    SetModifiedFlag(true);
    m_host.UpdateAllViews();
    ShowTicks();
}

int GLDoc::NextRandom() {
    m_randomState = m_randomState * 214013u + 2531011u;
    return static_cast<int>((m_randomState >> 16) & 0x7FFF);
}

void GLDoc::OnUndo() {
    SwapBoards(m_current, m_undo);
    FinishBoardChange();
}

void GLDoc::OnCopyToSpare() { m_spare = m_current; }

void GLDoc::OnSwapSpare() {
    SaveUndo();
    SwapBoards(m_current, m_spare);
    FinishBoardChange();
}

void GLDoc::OnClearField() {
    SaveUndo();
    m_current.Clear();
    ++m_boardsSet;
    m_host.CloseDescriptionWindow();
    m_description.clear();
    m_filePath.clear();
    m_fileName.clear();
    m_host.UpdateAllViews();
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

void GLDoc::OnRandom10() { RandomFill(10); }
void GLDoc::OnRandom20() { RandomFill(20); }
void GLDoc::OnRandom30() { RandomFill(30); }
void GLDoc::OnRandom40() { RandomFill(40); }
void GLDoc::OnRandom50() { RandomFill(50); }
void GLDoc::OnRandom60() { RandomFill(60); }
void GLDoc::OnRandom70() { RandomFill(70); }
void GLDoc::OnRandom80() { RandomFill(80); }
void GLDoc::OnRandom90() { RandomFill(90); }
void GLDoc::OnRandom100() { RandomFill(100); }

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
