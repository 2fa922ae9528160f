#include "picture/BoardPicture.h"

#include "picture/BoardGeometry.h"

#include <algorithm>
#include <cstring>

BoardPicture DrawBoardPicture(const LifeField& board, int cellSize, board_colours::Colour background) {
    const int size = std::clamp(cellSize, kSmallestPictureCell, kLargestPictureCell);
    const int pitch = board_geometry::PitchFromSize(size);
    BoardPicture picture;
    picture.width = board.Width() * pitch;
    picture.height = board.Height() * pitch;
    picture.colours = {board_colours::kGrid, board_colours::kLive, background};
    // Every pixel starts as grid; each cell row is drawn into the first line
    // of its squares and copied to the others.
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, BoardPicture::kGridIndex);
    for (int y = 1; y <= board.Height(); ++y) {
        uint8_t* first = picture.pixels.data() +
                         static_cast<std::size_t>(board_geometry::CellTop(y, pitch)) * picture.width;
        for (int x = 1; x <= board.Width(); ++x)
            std::fill_n(first + board_geometry::CellLeft(x, pitch), size,
                        board.GetCell(x, y) == 1 ? BoardPicture::kLiveIndex : BoardPicture::kBackgroundIndex);
        for (int row = 1; row < size; ++row) std::memcpy(first + row * picture.width, first, picture.width);
    }
    return picture;
}
