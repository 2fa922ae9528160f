// The modeless pattern description window: open, replace, close.

#include "common/DescriptionWindows.h"
#include "common/QtTestApp.h"
#include "app/GLDescDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>

namespace {

// Each test owns one DescriptionWindowOwner in `windows`. The checks that a closed window is gone
// (a null QPointer, LiveWindows() back to 0) are only made after Settle(), so the tests rely on
// Settle to let the window's deletion finish.
class DescriptionWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
    // Closes anything a failed test left open, then settles so its deletion completes before the
    // next test counts live windows.
    void TearDown() override {
        windows.Close();
        Settle();
    }

    void OpenDescriptionWindow(const QString& text, const QString& caption) { windows.Open(text, caption); }
    void CloseDescriptionWindow() { windows.Close(); }
    // The owner's current window, or nullptr once it has been closed in any way.
    GLDescDlg* Open() const { return windows.Window(); }

    DescriptionWindowOwner windows;
};

TEST_F(DescriptionWindowTest, OpensModelessReadOnlyWithLinesAndCaption) {
    // Four lines ending in CRLF, one of them blank. The window shows them joined by "\n" with no
    // trailing newline, so the final CRLF adds no fifth block.
    const QString text = "A glider gun\r\nfound in 1970\r\n\r\nby Bill Gosper\r\n";
    OpenDescriptionWindow(text, "gun.lif");
    ASSERT_NE(Open(), nullptr);
    GLDescDlg* dlg = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    EXPECT_TRUE(dlg->isVisible());
    // A window of its own opens at the top left of the screen.
    EXPECT_EQ(dlg->frameGeometry().topLeft(), dlg->screen()->availableGeometry().topLeft());
    EXPECT_FALSE(dlg->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(dlg->windowTitle(), "gun.lif");
    EXPECT_EQ(dlg->Edit()->toPlainText(), "A glider gun\nfound in 1970\n\nby Bill Gosper");
    EXPECT_EQ(dlg->Edit()->document()->blockCount(), 4);
    EXPECT_TRUE(dlg->Edit()->isReadOnly());
    EXPECT_EQ(dlg->Edit()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(dlg->CloseButton()->text(), "&Close");
    EXPECT_TRUE(dlg->CloseButton()->isDefault());
    // It must not keep the program running after the main window closed.
    EXPECT_FALSE(dlg->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(DescriptionWindowTest, LongLinesWrapInsteadOfScrollingSideways) {
    // A single line of 2000 characters (400 × "word ") with no breaks in it.
    OpenDescriptionWindow(QString("word ").repeated(400) + "\r\n", "long.lif");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Open()));
    QPlainTextEdit* edit = Open()->Edit();
    // A maximum of 0 means there is nothing to scroll sideways. More than one layout line in the
    // first block shows that the text wrapped.
    EXPECT_EQ(edit->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(edit->document()->firstBlock().layout()->lineCount(), 1);
}

TEST_F(DescriptionWindowTest, OpeningAgainReplacesTheWindow) {
    OpenDescriptionWindow("first\r\n", "a.lif");
    QPointer<GLDescDlg> first = Open();
    OpenDescriptionWindow("second\r\n", "b.lif");
    QPointer<GLDescDlg> second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second.data(), first.data());
    Settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(LiveWindows(), 1);
    EXPECT_EQ(second->windowTitle(), "b.lif");
    EXPECT_EQ(second->Edit()->toPlainText(), "second");

    // An empty text closes the old window and opens none.
    OpenDescriptionWindow("", "c.lif");
    EXPECT_EQ(Open(), nullptr);
    Settle();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(LiveWindows(), 0);
}

TEST_F(DescriptionWindowTest, EveryWayOfClosingClearsAndDeletesIt) {
    enum class How { CloseButton, EscapeKey, CloseBox, ByProgram };
    for (How how : {How::CloseButton, How::EscapeKey, How::CloseBox, How::ByProgram}) {
        // The trace shows the case as its index, 0 to 3, in the order of the enum.
        SCOPED_TRACE(static_cast<int>(how));
        OpenDescriptionWindow("text\r\n", "x.lif");
        QPointer<GLDescDlg> dlg = Open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
        switch (how) {
        case How::CloseButton: QTest::mouseClick(dlg->CloseButton(), Qt::LeftButton); break;
        case How::EscapeKey: QTest::keyClick(dlg->Edit(), Qt::Key_Escape); break;
        case How::CloseBox: dlg->close(); break;
        case How::ByProgram: CloseDescriptionWindow(); break;
        }
        // Whichever way the window closes, the owner lets go of it at once, before any events are
        // processed.
        EXPECT_EQ(Open(), nullptr);
        Settle();
        EXPECT_TRUE(dlg.isNull());
        EXPECT_EQ(LiveWindows(), 0);
    }
    CloseDescriptionWindow();  // nothing open: nothing happens
    EXPECT_EQ(Open(), nullptr);
}

}  // namespace

// This test uses no fixture, so it starts the Qt application itself. When the owner leaves its
// scope, its destruction has to take the window with it.
TEST(DescriptionWindowOwnerLife, AnOwnerThatGoesClosesItsWindow) {
    EnsureQtApp();
    QPointer<GLDescDlg> dlg;
    {
        DescriptionWindowOwner windows;
        windows.Open("text\r\n", "x.lif");
        dlg = windows.Window();
        ASSERT_NE(dlg, nullptr);
    }
    Settle();
    EXPECT_TRUE(dlg.isNull());
    EXPECT_EQ(LiveWindows(), 0);
}

// DecodePatternText reads the whole input as UTF-8 only when all of it is valid UTF-8; otherwise
// every byte is read as Windows-1252. The fourth case shows that the fallback covers the whole
// string, valid sequence included. The fifth shows that bytes 1252 leaves undefined come through
// as the same code points.
TEST(PatternText, Utf8WhereValidElseWindows1252) {
    struct Case {
        const char* bytes;
        const char16_t* text;
    };
    const Case cases[] = {
        {"caf\xc3\xa9 \xc2\xa9 1995", u"caf\u00e9 \u00a9 1995"},          // UTF-8
        {"caf\xe9 \xa9 1995", u"caf\u00e9 \u00a9 1995"},                  // Latin-1
        {"\x93quoted\x94 \x80 \x85", u"\u201cquoted\u201d \u20ac \u2026"},  // Windows-1252's own
        {"\xc3\xa9 then \xe9", u"\u00c3\u00a9 then \u00e9"},              // not all UTF-8: all 1252
        {"\x81\x8d", u"\u0081\u008d"},                                   // undefined in 1252
        {"plain ASCII", u"plain ASCII"},
    };
    // On failure, the raw input bytes are printed beside the mismatch.
    for (const Case& c : cases)
        EXPECT_EQ(DecodePatternText(c.bytes), QString::fromUtf16(c.text)) << c.bytes;
}

TEST_F(DescriptionWindowTest, BelongsToItsOwnerWindowAndShowsAnEmptyCaptionBlank) {
    QWidget owner;
    owner.resize(300, 200);
    // The owner is set while it is still hidden, as happens at start-up.
    windows.SetOwnerWindow(&owner);
    // Opened before the owner is shown, as at start-up: it waits for the
    // owner, since the window system can only keep it in front of a window
    // that it already shows.
    OpenDescriptionWindow("text\r\n", "");
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Open()->isVisible());
    owner.show();
    // ShowPending is called only after owner.show(); the hidden window waits for this call.
    windows.ShowPending();
    // It shows once the owner is on the screen.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Open()->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Open()));
    EXPECT_EQ(Open()->parentWidget(), &owner);
    // The window opens at the owner's own top-left corner, mapped to screen coordinates, and not
    // at the corner of the screen.
    EXPECT_EQ(Open()->frameGeometry().topLeft(), owner.mapToGlobal(QPoint(0, 0)));
    ASSERT_NE(owner.windowHandle(), nullptr);
    EXPECT_EQ(Open()->windowHandle()->transientParent(), owner.windowHandle());
    EXPECT_FALSE(Open()->isModal());
    // An empty caption becomes a non-empty title made only of white space.
    EXPECT_FALSE(Open()->windowTitle().isEmpty());
    EXPECT_TRUE(Open()->windowTitle().trimmed().isEmpty());
}
