#pragma once
// Printing the current board on one page: the print dialog, print preview
// and printer setup.

#include "board/LifeField.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// The one printer of the run, shared by Print, Print Preview and Print
// Setup; it starts in landscape orientation.
QPrinter& ApplicationPrinter();

// Makes a job print page 1 only.
void SetOnePageJob(QPrinter& printer);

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
