#pragma once
// The two help boxes of the Help menu: modal information boxes with one OK
// button, owned by the given window (the main window).

class QWidget;
class QString;

void ShowGameOfLifeHelp(QWidget* parent);
void ShowProgramOperationHelp(QWidget* parent);

// Their texts, for whoever needs to show them elsewhere.
QString GameOfLifeHelpText();
QString ProgramOperationHelpText();
