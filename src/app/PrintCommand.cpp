#include "app/PrintCommand.h"

#include "patterns/FileIO.h"
#include "patterns/Life105.h"
#include "view/Printing.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QTextStream>

#include <fstream>
#include <string>

namespace {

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
    SetOnePageJob(printer);
    if (!PrintPageOn(printer, board)) {
        err << "petrisso: cannot print " << lifPath << " on the printer \"" << info.printerName() << "\"\n";
        err.flush();
        return 1;
    }
    return 0;
}
