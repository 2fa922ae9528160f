#include "app/CommandLine.h"

#include "version/Version.h"

namespace {

// Qt's own options, which QApplication takes out of the arguments; the
// number says how many values follow the option.
struct QtOption {
    const char* name;
    int values;
};
const QtOption kQtOptions[] = {
    {"platform", 1}, {"platformpluginpath", 1}, {"platformtheme", 1}, {"plugin", 1},
    {"qwindowgeometry", 1}, {"qwindowicon", 1}, {"qwindowtitle", 1}, {"reverse", 0},
    {"session", 1}, {"style", 1}, {"stylesheet", 1}, {"widgetcount", 0},
    {"display", 1}, {"geometry", 1}, {"title", 1}, {"name", 1},
    {"visual", 1}, {"ncols", 1}, {"cmap", 0}, {"nograb", 0},
    {"dograb", 0}, {"sync", 0}, {"qmljsdebugger", 0},
};

// The number of values of a Qt option, or -1 when a is none.
int QtOptionValues(const QString& a) {
    QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype eq = name.indexOf(QLatin1Char('='));
    const bool inlineValue = eq >= 0;
    if (inlineValue) name.truncate(eq);
    for (const QtOption& o : kQtOptions)
        if (name == QLatin1String(o.name)) return inlineValue ? 0 : o.values;
    return -1;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, bool skipQtOptions) {
    CommandLine cl;
    bool print = false;
    bool optionsOver = false;
    auto fail = [&cl](const QString& why) {
        cl.action = CommandLine::Error;
        cl.error = why;
        return cl;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (!optionsOver && a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            if (a == QLatin1String("--")) {
                optionsOver = true;
            } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
                cl.action = CommandLine::Help;
                return cl;
            } else if (a == QLatin1String("--version") || a == QLatin1String("-v")) {
                cl.action = CommandLine::Version;
                return cl;
            } else if (a == QLatin1String("--print") || a == QLatin1String("-p")) {
                print = true;
            } else if (a == QLatin1String("--output") || a == QLatin1String("-o")) {
                if (i + 1 >= arguments.size()) return fail(QStringLiteral("option %1 needs a file name").arg(a));
                cl.output = arguments.at(++i);
            } else if (a.startsWith(QLatin1String("--output="))) {
                cl.output = a.mid(9);
            } else if (skipQtOptions && QtOptionValues(a) >= 0) {
                i += QtOptionValues(a);
            } else {
                return fail(QStringLiteral("unknown option %1").arg(a));
            }
            continue;
        }
        if (!cl.file.isEmpty()) return fail(QStringLiteral("only one pattern file can be given"));
        cl.file = a;
    }
    if (print) {
        if (cl.file.isEmpty()) return fail(QStringLiteral("--print needs a pattern file"));
        cl.action = CommandLine::Print;
    } else if (!cl.output.isEmpty()) {
        return fail(QStringLiteral("--output is only used with --print"));
    }
    return cl;
}

// The manual page is made from this text by help2man: further usage lines
// start with "  or:  ", the options follow an "Options:" line, each indented
// by two spaces with its description two spaces or more to the right.
QString UsageText() {
    return QStringLiteral(
        "Usage: petrisso [FILE]\n"
        "  or:  petrisso --print FILE [--output OUT.pdf]\n"
        "\n"
        "Petrisso edits and evolves Game of Life fields (rule 23/3) on a 300 x 200 board.\n"
        "FILE is a pattern file in RLE (.rle), plaintext (.cells), Life 1.06 or\n"
        "Life 1.05 (.lif) format; its content tells which, else its extension.\n"
        "\n"
        "Options:\n"
        "  FILE                  open this pattern file\n"
        "  -p, --print FILE      print the board of the pattern file without opening\n"
        "                        a window\n"
        "  -o, --output OUT.pdf  with --print: write a PDF file instead of using the\n"
        "                        default printer\n"
        "  -h, --help            show this help and exit\n"
        "  -v, --version         show the version and exit\n"
        "\n"
        "Qt's own options (-platform, -style, ...) are accepted too.\n"
        "\n"
        "Exit status:\n"
        "  0  done\n"
        "  1  with --print: the file could not be read, or nothing was printed\n"
        "  2  wrong usage, or --print without --output and no default printer\n");
}

QString VersionText() { return QStringLiteral("petrisso " PETRISSO_VERSION); }
