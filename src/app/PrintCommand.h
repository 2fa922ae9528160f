#pragma once
// Printing a pattern file from the command line (petrisso --print), without
// any window.

class QString;
class QTextStream;

// Prints the pattern file patternPath: to the PDF file outputPdf, or to the
// default printer when outputPdf is empty. Reader messages and errors go to
// err. Returns the program's exit status: 0 printed, 1 the file could not be
// read or the page not printed or written, 2 no default printer.
int PrintFileFromCommandLine(const QString& patternPath, const QString& outputPdf, QTextStream& err);
