#pragma once
// Plaintext pattern files (".cells"): "!" lines, then one line per row of
// cells, "." dead and "O" live.
//
//   !Name: Glider
//   !Pos=-1,-1
//   .O
//   ..O
//   OOO
//
// The format has no position of its own; "!Pos=X,Y", an ordinary comment line
// to other programs, is this program's way of keeping one: it places the top
// row's first cell at "#P X Y", so that a board written here reads back
// exactly where it was.

#include "board/LifeField.h"
#include "patterns/ReaderMessages.h"

#include <iosfwd>
#include <string>
#include <string_view>

// A row holds a byte that is no cell ("." dead, "O" or "*" live), or a blank
// before a cell; the read stops before any cell is set.
inline constexpr char kPlaintextBadCharacter[] =
    "Wrong Format!\n\nThis is not a valid plaintext file (unexpected character in a row) - aborting load.";
// The stream cannot be read a second time, which placing the rows needs.
inline constexpr char kPlaintextNotRewindable[] =
    "Cannot read!\n\nA plaintext pattern is read twice, and this one can only be read once.";

// Reads a pattern into board (only setting cells live; the caller clears the
// board) and the description: the text after "!" of every "!" line but the
// position, under the limits of "#D" lines (78 characters a line, longer ones
// cut into pieces; 1,799 in all). Every other line is a row of cells: rows
// may be ragged, blanks may trail a row, and an empty line is an empty row.
// Without a position the rectangle of the rows (the longest row by the rows
// up to the last one that is not empty) has its top-left cell at board
// (CX - W/2, CY - H/2), rounded down, (CX, CY) being the board's centre
// cell (its width and height halved, rounded down: (150, 100) on 300 x 200), moved in by the least amount that
// keeps a rectangle that fits the board on it. Cells off the board are dropped with
// the "too big" warning at the end. A file with neither a "!" line nor a
// row that is not empty stops with "Nothing here!".
// The stream is read twice, the first time to find the longest row, so it
// must be able to seek back (files and string streams can). Memory stays
// bounded whatever the length of the file or of its lines.
ReadOutcome ReadPlaintext(std::istream& in, LifeField& board, std::string& description,
                          ReaderMessages& messages);

// Writes the description's lines as "!" lines, or without a description
// "!Name: name"; then, unless the board is empty, "!Pos=X,Y" and the rows of
// the live cells' bounding box with trailing dead cells left out (an empty
// row is an empty line); every line ends in LF. Read back, a file with a
// description gives the same description (lines of up to 78 characters; a
// line that reads as a position line would be taken for one).
void WritePlaintext(std::ostream& out, const LifeField& board, const std::string& name,
                    std::string_view description = {});
