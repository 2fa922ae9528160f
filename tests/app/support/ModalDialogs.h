#pragma once
// Helpers for tests of windows: the process's QApplication, and driving a
// modal dialog from inside its own event loop.

#include "common/QtTestApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace modal {

using ::EnsureQtApp;

// Runs `open`, which blocks in a modal loop, and hands the modal widget of
// type T to `inspect` once it is up; `inspect` must close it. A guard closes
// whatever is still modal after a few seconds, so nothing can hang.
template <typename T>
void WhileModal(const std::function<void()>& open, const std::function<void(T*)>& inspect) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w || seen) return;
        seen = true;
        inspect(w);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    poll.start();
    guard.start(5000);
    open();
    poll.stop();
    EXPECT_TRUE(seen) << "the modal window never appeared";
}

}  // namespace modal
