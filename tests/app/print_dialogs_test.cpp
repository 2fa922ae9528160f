// Print, Print Preview and Print Setup on the application's printer.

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
};

TEST_F(PrintDialogsTest, PrinterAndSetupStartInLandscape) {
    QPrinter& printer = ApplicationPrinter();
    EXPECT_EQ(&printer, &ApplicationPrinter());  // one printer for the run
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    WhileModal<QPageSetupDialog>([] { PrintSetup(nullptr); },
                                 [&](QPageSetupDialog* dlg) {
                                     EXPECT_EQ(dlg->printer(), &printer);
                                     if (auto* landscape = dlg->findChild<QRadioButton*>("landscape")) {
                                         EXPECT_TRUE(landscape->isChecked());
                                     }
                                     dlg->reject();
                                 });
}

TEST_F(PrintDialogsTest, PreviewShowsTheOnePage) {
    WhileModal<QPrintPreviewDialog>([] { PreviewBoard(nullptr, Glider()); },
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
    ApplicationPrinter().setOutputFileName(pdf);  // the dialog's print-to-file

    WhileModal<QPrintDialog>([] { PrintBoard(nullptr, Glider()); },
                             [](QPrintDialog* dlg) {
                                 EXPECT_EQ(dlg->maxPage(), 1);
                                 dlg->reject();
                             });
    EXPECT_FALSE(QFile::exists(pdf));

    WhileModal<QPrintDialog>([] { PrintBoard(nullptr, Glider()); },
                             [](QPrintDialog* dlg) { dlg->accept(); });
    ASSERT_TRUE(QFile::exists(pdf));
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(PrintDialogsTest, FailedJobIsReported) {
    QTemporaryDir dir;
    ApplicationPrinter().setOutputFileName(dir.filePath("no such folder/printed.pdf"));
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
    PrintBoard(nullptr, Glider());
    poll.stop();
    EXPECT_TRUE(warning.contains("no such folder/printed.pdf")) << warning.toStdString();
}

}  // namespace
