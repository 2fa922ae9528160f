#include "view/Printing.h"

#include "patterns/FileIO.h"
#include "patterns/Life105.h"
#include "view/PrintPage.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <fstream>
#include <string>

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

class StreamMessages : public ReaderMessages {
public:
    explicit StreamMessages(QTextStream& err) : m_err(err) {}
    void Show(const std::string& text) override {
        m_err << QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())) << "\n";
        m_err.flush();
    }

private:
    QTextStream& m_err;
};

void OnePageJob(QPrinter& printer) {
    printer.setFromTo(1, 1);
    printer.setPageOrder(QPrinter::FirstPageFirst);
}

// The page as a one-page PDF file, laid out as a landscape page of the
// default paper size. The file is written only once the whole document
// exists, and every write is checked, so a full disk or an unwritable
// place is reported instead of leaving a broken file behind as success.
int PrintToPdf(const LifeField& board, const QString& lifPath, const QString& outputPdf, QTextStream& err) {
    QPrinter layoutSource(QPrinter::HighResolution);
    layoutSource.setOutputFormat(QPrinter::PdfFormat);
    layoutSource.setPageOrientation(QPageLayout::Landscape);

    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setResolution(layoutSource.resolution());
        writer.setPageLayout(layoutSource.pageLayout());
        writer.setTitle(QFileInfo(lifPath).fileName());
        writer.setCreator(QStringLiteral("Petrisso"));
        if (!PrintPageOn(writer, board)) {
            err << "petrisso: cannot print " << lifPath << "\n";
            err.flush();
            return 1;
        }
    }

    QFile out(outputPdf);
    const QByteArray& bytes = document.data();
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const bool opened = written;
    written = written && out.write(bytes) == bytes.size();
    written = written && out.flush();
    if (written) {
        out.close();
        written = out.error() == QFileDevice::NoError;
    }
    if (!written) {
        err << "petrisso: cannot write " << outputPdf << ": " << out.errorString() << "\n";
        err.flush();
        out.close();
        // No half-written document stays behind (devices and the like are
        // left alone).
        if (opened && QFileInfo(outputPdf).isFile())
            QFile::remove(outputPdf);
        return 1;
    }
    return 0;
}

}  // namespace

QPrinter& ApplicationPrinter() {
    // Created on first use, once an application object exists, and kept for
    // the rest of the run: the print engine must not be torn down after the
    // application object is gone.
    static QPrinter* printer = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setPageOrientation(QPageLayout::Landscape);
        return p;
    }();
    return *printer;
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
    DrawPrintPage(painter, board, ComputePrintLayout(W, H));
    return painter.end();
}

void PrintBoard(QWidget* parent, const LifeField& board) {
    QPrinter& printer = ApplicationPrinter();
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    OnePageJob(printer);
    if (!PrintPageOn(printer, board)) {
        const QString where = printer.outputFileName().isEmpty()
                                  ? QStringLiteral("the printer \"%1\"").arg(printer.printerName())
                                  : printer.outputFileName();
        QMessageBox::warning(parent, QStringLiteral("Petrisso"),
                             QStringLiteral("Printing failed!\n\nThe page could not be printed to %1.").arg(where));
    }
}

void PreviewBoard(QWidget* parent, const LifeField& board) {
    QPrinter& printer = ApplicationPrinter();
    // The preview draws onto its own pages through the same page code; the
    // board is copied so the preview shows the board as it was when opened.
    const LifeField snapshot = board;
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&snapshot](QPrinter* target) { PrintPageOn(*target, snapshot); });
    preview.exec();
}

void PrintSetup(QWidget* parent) {
    QPageSetupDialog dialog(&ApplicationPrinter(), parent);
    dialog.exec();
}

int PrintFileFromCommandLine(const QString& lifPath, const QString& outputPdf, QTextStream& err) {
    const std::string path = QFile::encodeName(lifPath).toStdString();

    std::ifstream in;
    std::string error;
    if (!OpenPatternFile(path, in, error)) {
        err << "petrisso: " << QString::fromLocal8Bit(error.c_str()) << "\n";
        err.flush();
        return 1;
    }

    LifeField board;
    std::string description;
    StreamMessages messages(err);
    if (ReadLife105(in, board, description, messages) != ReadOutcome::Complete) {
        err << "petrisso: " << lifPath << " was not printed: the file could not be read to its end\n";
        err.flush();
        return 1;
    }

    if (!outputPdf.isEmpty())
        return PrintToPdf(board, lifPath, outputPdf, err);

    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        err << "petrisso: cannot print " << lifPath
            << ": there is no default printer (use --output FILE.pdf to print to a PDF file)\n";
        err.flush();
        return 2;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(lifPath);
    OnePageJob(printer);
    if (!PrintPageOn(printer, board)) {
        err << "petrisso: cannot print " << lifPath << " on the printer \"" << info.printerName() << "\"\n";
        err.flush();
        return 1;
    }
    return 0;
}
