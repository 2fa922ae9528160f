// The About box, the two help boxes and the slow-motion speed dialog.

#include "app/GLAboutDlg.h"
#include "app/GLSpeedDlg.h"
#include "app/HelpBoxes.h"
#include "app/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

using modal::EnsureQtApp;
using modal::WhileModal;

class DialogsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
};

TEST_F(DialogsTest, SpeedDialogStoresTenMinusPositionOnlyOnOk) {
    enum class Close { Ok, Cancel, Escape, CloseBox, EnterKey };
    struct Case {
        int start;
        int moveTo;  // -1: leave the thumb where it starts
        Close how;
        int expected;
    };
    const Case cases[] = {
        {5, -1, Close::Ok, 5},        // OK without moving keeps the value
        {5, 8, Close::Ok, 2},         // 5 -> position 8 -> slowSpeed 2
        {5, 8, Close::Cancel, 5},
        {5, 8, Close::Escape, 5},
        {5, 8, Close::CloseBox, 5},
        {5, 0, Close::EnterKey, 10},  // "Slow" end: longest delay; Enter is OK
        {3, 10, Close::Ok, 0},        // "Fast" end: no delay
        {0, -1, Close::Ok, 0},
        {10, -1, Close::Cancel, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " move " << c.moveTo << " close "
                                        << static_cast<int>(c.how));
        int slowSpeed = c.start;
        GLSpeedDlg dlg(slowSpeed);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_EQ(dlg.Slider()->value(), 10 - c.start);
        if (c.moveTo >= 0) dlg.Slider()->setValue(c.moveTo);
        switch (c.how) {
        case Close::Ok: QTest::mouseClick(dlg.OkButton(), Qt::LeftButton); break;
        case Close::Cancel: QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton); break;
        case Close::Escape: QTest::keyClick(&dlg, Qt::Key_Escape); break;
        case Close::CloseBox: dlg.close(); break;
        case Close::EnterKey: QTest::keyClick(dlg.Slider(), Qt::Key_Return); break;
        }
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), c.how == Close::Ok || c.how == Close::EnterKey ? QDialog::Accepted
                                                                              : QDialog::Rejected);
        EXPECT_EQ(slowSpeed, c.expected);
    }
}

TEST_F(DialogsTest, SpeedDialogLooksAsDescribed) {
    int slowSpeed = 5;
    GLSpeedDlg dlg(slowSpeed);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Adjust Slow Motion");
    const QSlider* slider = dlg.Slider();
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 10);
    EXPECT_EQ(slider->tickInterval(), 1);
    EXPECT_EQ(slider->tickPosition(), QSlider::TicksBelow);
    EXPECT_TRUE(dlg.OkButton()->isDefault());
    EXPECT_EQ(dlg.OkButton()->text(), "OK");
    EXPECT_EQ(dlg.CancelButton()->text(), "Cancel");

    // "Slow" over the left end of the slider, "Fast" over its right end.
    const QLabel* slow = nullptr;
    const QLabel* fast = nullptr;
    for (const QLabel* l : dlg.findChildren<QLabel*>()) {
        if (l->text() == "Slow") slow = l;
        if (l->text() == "Fast") fast = l;
    }
    ASSERT_TRUE(slow && fast);
    const QRect bar = slider->geometry();
    EXPECT_LT(slow->geometry().bottom(), bar.top() + 1);
    EXPECT_LT(fast->geometry().bottom(), bar.top() + 1);
    EXPECT_LE(std::abs(slow->geometry().left() - bar.left()), 10);
    EXPECT_LE(std::abs(fast->geometry().right() - bar.right()), 10);
}

TEST_F(DialogsTest, AboutAndSpeedDialogsHaveAFixedSizeAndOnlyACloseBox) {
    int slowSpeed = 5;
    GLSpeedDlg speed(slowSpeed);
    GLAboutDlg about;
    for (QDialog* dlg : std::initializer_list<QDialog*>{&speed, &about}) {
        SCOPED_TRACE(dlg->windowTitle().toStdString());
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
        const Qt::WindowFlags flags = dlg->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
        EXPECT_EQ(dlg->size(), dlg->minimumSize());
        // Its text is not cut: every label gets the room its text needs.
        for (QLabel* label : dlg->findChildren<QLabel*>())
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        dlg->close();
    }
}

TEST_F(DialogsTest, RunSlowSpeedDialogIsModalAndStoresOnOk) {
    int slowSpeed = 5;
    QWidget owner;
    int result = -1;
    WhileModal<GLSpeedDlg>([&] { result = RunSlowSpeedDialog(&owner, slowSpeed); },
                           [&](GLSpeedDlg* dlg) {
                               EXPECT_EQ(dlg->parentWidget(), &owner);
                               dlg->Slider()->setValue(7);
                               dlg->OkButton()->click();
                           });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(slowSpeed, 3);
}

TEST_F(DialogsTest, HelpBoxesAreInformationBoxesWithOneOkButton) {
    struct Case {
        void (*show)(QWidget*);
        const char* title;
        const char* mustContain[6];  // in this order
    };
    const Case cases[] = {
        {ShowGameOfLifeHelp, "The Game of Life",
         {"Conway", "1970", "1.", "2.", "3.", "4."}},
        {ShowProgramOperationHelp, "Program Operation",
         {"1. Freehand", "2. Line", "3. Brush", "left button draws", "undone", "Enjoy!"}},
    };
    QWidget mainWindow;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        WhileModal<QMessageBox>([&] { c.show(&mainWindow); },
                                [&](QMessageBox* box) {
                                    EXPECT_EQ(box->windowTitle(), c.title);
                                    EXPECT_EQ(box->icon(), QMessageBox::Information);
                                    EXPECT_EQ(box->parentWidget(), &mainWindow);
                                    const auto buttons = box->buttons();
                                    ASSERT_EQ(buttons.size(), 1);
                                    EXPECT_EQ(box->standardButton(buttons[0]), QMessageBox::Ok);
                                    const QString text = box->text();
                                    qsizetype from = 0;
                                    for (const char* part : c.mustContain) {
                                        const qsizetype at = text.indexOf(QString::fromUtf8(part), from);
                                        EXPECT_GE(at, from) << "missing or out of order: " << part;
                                        if (at >= 0) from = at;
                                    }
                                    buttons[0]->click();
                                });
    }
    EXPECT_TRUE(ProgramOperationHelpText().endsWith("Enjoy!"));
    // The help names every format Open reads.
    for (const char* format : {"Life 1.05", "RLE", "plaintext", "Life 1.06"})
        EXPECT_TRUE(ProgramOperationHelpText().contains(QLatin1String(format))) << format;
}

TEST_F(DialogsTest, AboutBoxShowsIconCreditsAndCloses) {
    WhileModal<GLAboutDlg>([] { ShowAboutBox(nullptr); },
                           [](GLAboutDlg* dlg) {
                               EXPECT_EQ(dlg->windowTitle(), "About Petrisso");
                               const QLabel* icon = dlg->findChild<QLabel*>("icon");
                               ASSERT_NE(icon, nullptr);
                               EXPECT_FALSE(icon->pixmap().isNull());
                               QStringList texts;
                               for (const QLabel* l : dlg->findChildren<QLabel*>()) texts << l->text();
                               const QString all = texts.join('\n');
                               EXPECT_TRUE(all.contains("Conway"));
                               EXPECT_TRUE(all.contains("1.0"));
                               EXPECT_TRUE(all.contains("warranty"));
                               // Ampersands in the texts show as they are.
                               for (const QLabel* l : dlg->findChildren<QLabel*>()) {
                                   if (!l->text().isEmpty()) {
                                       EXPECT_EQ(l->textFormat(), Qt::PlainText);
                                   }
                               }
                               const auto buttons = dlg->findChildren<QPushButton*>();
                               ASSERT_EQ(buttons.size(), 1);
                               EXPECT_EQ(buttons[0]->text(), "OK");
                               EXPECT_TRUE(buttons[0]->isDefault());
                               QTest::keyClick(dlg, Qt::Key_Return);
                           });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
