// The desktop program against files it cannot use: files it may not or
// cannot read, a folder it may not write into, and bad files named on its
// command line, where it must neither crash nor spin nor grow with the file.

#include "common/PermissionsApply.h"
#include "support/AppHarness.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

const QByteArray kBlinker = "#Life 1.05\r\n#N\r\n-1 0\r\n0 0\r\n1 0\r\n";

using HardeningTest = AppTest;

TEST_F(HardeningTest, FilesThatCannotBeReadChangeNothing) {
    WriteAll(Path("kept.lif"), kBlinker);
    ASSERT_TRUE(App().OpenDocumentFile(Path("kept.lif")));
    const LifeField board = Doc().Board();
    ASSERT_TRUE(QDir(Path(QString())).mkdir(QStringLiteral("folder.lif")));
    WriteAll(Path("secret.lif"), kBlinker);
    ASSERT_TRUE(QFile::setPermissions(Path("secret.lif"), QFileDevice::Permissions()));
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.lif")).constData(), 0644), 0);  // would block a reader

    struct Case {
        QString name;
        QString reason;
    };
    const Case cases[] = {
        {QStringLiteral("folder.lif"), QStringLiteral("Is a directory")},
        {QStringLiteral("secret.lif"), QStringLiteral("Permission denied")},
        {QStringLiteral("pipe.lif"), QStringLiteral("not a regular file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        messages.clear();
        bool opened = true;
        {
            PermissionsApply permissions;
            if (!permissions.Active()) GTEST_SKIP() << "cannot make permissions apply to root here";
            opened = App().OpenDocumentFile(Path(c.name));
        }
        EXPECT_FALSE(opened);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], QStringLiteral("Cannot open file!\n\nCannot open \"%1\": %2").arg(Path(c.name), c.reason));
        EXPECT_TRUE(Doc().Board().SameCells(board));
        EXPECT_EQ(Frame().windowTitle(), QStringLiteral("kept.lif - Petrisso"));
        EXPECT_EQ(App().RecentFiles(), QStringList{Path("kept.lif")});
    }
}

TEST_F(HardeningTest, SavingIntoAReadOnlyFolderReportsAndKeepsTheOldFile) {
    ASSERT_TRUE(QDir(Path(QString())).mkdir(QStringLiteral("locked")));
    WriteAll(Path("locked/field.lif"), kBlinker);
    ASSERT_TRUE(App().OpenDocumentFile(Path("locked/field.lif")));
    Doc().RandomFill(30);  // something new that would replace the file
    ASSERT_TRUE(QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Writable again at the end, so that the temporary folder can go.
    const std::unique_ptr<void, std::function<void(void*)>> unlock(this, [this](void*) {
        QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    int dialogs = 0;
    AnswerFileDialogs([&](QFileDialog& dialog) {
        ++dialogs;
        dialog.selectFile(Path("locked/other.lif"));
        static_cast<QDialog&>(dialog).accept();
        return dialog.result();
    });

    for (int command : {ID_FILE_SAVE, ID_FILE_SAVE_AS}) {
        SCOPED_TRACE(command == ID_FILE_SAVE ? "Save" : "Save As");
        messages.clear();
        {
            PermissionsApply permissions;
            if (!permissions.Active()) GTEST_SKIP() << "cannot make permissions apply to root here";
            Frame().OnCommand(command);
        }
        const QString target = Path(command == ID_FILE_SAVE ? "locked/field.lif" : "locked/other.lif");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], QStringLiteral("Cannot save file!\n\nCannot write \"%1\": Permission denied").arg(target));
        EXPECT_EQ(ReadAll(Path("locked/field.lif")), kBlinker);
        EXPECT_EQ(QDir(Path("locked")).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("field.lif")});
        EXPECT_EQ(Frame().windowTitle(), QStringLiteral("field.lif - Petrisso"));
        EXPECT_TRUE(Doc().IsModified());
    }
    EXPECT_EQ(dialogs, 1);  // Save went straight to the file it came from
}

// ---------------------------------------------------------------------------
// The program itself, started with a bad file on its command line.

struct ProcessSample {
    bool alive = false;
    char state = '?';
    long long cpuTicks = 0;  // user + system
    long long bytesRead = 0;  // rchar
    long long peakKb = 0;    // VmHWM
};

std::string ReadProc(pid_t pid, const char* what) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + what);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

ProcessSample Sample(pid_t pid) {
    ProcessSample s;
    const std::string stat = ReadProc(pid, "stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return s;
    std::istringstream fields(stat.substr(close + 2));
    std::string skip;
    long long utime = 0, stime = 0;
    fields >> s.state;
    for (int i = 0; i < 10; ++i) fields >> skip;  // fields 4..13
    fields >> utime >> stime;
    s.cpuTicks = utime + stime;
    s.alive = s.state != 'Z' && s.state != 'X';
    const std::string io = ReadProc(pid, "io");
    const std::size_t r = io.find("rchar:");
    // Without I/O accounting in the kernel nothing can be told: taken as read.
    s.bytesRead = r != std::string::npos ? std::stoll(io.substr(r + 6)) : LLONG_MAX;
    const std::string status = ReadProc(pid, "status");
    const std::size_t h = status.find("VmHWM:");
    if (h != std::string::npos) s.peakKb = std::stoll(status.substr(h + 6));
    return s;
}

struct Outcome {
    bool settled = false;   // reached its event loop and sat there
    int exitStatus = -1;    // when it ended by itself
    int signal = 0;         // the signal that ended it
    ProcessSample last;
};

// Starts the program on file and waits (bounded) until it has read at least
// minRead bytes and then sits idle: sleeping, its processor time unchanged
// for half a second. Then ends it with SIGTERM.
Outcome StartAndSettle(const QString& file, const QString& configHome, long long minRead = 0) {
    const QByteArray path = QFile::encodeName(file);
    const QByteArray config = QFile::encodeName(configHome);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, 0);
            dup2(null, 1);
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", config.constData(), 1);  // its recent-file list stays here
        execl(PETRISSO_GUI, PETRISSO_GUI, path.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Outcome o;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int quiet = 0;
    long long lastTicks = -1;
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            if (WIFEXITED(status)) o.exitStatus = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) o.signal = WTERMSIG(status);
            return o;
        }
        o.last = Sample(pid);
        const bool idle = o.last.state == 'S' && o.last.cpuTicks == lastTicks && o.last.bytesRead >= minRead;
        lastTicks = o.last.cpuTicks;
        quiet = idle ? quiet + 1 : 0;
        if (quiet >= 5) {
            o.settled = true;
            break;
        }
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) o.signal = WTERMSIG(status);
    if (WIFEXITED(status)) o.exitStatus = WEXITSTATUS(status);
    return o;
}

TEST_F(HardeningTest, ProgramStartedWithABadFileWaitsWithoutCrashingOrGrowing) {
    // Every one of these leaves the program in its event loop: behind a
    // message box for the first four, with the board shown for the others.
    WriteAll(Path("small.lif"), kBlinker);
    ASSERT_TRUE(QDir(Path(QString())).mkdir(QStringLiteral("folder.lif")));
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.lif")).constData(), 0644), 0);
    {
        // One line of 100 MB of NUL bytes inside a block: 1.3 million dead
        // rows, read to the end. Sparse: it takes no room on the disk.
        std::ofstream(QFile::encodeName(Path("huge.lif")).toStdString(), std::ios::binary) << "#Life 1.05\r\n#P 0 0\r\n";
        ASSERT_EQ(truncate(QFile::encodeName(Path("huge.lif")).constData(), 100 << 20), 0);
    }
    const Outcome baseline = StartAndSettle(Path("small.lif"), Path("config"));
    ASSERT_TRUE(baseline.settled);

    struct Case {
        QString file;
        long long minRead;
    };
    const Case cases[] = {
        {Path("missing.lif"), 0},
        {Path("folder.lif"), 0},
        {Path("pipe.lif"), 0},
        {QStringLiteral(PETRISSO_GUI), 0},  // binary garbage: two reader messages
        {Path("huge.lif"), 100 << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Outcome o = StartAndSettle(c.file, Path("config"), c.minRead);
        EXPECT_TRUE(o.settled) << "state " << o.last.state << ", exit " << o.exitStatus << ", signal " << o.signal;
        EXPECT_EQ(o.signal, SIGTERM);  // ended by us, not by a crash
        EXPECT_LT(o.last.peakKb - baseline.last.peakKb, 32 * 1024)
            << o.last.peakKb << " kB against " << baseline.last.peakKb << " kB";
    }
}

}  // namespace
