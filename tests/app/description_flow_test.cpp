// The description window and the companion launch in the whole program:
// opened by reads, replaced by the Description command, closed by New and
// by reads without a description; Ctrl+L passing the last file read.

#include "common/DescriptionWindows.h"
#include "app/GLDescDlg.h"
#include "support/AppHarness.h"

#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWindow>
#include <QTest>

#include <chrono>
#include <ostream>

// Readable QStrings in failure messages.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QByteArray kDescribed = "#Life 1.05\r\n#D A blinker\r\n#D of three cells\r\n-1 0\r\n0 0\r\n1 0\r\n";
// What the window shows of it: each line after its "#D", blank included.
const QString kDescribedText = QStringLiteral(" A blinker\n of three cells");
const QByteArray kPlain = "#Life 1.05\r\n0 0\r\n";
// Two "#D" lines, then a list line that is no cell: the read stops.
const QByteArray kBroken = "#Life 1.05\r\n#D half\r\n#D read\r\n0 0\r\nnot a cell\r\n";

class DescriptionFlowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Frame().activateWindow();
        QTest::qWait(1);
    }

    void TearDown() override {
        AppTest::TearDown();
        Settle();
    }

    // The next Open or Save As dialog answers with this file of the test's folder.
    void AnswerDialogWith(const QString& name) {
        AnswerFileDialogs([this, name](QFileDialog& dialog) {
            dialog.selectFile(Path(name));
            static_cast<QDialog&>(dialog).accept();
            return dialog.result();
        });
    }

    // titled: the document's name afterwards, the file's own unless its read stops.
    void OpenWithCommand(const QString& name, const QString& titled = QString()) {
        AnswerDialogWith(name);
        Act(ID_FILE_OPEN)->trigger();
        ASSERT_EQ(Frame().windowTitle(), (titled.isEmpty() ? name : titled) + QStringLiteral(" - Petrisso"));
    }

    bool DescriptionEnabled() { return Act(ID_VIEW_DESCRIPTION)->isEnabled(); }
    GLDescDlg* DescriptionWindow() { return App().Host().DescriptionWindow(); }

    // A window that opened by itself: at the top-left corner of the board
    // view, away from a pattern in the middle, and shown without taking the
    // keyboard from the main window. (The window system is asked not to
    // give it the keys; the offscreen platform of the tests gives every new
    // window the keys regardless, a desktop session does not.)
    void ExpectOpenedAsideWithoutTakingTheKeys() {
        ASSERT_NE(DescriptionWindow(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return DescriptionWindow() && DescriptionWindow()->isVisible(); }));
        EXPECT_EQ(DescriptionWindow()->frameGeometry().topLeft(), View().mapToGlobal(QPoint(0, 0)));
        EXPECT_TRUE(DescriptionWindow()->windowHandle()->property("_q_showWithoutActivating").toBool());
    }
};

TEST_F(DescriptionFlowTest, ReadsOpenAndCloseTheWindowAndTheCommandReplacesIt) {
    WriteAll(Path("blinker.lif"), kDescribed);
    WriteAll(Path("plain.lif"), kPlain);
    EXPECT_FALSE(DescriptionEnabled());

    OpenWithCommand("blinker.lif");
    QPointer<GLDescDlg> first = DescriptionWindow();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowHandle()->transientParent(), Frame().windowHandle());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("blinker.lif"));
    EXPECT_EQ(first->Edit()->toPlainText(), kDescribedText);
    EXPECT_TRUE(DescriptionEnabled());

    // The command twice: each time the open window gives way to a new one.
    Act(ID_VIEW_DESCRIPTION)->trigger();
    QPointer<GLDescDlg> second = DescriptionWindow();
    Frame().OnCommand(ID_VIEW_DESCRIPTION);
    QPointer<GLDescDlg> third = DescriptionWindow();
    ASSERT_FALSE(third.isNull());
    EXPECT_EQ(third->windowHandle()->transientParent(), Frame().windowHandle());
    EXPECT_NE(second.data(), first.data());
    EXPECT_NE(third.data(), second.data());
    Settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(LiveWindows(), 1);
    EXPECT_TRUE(third->isVisible());
    EXPECT_EQ(third->windowTitle(), QStringLiteral("blinker.lif"));
    EXPECT_EQ(third->Edit()->toPlainText(), kDescribedText);

    // A file without a description closes it.
    OpenWithCommand("plain.lif");
    EXPECT_EQ(DescriptionWindow(), nullptr);
    Settle();
    EXPECT_TRUE(third.isNull());
    EXPECT_EQ(LiveWindows(), 0);
    EXPECT_FALSE(DescriptionEnabled());
    Frame().OnCommand(ID_VIEW_DESCRIPTION);  // disabled: opens nothing
    EXPECT_EQ(DescriptionWindow(), nullptr);
}

TEST_F(DescriptionFlowTest, ReadsLeaveTheKeysToTheMainWindowTheCommandTakesThem) {
    WriteAll(Path("blinker.lif"), kDescribed);
    WriteAll(Path("plain.lif"), kPlain);
    {
        SCOPED_TRACE("Open dialog");
        OpenWithCommand("blinker.lif");
        ExpectOpenedAsideWithoutTakingTheKeys();
    }

    // Asked for, it takes the keyboard.
    Frame().activateWindow();
    Act(ID_VIEW_DESCRIPTION)->trigger();
    ASSERT_NE(DescriptionWindow(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(DescriptionWindow()));
    EXPECT_EQ(DescriptionWindow()->frameGeometry().topLeft(), View().mapToGlobal(QPoint(0, 0)));

    {
        SCOPED_TRACE("recent-file list");
        OpenWithCommand("plain.lif");
        ASSERT_EQ(Frame().RecentFileAction(1)->text().right(11), QStringLiteral("blinker.lif"));
        Frame().RecentFileAction(1)->trigger();
        ExpectOpenedAsideWithoutTakingTheKeys();
    }
}

TEST_F(DescriptionFlowTest, NewClosesTheWindowAndSaveDisablesTheCommand) {
    WriteAll(Path("blinker.lif"), kDescribed);
    OpenWithCommand("blinker.lif");
    ASSERT_NE(DescriptionWindow(), nullptr);

    ClickToolbar(ID_FILE_NEW);
    EXPECT_EQ(DescriptionWindow(), nullptr);
    Settle();
    EXPECT_EQ(LiveWindows(), 0);
    EXPECT_FALSE(DescriptionEnabled());
    Doc().ShowDescription();  // nothing left to show
    EXPECT_EQ(DescriptionWindow(), nullptr);

    // Saving empties the description; the open window keeps its copy.
    OpenWithCommand("blinker.lif");
    QPointer<GLDescDlg> open = DescriptionWindow();
    ASSERT_FALSE(open.isNull());
    Act(ID_FILE_SAVE)->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(DescriptionEnabled());
    Settle();
    ASSERT_FALSE(open.isNull());
    EXPECT_EQ(DescriptionWindow(), open.data());
    EXPECT_TRUE(open->isVisible());
    EXPECT_EQ(open->Edit()->toPlainText(), kDescribedText);
}

TEST_F(DescriptionFlowTest, StoppedReadKeepsItsLinesUnderTheLastCompleteReadsName) {
    struct Case {
        const char* before;  // a complete read first, or none
        QString caption;
    };
    const Case cases[] = {{nullptr, QString()}, {"blinker.lif", QStringLiteral("blinker.lif")}};
    WriteAll(Path("blinker.lif"), kDescribed);
    WriteAll(Path("broken.lif"), kBroken);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before ? c.before : "no complete read");
        Act(ID_FILE_NEW)->trigger();
        Settle();
        messages.clear();
        if (c.before) OpenWithCommand(QString::fromLatin1(c.before));
        QPointer<GLDescDlg> before = DescriptionWindow();

        OpenWithCommand("broken.lif", c.before ? QString::fromLatin1(c.before) : QStringLiteral("Untitled"));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Wrong Format!")));
        // No window is opened or closed by the stopped read.
        EXPECT_EQ(DescriptionWindow(), before.data());
        EXPECT_EQ(LiveWindows(), before.isNull() ? 0 : 1);
        EXPECT_TRUE(DescriptionEnabled());

        Act(ID_VIEW_DESCRIPTION)->trigger();
        ASSERT_NE(DescriptionWindow(), nullptr);
        EXPECT_NE(DescriptionWindow(), before.data());
        EXPECT_EQ(DescriptionWindow()->Edit()->toPlainText(), QStringLiteral(" half\n read"));
        // Blank, never empty: the window system would show the program's name.
        EXPECT_EQ(DescriptionWindow()->windowTitle().trimmed(), c.caption);
        EXPECT_FALSE(DescriptionWindow()->windowTitle().isEmpty());
        Settle();
        EXPECT_EQ(LiveWindows(), 1);
    }
}

class StartWithDescribedFileTest : public DescriptionFlowTest {
protected:
    QString FileToOpen() const override {
        const QString p = Path("start here.lif");
        QFile f(p);
        if (f.open(QIODevice::WriteOnly)) f.write(kDescribed);
        return p;
    }
};

TEST_F(StartWithDescribedFileTest, FileNamedAtStartUpOpensTheWindow) {
    // Shown once the main window is on the screen, where its place is known.
    ExpectOpenedAsideWithoutTakingTheKeys();
    // The main window owns it, so the window system keeps it in front of
    // the main window; modeless, so the board stays usable.
    EXPECT_EQ(DescriptionWindow()->parentWidget(), &Frame());
    ASSERT_NE(DescriptionWindow()->windowHandle(), nullptr);
    EXPECT_EQ(DescriptionWindow()->windowHandle()->transientParent(), Frame().windowHandle());
    EXPECT_FALSE(DescriptionWindow()->isModal());
    EXPECT_EQ(DescriptionWindow()->windowTitle(), QStringLiteral("start here.lif"));
    EXPECT_EQ(DescriptionWindow()->Edit()->toPlainText(), kDescribedText);
    EXPECT_TRUE(DescriptionEnabled());
    EXPECT_EQ(LiveWindows(), 1);
}

// Ctrl+L with a stand-in companion that logs its arguments.
class CompanionLaunchTest : public DescriptionFlowTest {
protected:
    void SetUp() override {
        DescriptionFlowTest::SetUp();
        m_log = Path("launches.log");
        const QString script = Path("companion.sh");
        WriteAll(script, "#!/bin/sh\nprintf '%s\\n' \"$#:$1\" >> \"$PETRISSO_TEST_LOG\"\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PETRISSO_COMPANION", QFile::encodeName(script));
        qputenv("PETRISSO_TEST_LOG", QFile::encodeName(m_log));
    }

    void TearDown() override {
        qunsetenv("PETRISSO_COMPANION");
        qunsetenv("PETRISSO_TEST_LOG");
        DescriptionFlowTest::TearDown();
    }

    QStringList Launches() {
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        lines.removeAll(QString());
        return lines;
    }

    // Waits, bounded, until the companion has been started `count` times.
    QStringList WaitForLaunches(qsizetype count) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Launches().size() < count && std::chrono::steady_clock::now() < end) QTest::qWait(20);
        return Launches();
    }

    QString m_log;
};

TEST_F(CompanionLaunchTest, CtrlLPassesTheLastFileReadAndNothingWithoutOne) {
    const QString name = QStringLiteral("my field; echo 'hi' & $(id) |x.lif");
    const QString read = Path(name);
    WriteAll(read, kDescribed);
    const QString expected = QStringLiteral("1:") + read;

    Press(Qt::Key_L, Qt::ControlModifier);  // nothing read yet

    OpenWithCommand(name);
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(WaitForLaunches(1), QStringList{expected});

    // Saved under a new name: still the file that was read.
    AnswerDialogWith(QStringLiteral("renamed.lif"));
    Act(ID_FILE_SAVE_AS)->trigger();
    ASSERT_TRUE(QFile::exists(Path("renamed.lif")));
    ASSERT_EQ(Frame().windowTitle(), QStringLiteral("renamed.lif - Petrisso"));
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(WaitForLaunches(2), (QStringList{expected, expected}));

    // Keys do nothing while the board evolves.
    RunGo(2, [&] {
        Press(Qt::Key_L, Qt::ControlModifier);
        ClickToolbar(ID_EVOLVE_STOP);
    });

    // New forgets the file.
    ClickToolbar(ID_FILE_NEW);
    Press(Qt::Key_L, Qt::ControlModifier);

    QTest::qWait(500);
    EXPECT_EQ(Launches(), (QStringList{expected, expected}));
}

}  // namespace
