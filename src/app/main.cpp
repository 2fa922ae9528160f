// Petrisso, the desktop program.
#include "app/CommandLine.h"
#include "app/GLApp.h"
#include "app/PrintCommand.h"
#include "patterns/FileIO.h"
#include "version/Version.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// --help, --version and mistakes in the arguments need no window system:
// they are answered before Qt starts.
int AnswerWithoutWindow(const CommandLine& cl, bool& answered) {
    answered = true;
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
    default:
        answered = false;
        return 0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QStringList raw;
    for (int i = 1; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    const CommandLine early = ParseCommandLine(raw, true);
    bool answered = false;
    const int code = AnswerWithoutWindow(early, answered);
    if (answered) return code;

    // Printing from the command line opens no window: without a display it
    // still works on Qt's offscreen platform.
    if (early.action == CommandLine::Print && !std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    CleanUpTemporaryFilesOnSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Petrisso"));
    QApplication::setApplicationVersion(QStringLiteral(PETRISSO_VERSION));

    // Qt has taken its own options out of the arguments by now.
    const CommandLine cl = ParseCommandLine(QApplication::arguments().mid(1));
    QTextStream err(stderr);
    switch (cl.action) {
    case CommandLine::Error:
        err << "petrisso: " << cl.error << "\n" << "Try 'petrisso --help' for more information.\n";
        return 2;
    case CommandLine::Help:
        QTextStream(stdout) << UsageText();
        return 0;
    case CommandLine::Version:
        QTextStream(stdout) << VersionText() << "\n";
        return 0;
    case CommandLine::Print:
        return PrintFileFromCommandLine(cl.file, cl.output, err);
    case CommandLine::Run:
        break;
    }

    GLApp glApp;
    if (!glApp.InitInstance(cl.file)) return 1;
    return app.exec();
}
