#pragma once
// The desktop program's command line:
//   petrisso [FILE]
//   petrisso --print FILE [--output OUT.pdf]
//   petrisso --help | --version

#include <QString>
#include <QStringList>

struct CommandLine {
    enum Action { Run, Print, Help, Version, Error };
    Action action = Run;
    QString file;    // the pattern file to open or print
    QString output;  // --output: the PDF to print to (empty: default printer)
    QString error;   // what is wrong, for Error
};

// arguments without the program name. skipQtOptions: the arguments still
// hold Qt's own options (-platform offscreen, -style ...), which are passed
// over.
CommandLine ParseCommandLine(const QStringList& arguments, bool skipQtOptions = false);

QString UsageText();
QString VersionText();  // "petrisso " and the version, e.g. "petrisso 1.0.0.1"
