// Starting the companion program: where it is found, and the file path
// reaching it as one untouched argument.

#include "app/Companion.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>

namespace {

void EnsureQtApp() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "petrisso-companion";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals are gone by the time statics are.
    static auto* app = new QCoreApplication(argc, argv);
    (void)app;
}

// Waits (bounded) until the file exists and is complete, then reads it.
QByteArray WaitForFile(const QString& path, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray data = f.readAll();
            if (data.endsWith("<end>")) return data;
        }
        QThread::msleep(20);
    }
    return {};
}

// The program's settings; tests point the settings folder at a scratch folder.
QSettings Settings() { return QSettings("Petrisso", "Petrisso"); }

class CompanionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("config"));
        Settings().remove("companion/program");
        qunsetenv("PETRISSO_COMPANION");
        out = dir.filePath("arguments.txt");
        qputenv("COMPANION_OUT", QFile::encodeName(out));
        // A stand-in companion: writes how many arguments it got and the
        // first one, then an end mark.
        helper = dir.filePath("companion helper");
        QFile script(helper);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n%s<end>' \"$#\" \"$1\" > \"$COMPANION_OUT.tmp\"\n"
                     "mv \"$COMPANION_OUT.tmp\" \"$COMPANION_OUT\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void TearDown() override {
        qunsetenv("PETRISSO_COMPANION");
        qunsetenv("COMPANION_OUT");
        Settings().remove("companion/program");
    }

    QTemporaryDir dir;
    QString out;
    QString helper;
};

TEST_F(CompanionTest, ProgramLocationComesFromEnvironmentThenSettingsElseThereIsNone) {
    EXPECT_TRUE(CompanionProgramPath().isEmpty());
    Settings().setValue("companion/program", "/opt/from-settings");
    EXPECT_EQ(CompanionProgramPath(), "/opt/from-settings");
    qputenv("PETRISSO_COMPANION", "/opt/from-environment");
    EXPECT_EQ(CompanionProgramPath(), "/opt/from-environment");
}

TEST_F(CompanionTest, PathReachesTheProgramAsOneUnchangedArgument) {
    const QString marker = dir.filePath("injected");
    const QString paths[] = {
        "/home/user/My Patterns/glider gun.lif",
        "/tmp/it's \"quoted\" here.lif",
        "/tmp/a.lif; touch " + marker + "; echo",
        "/tmp/$(touch " + marker + ").lif",
        "/tmp/`touch " + marker + "` & | > < * ? ~ \\ %f.lif",
        "/tmp/zwei Wörter.lif",
    };
    qputenv("PETRISSO_COMPANION", QFile::encodeName(helper));
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        QFile::remove(out);
        StartCompanion(path);
        const QByteArray got = WaitForFile(out);
        ASSERT_FALSE(got.isEmpty()) << "the companion did not run";
        EXPECT_EQ(QString::fromUtf8(got), "1\n" + path + "<end>");
    }
    EXPECT_FALSE(QFile::exists(marker)) << "part of a path was run as a command";
}

TEST_F(CompanionTest, SettingsAndBareNamesOnPathFindTheProgram) {
    Settings().setValue("companion/program", helper);
    StartCompanion("/tmp/from settings.lif");
    EXPECT_EQ(WaitForFile(out), "1\n/tmp/from settings.lif<end>");

    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()) + ":" + oldPath);
    qputenv("PETRISSO_COMPANION", "companion helper");
    QFile::remove(out);
    StartCompanion("/tmp/by name.lif");
    EXPECT_EQ(WaitForFile(out), "1\n/tmp/by name.lif<end>");
    qputenv("PATH", oldPath);
}

TEST_F(CompanionTest, MissingProgramOrEmptyPathDoesNothing) {
    const QByteArray missing[] = {
        "",  // the default location, which does not exist here
        QFile::encodeName(dir.filePath("no such program")),
        "no-such-companion-program",
        QFile::encodeName(dir.path()),  // a folder is no program
        "relative/companion",
    };
    for (const QByteArray& program : missing) {
        SCOPED_TRACE(program.toStdString());
        qputenv("PETRISSO_COMPANION", program);
        StartCompanion("/tmp/pattern.lif");  // must simply return
    }
    // A file that is not executable is not started either, nor is an empty path.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("#!/bin/sh\ntouch \"$COMPANION_OUT\"\n");
    plain.close();
    qputenv("PETRISSO_COMPANION", QFile::encodeName(plain.fileName()));
    StartCompanion("/tmp/pattern.lif");
    qputenv("PETRISSO_COMPANION", QFile::encodeName(helper));
    StartCompanion("");
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
