#pragma once
// Printing the current board on one page: the print dialog, print preview
// and printer setup.

#include "board/LifeField.h"

#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// A printer for Print, Print Preview and Print Setup, which share it; it
// starts in landscape orientation.
std::unique_ptr<QPrinter> MakeLandscapePrinter();

// Makes a job print page 1 only.
void SetOnePageJob(QPrinter& printer);

// Draws the board as the one page of a job on a printer, a preview page or
// a PDF writer. Returns false when the device could not be started.
bool PrintPageOn(QPagedPaintDevice& device, const LifeField& board);

// File > Print...: the print dialog (one page at most), then the page.
// A cancelled dialog prints nothing; a failed job is reported in a box.
void PrintBoard(QWidget* parent, QPrinter& printer, const LifeField& board);

// File > Print Preview: shows the page exactly as Print draws it.
void PreviewBoard(QWidget* parent, QPrinter& printer, const LifeField& board);

// File > Print Setup...: paper and orientation of the printer.
void PrintSetup(QWidget* parent, QPrinter& printer);
