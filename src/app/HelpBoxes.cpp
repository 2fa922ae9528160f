/*
 * Two fixed help texts are each shown in a modal information box with one OK button, parented to
 * the caller's window. The text functions return the same strings the boxes show, so the boxes and
 * any other display share one source. ShowInformation is the common path: it builds the box on the
 * stack and blocks in exec until the box is dismissed.
 */
#include "app/HelpBoxes.h"

#include <QMessageBox>
#include <QString>

namespace {

// exec runs a local event loop, so this returns only once the box is closed, and the box is
// destroyed on return.
void ShowInformation(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    // Plain text stops the box from guessing at rich text, so characters such as "<" or "&" show
    // literally instead of as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

// Paragraphs are separated by blank lines ("\n\n") and the numbered rules by single newlines,
// which the plain-text box shows as written.
QString GameOfLifeHelpText() {
    return QStringLiteral(
        "The mathematician John Horton Conway invented the Game of Life in 1970. "
        "Ever since, it has been a favourite of programmers and mathematicians alike, "
        "as a subject of serious study and as pure fun.\n\n"
        "Life follows a population of two-dimensional creatures - call them bacteria, "
        "organisms or simply cells - living on a grid that is, ideally, infinite. "
        "Every cell of the grid is either alive or dead. Each cell has 8 neighbours, "
        "and from one generation to the next the population changes by four rules:\n\n"
        "1. A live cell with fewer than 2 live neighbours dies of isolation.\n"
        "2. A live cell with 2 or 3 live neighbours survives.\n"
        "3. A live cell with more than 3 live neighbours dies of overcrowding.\n"
        "4. A dead cell with exactly 3 live neighbours comes to life.\n\n"
        "The game is to set up a starting pattern and watch it evolve. Some patterns "
        "die out, some settle into a stable state, and others keep growing forever. "
        "Studying them can be fascinating, and many of them are beautiful to watch.");
}

// The same line layout as the Game of Life text, and a fresh QString is returned on each call.
QString ProgramOperationHelpText() {
    return QStringLiteral(
        "You edit the population with the mouse in three modes:\n\n"
        "1. Freehand: change single cells.\n"
        "2. Line: change straight lines of cells running at 0, 45 or 90 degrees "
        "to an edge of the board.\n"
        "3. Brush: drag a rectangle over the board to take a brush from it (the left "
        "button copies, the right button cuts), then paste it wherever you like. "
        "The Brush menu mirrors and rotates the brush.\n\n"
        "In every mode the left button draws and the right button erases.\n\n"
        "Ready-made brushes are on the toolbar. Patterns in the Life 1.05 format, and "
        "in RLE, plaintext and Life 1.06, can be loaded, and the board can be seeded "
        "with Random or Agar patterns. Every "
        "action can be undone, the brush memory keeps a brush and the spare buffer "
        "keeps a whole board. You find everything on the toolbar and in the menus.\n\n"
        "Editing and switching modes work while the population evolves, too - try "
        "shooting a preset glider into an evolving pattern.\n\n"
        "Enjoy!");
}

// The title is given here and the text comes from GameOfLifeHelpText, so the box and any other
// display show identical text.
void ShowGameOfLifeHelp(QWidget* parent) {
    ShowInformation(parent, QStringLiteral("The Game of Life"), GameOfLifeHelpText());
}

void ShowProgramOperationHelp(QWidget* parent) {
    ShowInformation(parent, QStringLiteral("Program Operation"), ProgramOperationHelpText());
}
