#include "view/BoardImage.h"

#include "picture/BoardColours.h"
#include "picture/BoardGeometry.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

// The board's colours are Qt's QRgb values.
static_assert(std::is_same_v<QRgb, board_colours::Colour>);

BoardImage::BoardImage() { ForgetChanges(); }

void BoardImage::SetGeometry(int size, int pitch) {
    m_size = size;
    if (pitch == m_pitch && !m_image.isNull()) return;
    m_pitch = pitch;
    m_image = QImage(board_geometry::BoardWidth(pitch), board_geometry::BoardHeight(pitch),
                     QImage::Format_RGB32);
    m_pixels = reinterpret_cast<uint32_t*>(m_image.bits());
    m_stride = m_image.bytesPerLine() / 4;
    ForgetChanges();
}

void BoardImage::Rebuild(const LifeField& board, QRgb background) {
    const int width = board_geometry::BoardWidth(m_pitch);
    const size_t lineBytes = static_cast<size_t>(width) * 4;
    const int gap = m_pitch - m_size;
    for (int y = 1; y <= Dish{}.height; ++y) {
        uint32_t* first = m_pixels + static_cast<ptrdiff_t>(y - 1) * m_pitch * m_stride;
        uint32_t* p = first;
        for (int x = 1; x <= Dish{}.width; ++x) {
            const QRgb colour = board.GetCell(x, y) == 1 ? board_colours::kLive : background;
            p = std::fill_n(p, m_size, colour);
            p = std::fill_n(p, gap, board_colours::kGrid);
        }
        uint32_t* line = first + m_stride;
        for (int row = 1; row < m_size; ++row, line += m_stride) std::memcpy(line, first, lineBytes);
        for (int row = m_size; row < m_pitch; ++row, line += m_stride)
            std::fill_n(line, width, board_colours::kGrid);
    }
    ForgetChanges();
}

QRegion BoardImage::TakeChanges(QPoint scroll, const QRect& client) {
    QRegion region;
    for (int y = m_firstChangedRow; y <= m_lastChangedRow; ++y) {
        if (m_rowFirst[y] > m_rowLast[y]) continue;
        const QRect squares((m_rowFirst[y] - 1) * m_pitch - scroll.x(), (y - 1) * m_pitch - scroll.y(),
                            (m_rowLast[y] - m_rowFirst[y]) * m_pitch + m_size, m_size);
        const QRect visible = squares & client;
        // Rows come top to bottom, so each rectangle is appended below the
        // region built so far.
        if (!visible.isEmpty()) region += visible;
    }
    ForgetChanges();
    return region;
}

void BoardImage::ForgetChanges() {
    std::fill(std::begin(m_rowFirst), std::end(m_rowFirst), static_cast<int16_t>(Dish{}.width + 1));
    std::fill(std::begin(m_rowLast), std::end(m_rowLast), static_cast<int16_t>(0));
    m_firstChangedRow = Dish{}.height + 1;
    m_lastChangedRow = 0;
}
