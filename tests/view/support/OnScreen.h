#pragma once
// What the window system holds for the board view's viewport: only what has
// really been repainted shows here.

#include "view/GLView.h"

#include <QImage>
#include <QScreen>
#include <QWindow>

inline QImage OnScreen(const GLView& view) {
    const QWidget* vp = view.viewport();
    const QPoint at = vp->mapTo(view.window(), QPoint(0, 0));
    QScreen* screen = view.window()->windowHandle()->screen();
    return screen->grabWindow(view.window()->winId(), at.x(), at.y(), vp->width(), vp->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QRgb Pixel(const QImage& image, QPoint p) { return image.pixel(p) | 0xFF000000; }
