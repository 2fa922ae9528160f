#include "app/ExportPicture.h"

#include "fileio/FileIO.h"
#include "picture/BoardGeometry.h"
#include "picture/PngFile.h"

#include <QFileDialog>

#include <algorithm>

namespace {

const QString kAsOnScreen = QStringLiteral("PNG Picture as on Screen (*.png)");
const QString kOnePixel = QStringLiteral("PNG Picture, One Pixel a Cell (*.png)");

}  // namespace

void SetUpPictureFileDialog(QFileDialog& dialog, PictureScale scale, const QString& suggestedName) {
    dialog.setWindowTitle(QStringLiteral("Export Picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kAsOnScreen, kOnePixel});
    dialog.selectNameFilter(scale == PictureScale::AsOnScreen ? kAsOnScreen : kOnePixel);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (!suggestedName.isEmpty()) dialog.selectFile(suggestedName);
}

PictureScale ChosenPictureScale(const QFileDialog& dialog) {
    return dialog.selectedNameFilter() == kOnePixel ? PictureScale::OnePixelPerCell : PictureScale::AsOnScreen;
}

BoardPicture ExportedPicture(const LifeField& board, PictureScale scale, int cellSize,
                             board_colours::Colour background, int shrink) {
    int size = scale == PictureScale::OnePixelPerCell ? 1 : cellSize;
    if (scale == PictureScale::OnePixelPerCell || shrink < 1) shrink = 1;
    // The longer side at a cell size and cells a pixel.
    const auto side = [&board](int squareSize, int cellsAPixel) {
        const int pitch = board_geometry::PitchFromSize(squareSize);
        return std::max(board_geometry::BoardExtent(board.Width(), pitch, cellsAPixel),
                        board_geometry::BoardExtent(board.Height(), pitch, cellsAPixel));
    };
    while (side(size, shrink) > kLargestPictureSide && shrink < board_geometry::kLargestShrink) {
        if (size > 1)
            size /= 2;
        else
            shrink *= 2;
    }
    return DrawBoardPicture(board, size, background, shrink);
}

bool WritePictureFile(const std::string& path, const BoardPicture& picture, std::string& message) {
    std::string png;
    std::string error;
    if (!EncodePng(picture, png, error) || !WriteFileReplacing(path, png, error)) {
        message = "Cannot export picture!\n\n" + (error.empty() ? path : error);
        return false;
    }
    return true;
}
