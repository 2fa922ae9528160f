#pragma once
// The one QApplication of a test or benchmark process.

#include <QApplication>

// Creates it on first use, offscreen unless the environment chose a platform.
// It is never destroyed: Qt's own globals may be gone by the time statics are.
inline void EnsureQtApp() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "petrisso-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}
