// Print, Print Preview and Print Setup on the application's printer.

#include "app/support/AppHarness.h"
#include "app/support/ExternalTools.h"
#include "app/support/ModalDialogs.h"
#include "view/Printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using modal::EnsureQtApp;
using modal::WhileModal;

LifeField Glider() {
    LifeField b;
    for (auto [x, y] : {std::pair{2, 1}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}) b.SetCell(x, y, 1);
    return b;
}

class PrintDialogsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
    void SetUp() override { m_printer = MakeLandscapePrinter(); }

    QPrinter& Printer() { return *m_printer; }

private:
    std::unique_ptr<QPrinter> m_printer;
};

TEST_F(PrintDialogsTest, PrinterAndSetupStartInLandscape) {
    QPrinter& printer = Printer();
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    WhileModal<QPageSetupDialog>([&] { PrintSetup(nullptr, printer); },
                                 [&](QPageSetupDialog* dlg) {
                                     EXPECT_EQ(dlg->printer(), &printer);
                                     if (auto* landscape = dlg->findChild<QRadioButton*>("landscape")) {
                                         EXPECT_TRUE(landscape->isChecked());
                                     }
                                     dlg->reject();
                                 });
}

TEST_F(PrintDialogsTest, PreviewShowsTheOnePage) {
    WhileModal<QPrintPreviewDialog>([&] { PreviewBoard(nullptr, Printer(), Glider()); },
                                    [](QPrintPreviewDialog* dlg) {
                                        auto* pages = dlg->findChild<QPrintPreviewWidget*>();
                                        ASSERT_NE(pages, nullptr);
                                        EXPECT_EQ(pages->pageCount(), 1);
                                        dlg->reject();
                                    });
}

TEST_F(PrintDialogsTest, PrintDialogPrintsOnePageOrNothingWhenCancelled) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("printed.pdf");
    Printer().setOutputFileName(pdf);  // the dialog's print-to-file

    WhileModal<QPrintDialog>([&] { PrintBoard(nullptr, Printer(), Glider()); },
                             [](QPrintDialog* dlg) {
                                 EXPECT_EQ(dlg->maxPage(), 1);
                                 dlg->reject();
                             });
    EXPECT_FALSE(QFile::exists(pdf));

    WhileModal<QPrintDialog>([&] { PrintBoard(nullptr, Printer(), Glider()); },
                             [](QPrintDialog* dlg) { dlg->accept(); });
    ASSERT_TRUE(QFile::exists(pdf));
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(PrintDialogsTest, FailedJobIsReported) {
    QTemporaryDir dir;
    Printer().setOutputFileName(dir.filePath("no such folder/printed.pdf"));
    QString warning;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* dlg = qobject_cast<QPrintDialog*>(w)) {
            dlg->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            warning = box->text();
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            box->accept();
        }
    });
    QTimer guard;  // nothing may hang
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    poll.start();
    guard.start(10000);
    PrintBoard(nullptr, Printer(), Glider());
    poll.stop();
    EXPECT_TRUE(warning.contains("no such folder/printed.pdf")) << warning.toStdString();
}

// The application keeps one printer: what Print Setup chooses, Print and
// Print Preview use.
class AppPrinterTest : public AppTest {
protected:
    // The printer of the dialog that the command opens, which is then cancelled.
    template <typename Dialog>
    QPrinter* PrinterOf(int command) {
        QPrinter* printer = nullptr;
        WhileModal<Dialog>([&] { Frame().OnCommand(command); },
                           [&](Dialog* dlg) {
                               printer = dlg->printer();
                               dlg->reject();
                           });
        return printer;
    }
};

TEST_F(AppPrinterTest, PrintSetupPrintAndPreviewShareTheApplicationsPrinter) {
    QPrinter* setUp = PrinterOf<QPageSetupDialog>(ID_FILE_PRINT_SETUP);
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(setUp->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(PrinterOf<QPrintDialog>(ID_FILE_PRINT), setUp);
    EXPECT_EQ(PrinterOf<QPrintPreviewDialog>(ID_FILE_PRINT_PREVIEW), setUp);
}

}  // namespace
