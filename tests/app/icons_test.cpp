// The program's own pictures: every toolbar button and the application have
// one that draws, whether or not an icon theme is installed.

#include "app/CommandTable.h"
#include "app/Icons.h"
#include "common/QtTestApp.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// The pixels of the picture at this size that are not transparent.
int VisiblePixels(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    int visible = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) visible += qAlpha(image.pixel(x, y)) > 0;
    return visible;
}

TEST(Icons, EveryToolbarButtonAndTheApplicationHaveAPictureThatDraws) {
    EnsureQtApp();
    int buttons = 0;
    for (int slot = 1; slot <= kToolbarSlots; ++slot) {
        const int id = ToolbarCommandAt(slot);
        if (!id) continue;
        ++buttons;
        SCOPED_TRACE(FindCommand(id)->name);
        for (int size : {16, 32})
            EXPECT_GT(VisiblePixels(BuiltInToolbarIcon(id), size), size * size / 10) << size;
    }
    EXPECT_EQ(buttons, 23);
    EXPECT_GT(VisiblePixels(AppIcon(), 32), 32 * 32 / 2);
    // A command without a button has no picture.
    EXPECT_TRUE(BuiltInToolbarIcon(ID_FILE_SAVE_AS).isNull());
}

// The pictures keep their colours: Go! is green where Stop is red.
TEST(Icons, GoIsGreenAndStopIsRed) {
    EnsureQtApp();
    const QColor go = BuiltInToolbarIcon(ID_EVOLVE_GO).pixmap(16, 16).toImage().pixelColor(7, 8);
    const QColor stop = BuiltInToolbarIcon(ID_EVOLVE_STOP).pixmap(16, 16).toImage().pixelColor(8, 8);
    EXPECT_GT(go.green(), 2 * go.red()) << go.name().toStdString();
    EXPECT_GT(stop.red(), 2 * stop.green()) << stop.name().toStdString();
}

}  // namespace
