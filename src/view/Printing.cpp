#include "view/Printing.h"

#include "view/PrintPage.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QString>

#include <cmath>

namespace {

// Busy cursor for the time a page is drawn (only where there is a screen).
class WaitCursor {
public:
    WaitCursor() : m_active(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_active)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor() {
        if (m_active)
            QApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_active;
};

}  // namespace

std::unique_ptr<QPrinter> MakeLandscapePrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Landscape);
    return printer;
}

void SetOnePageJob(QPrinter& printer) {
    printer.setFromTo(1, 1);
    printer.setPageOrder(QPrinter::FirstPageFirst);
}

bool PrintPageOn(QPagedPaintDevice& device, const LifeField& board) {
    WaitCursor wait;
    QPainter painter;
    if (!painter.begin(&device))
        return false;

    // The printable area in whole millimetres, as tenths of a millimetre.
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const int W = static_cast<int>(std::floor(area.width())) * 10;
    const int H = static_cast<int>(std::floor(area.height())) * 10;

    // The painter's origin is the top-left corner of the printable area.
    SetTenthsOfMillimetre(painter, device.logicalDpiX(), device.logicalDpiY());
    DrawPrintPage(painter, board, ComputePrintLayout(W, H, board.Width(), board.Height()));
    return painter.end();
}

void PrintBoard(QWidget* parent, QPrinter& printer, const LifeField& board) {
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetOnePageJob(printer);
    if (!PrintPageOn(printer, board)) {
        const QString where = printer.outputFileName().isEmpty()
                                  ? QStringLiteral("the printer \"%1\"").arg(printer.printerName())
                                  : printer.outputFileName();
        QMessageBox::warning(parent, QStringLiteral("Petrisso"),
                             QStringLiteral("Printing failed!\n\nThe page could not be printed to %1.").arg(where));
    }
}

void PreviewBoard(QWidget* parent, QPrinter& printer, const LifeField& board) {
    // The preview draws onto its own pages through the same page code; the
    // board is copied so the preview shows the board as it was when opened.
    const LifeField snapshot = board;
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&snapshot](QPrinter* target) { PrintPageOn(*target, snapshot); });
    preview.exec();
}

void PrintSetup(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}
