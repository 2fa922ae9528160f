#include "app/Companion.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {

const char kEnvironmentVariable[] = "PETRISSO_COMPANION";
const char kSettingsKey[] = "companion/program";

// The executable to start, or an empty string when there is none. A bare
// command name is looked up on PATH; anything else must name an executable
// file itself.
QString ResolveProgram(const QString& program) {
    if (program.isEmpty())
        return {};
    const bool bareName = !program.contains(QLatin1Char('/')) && !program.contains(QLatin1Char('\\'));
    if (bareName)
        return QStandardPaths::findExecutable(program);
    const QFileInfo info(program);
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return {};
    return info.absoluteFilePath();
}

}  // namespace

QString CompanionProgramPath() {
    const QString fromEnvironment = qEnvironmentVariable(kEnvironmentVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // The program's settings file, shared with the recent-file list.
    const QSettings settings(QStringLiteral("Petrisso"), QStringLiteral("Petrisso"));
    const QString fromSettings = settings.value(QLatin1String(kSettingsKey)).toString();
    return fromSettings;
}

void StartCompanion(const QString& filePath) {
    if (filePath.isEmpty())
        return;
    const QString program = ResolveProgram(CompanionProgramPath());
    if (program.isEmpty())
        return;
    // The program receives the path as its first argument exactly as given.
    QProcess::startDetached(program, QStringList{filePath});
}
