#pragma once
// Watching the description windows of a test process.

#include "app/GLDescDlg.h"

#include <QApplication>

// Lets pending deletions happen.
inline void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Description windows that still exist, shown or not.
inline int LiveWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<GLDescDlg*>(w)) ++n;
    return n;
}
