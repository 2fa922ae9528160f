#pragma once
// The board as the screen shows it: one image of 300 x 200 cell squares at
// the current pitch, with the grid colour in the gaps. Single cells are
// written straight into its scanlines; the cell rows touched since the last
// repaint are remembered so that only they are copied to the screen.

#include "board/LifeField.h"

#include <QImage>
#include <QRegion>

#include <cstdint>

class BoardImage {
public:
    BoardImage();

    // Cell size and pitch; a new pitch gives a new image whose content is
    // undefined until the next Rebuild.
    void SetGeometry(int size, int pitch);
    int Size() const { return m_size; }
    int Pitch() const { return m_pitch; }

    // Read only: the image shares nothing and is written in place.
    const QImage& Image() const { return m_image; }

    // Every square from the board (value 1 live, anything else background),
    // the gaps in the grid colour. Forgets the changed rows.
    void Rebuild(const LifeField& board, QRgb background);

    // Fills cell (x, y)'s square; x 1..300, y 1..200.
    void FillCell(int x, int y, QRgb colour) {
        uint32_t* p = m_pixels + static_cast<ptrdiff_t>(y - 1) * m_pitch * m_stride + (x - 1) * m_pitch;
        switch (m_size) {
        case 8: FillSquare<8>(p, colour); break;
        case 4: FillSquare<4>(p, colour); break;
        case 2: FillSquare<2>(p, colour); break;
        case 1: *p = colour; break;
        default:
            for (int row = 0; row < m_size; ++row, p += m_stride)
                for (int col = 0; col < m_size; ++col) p[col] = colour;
        }
        MarkChanged(x, y);
    }

    bool HasChanges() const { return m_firstChangedRow <= m_lastChangedRow; }

    // The squares changed since the last call, as one rectangle per touched
    // cell row, shifted to client coordinates by the scroll position and cut
    // to `client`. Forgets them.
    QRegion TakeChanges(QPoint scroll, const QRect& client);

    void ForgetChanges();

private:
    template <int S>
    void FillSquare(uint32_t* p, QRgb colour) const {
        for (int row = 0; row < S; ++row, p += m_stride)
            for (int col = 0; col < S; ++col) p[col] = colour;
    }

    void MarkChanged(int x, int y) {
        if (x < m_rowFirst[y]) m_rowFirst[y] = static_cast<int16_t>(x);
        if (x > m_rowLast[y]) m_rowLast[y] = static_cast<int16_t>(x);
        if (y < m_firstChangedRow) m_firstChangedRow = y;
        if (y > m_lastChangedRow) m_lastChangedRow = y;
    }

    int m_size = 0;
    int m_pitch = 0;
    QImage m_image;
    uint32_t* m_pixels = nullptr;
    ptrdiff_t m_stride = 0;  // in pixels

    // Per cell row, the first and last changed column (first > last: none).
    int16_t m_rowFirst[Dish{}.height + 1];
    int16_t m_rowLast[Dish{}.height + 1];
    int m_firstChangedRow;
    int m_lastChangedRow;
};
