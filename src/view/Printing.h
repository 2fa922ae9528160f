#pragma once
// Printing the current board on one page: the print dialog, print preview,
// printer setup, and printing a pattern file from the command line.

#include "board/LifeField.h"

class QPagedPaintDevice;
class QPrinter;
class QString;
class QTextStream;
class QWidget;

// The one printer of the run, shared by Print, Print Preview and Print
// Setup; it starts in landscape orientation.
QPrinter& ApplicationPrinter();

// Draws the board as the one page of a job on a printer, a preview page or
// a PDF writer. Returns false when the device could not be started.
bool PrintPageOn(QPagedPaintDevice& device, const LifeField& board);

// File > Print...: the print dialog (one page at most), then the page.
// A cancelled dialog prints nothing; a failed job is reported in a box.
void PrintBoard(QWidget* parent, const LifeField& board);

// File > Print Preview: shows the page exactly as Print draws it.
void PreviewBoard(QWidget* parent, const LifeField& board);

// File > Print Setup...: paper and orientation of the application printer.
void PrintSetup(QWidget* parent);

// Prints a pattern file without any window: to the PDF file outputPdf, or to
// the default printer when outputPdf is empty. Reader messages and errors go
// to err. Returns 0 on success, non-zero when nothing was printed.
int PrintFileFromCommandLine(const QString& lifPath, const QString& outputPdf, QTextStream& err);
