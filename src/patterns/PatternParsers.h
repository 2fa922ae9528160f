#pragma once
// The core of every reader: it parses its format, fills the description and
// hands the live cells to a CellSink. The public readers put them on the
// board; the cell-block reader of the clipboard collects them in a block.
// Each parser empties the description first and shows its own stopping
// messages and warnings; the "too big" warning belongs to the board.

#include "board/Dish.h"
#include "patterns/BoardSink.h"
#include "patterns/CellSink.h"
#include "patterns/ReaderMessages.h"

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// Declared in FormatRecognition.h; not included, as format recognition itself
// builds on this header.
struct Recognition;

// Where a parser puts a pattern that has a rectangle of its own (RLE and
// plaintext).
enum class Placement {
    Board,   // where Open puts it: at the file's position, or else centred
    Origin,  // the rectangle's top-left cell at (0, 0), any position ignored
};

// The first file column (or row) of a rectangle of size cells placed without
// a position: -size/2, rounded down, plus shift; moved in by the least amount
// that keeps the rectangle on the board, when it fits there.
inline int64_t CentredStart(int64_t size, int64_t shift, BoardAxis axis) {
    const int64_t start = -(size / 2) + shift;
    if (size > axis.cells) return start;
    return std::clamp<int64_t>(start, 1 - axis.origin, axis.cells + 1 - axis.origin - size);
}

// The rectangle an RLE header declares.
struct DeclaredSize {
    bool present = false;
    int64_t width = 0;
    int64_t height = 0;
};

ReadOutcome ParseLife105(std::istream& in, std::string& description, ReaderMessages& messages, CellSink& cells);
ReadOutcome ParseLife106(std::istream& in, std::string& description, ReaderMessages& messages, CellSink& cells);
// bareBody: the runs may come without a header (clipboard text), only with
// Placement::Origin. declared, when given, receives the header's rectangle.
ReadOutcome ParseRle(std::istream& in, std::string& description, ReaderMessages& messages, CellSink& cells,
                     Placement placement, bool bareBody, DeclaredSize* declared);
// "x", then "=", blanks allowed around them: the start of an RLE header line.
bool IsRleHeaderLine(std::string_view line);

// Placement::Board reads the stream twice (the longest row decides where the
// rows go), so the stream must be able to seek back.
ReadOutcome ParsePlaintext(std::istream& in, std::string& description, ReaderMessages& messages,
                           CellSink& cells, Placement placement);

// Parses the stream with the parser of format, as Recognize found it: the
// board's readers and the cell-block reader choose their parser the same way.
// placement and declared go to the parsers that take them (see ParseRle).
ReadOutcome ParsePattern(const Recognition& format, std::istream& in, std::string& description,
                         ReaderMessages& messages, CellSink& cells, Placement placement,
                         DeclaredSize* declared);

// Runs parse with a sink on board, then adds the "too big" warning at the
// end of a read that ran to the end when cells fell off the board: the read
// is then partial.
template <class Parse>
ReadOutcome ReadOntoBoard(BoardSink& sink, ReaderMessages& messages, Parse parse) {
    const ReadOutcome outcome = parse(static_cast<CellSink&>(sink));
    if (!RanToTheEnd(outcome) || !sink.TooBig()) return outcome;
    messages.Show(kTooBig);
    return ReadOutcome::Partial;
}
template <class Parse>
ReadOutcome ReadOntoBoard(LifeField& board, ReaderMessages& messages, Parse parse) {
    BoardSink sink(board, messages);
    return ReadOntoBoard(sink, messages, parse);
}
