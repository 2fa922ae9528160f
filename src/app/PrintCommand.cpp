#include "app/PrintCommand.h"

#include "fileio/FileIO.h"
#include "patterns/PatternFormats.h"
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
// exists, and replaced safely: a full disk or an unwritable place is
// reported with the system's reason, and an older PDF stays.
int PrintToPdf(const LifeField& board, const QString& patternPath, const QString& outputPdf,
               QTextStream& err) {
    QPrinter layoutSource(QPrinter::HighResolution);
    layoutSource.setOutputFormat(QPrinter::PdfFormat);
    layoutSource.setPageOrientation(QPageLayout::Landscape);

    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setResolution(layoutSource.resolution());
        writer.setPageLayout(layoutSource.pageLayout());
        writer.setTitle(QFileInfo(patternPath).fileName());
        writer.setCreator(QStringLiteral("Petrisso"));
        if (!PrintPageOn(writer, board)) {
            err << "petrisso: cannot print " << patternPath << "\n";
            err.flush();
            return 1;
        }
    }

    // Replaced the way the pattern files are: an existing PDF stays as it
    // was unless the new one is complete on the disk.
    std::string error;
    const QByteArray& bytes = document.data();
    if (!WriteFileReplacing(QFile::encodeName(outputPdf).toStdString(),
                            std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), error)) {
        err << "petrisso: " << QString::fromLocal8Bit(error.c_str()) << "\n";
        err.flush();
        return 1;
    }
    return 0;
}

}  // namespace

int PrintFileFromCommandLine(const QString& patternPath, const QString& outputPdf, QTextStream& err) {
    const std::string path = QFile::encodeName(patternPath).toStdString();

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
    // A file of the header alone is an empty board, printed as one.
    if (ReadPattern(in, path, board, description, messages) == ReadOutcome::Stopped) {
        err << "petrisso: " << patternPath << " was not printed: the file could not be read to its end\n";
        err.flush();
        return 1;
    }

    if (!outputPdf.isEmpty()) return PrintToPdf(board, patternPath, outputPdf, err);

    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        err << "petrisso: cannot print " << patternPath
            << ": there is no default printer (use --output FILE.pdf to print to a PDF file)\n";
        err.flush();
        return 2;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(patternPath);
    SetOnePageJob(printer);
    if (!PrintPageOn(printer, board)) {
        err << "petrisso: cannot print " << patternPath << " on the printer \"" << info.printerName()
            << "\"\n";
        err.flush();
        return 1;
    }
    return 0;
}
