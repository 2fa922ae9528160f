// Petrisso, the desktop program.
#include "app/CommandLine.h"
#include "app/GLApp.h"
#include "app/PrintCommand.h"
#include "fileio/FileIO.h"
#include "version/Version.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Read before Qt starts, passing over Qt's own options: --help, --version
    // and mistakes in the arguments need no window system.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine cl = ParseCommandLine(arguments, true);
    switch (cl.action) {
    case CommandLine::Error:
        std::fprintf(stderr, "petrisso: %s\nTry 'petrisso --help' for more information.\n",
                     cl.error.toLocal8Bit().constData());
        return 2;
    case CommandLine::Help:
        std::fputs(UsageText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Version:
        std::printf("%s\n", VersionText().toLocal8Bit().constData());
        return 0;
    case CommandLine::Print:
    case CommandLine::Run:
        break;
    }

    // Printing from the command line opens no window: without a display it
    // still works on Qt's offscreen platform.
    if (cl.action == CommandLine::Print && !std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    CleanUpTemporaryFilesOnSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Petrisso"));
    QApplication::setApplicationVersion(QStringLiteral(PETRISSO_VERSION));

    if (cl.action == CommandLine::Print) {
        QTextStream err(stderr);
        return PrintFileFromCommandLine(cl.file, cl.output, err);
    }
    GLApp glApp;
    if (!glApp.InitInstance(cl.file)) return 1;
    return app.exec();
}
