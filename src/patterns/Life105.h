#pragma once
// Life 1.05 pattern files: the reader and the writer, over byte streams.

#include "life/LifeField.h"

#include <iosfwd>
#include <string>

// Where the reader's messages go (message boxes in the desktop program,
// standard error in the command-line tool).
class ReaderMessages {
public:
    virtual ~ReaderMessages() = default;
    virtual void Show(const std::string& text) = 0;
};

// The reader's six messages, exact texts.
extern const char* const kMsgNothingHere;      // M1
extern const char* const kMsgWrongHeader;      // M2
std::string UnsupportedRuleMessage(const std::string& ruleLine);  // M3, given the whole "#R" line
extern const char* const kMsgBadBlockLine;     // M4
extern const char* const kMsgBadListLine;      // M5
extern const char* const kMsgTooBig;           // M6

enum class ReadOutcome {
    Complete,  // ran to the end of the file (M2 and M6 are warnings only)
    Stopped,   // stopped by M1, M3, M4 or M5
};

// Reads a pattern into board (only ever setting cells live; the caller clears
// the board first) and the description (emptied first, then the accepted "#D"
// lines, each followed by CR LF, at most 1,799 characters).
// The stream is read at most 80 characters at a time and nothing more is
// kept, so any input, however long its lines, is read in bounded memory; any
// byte value is allowed. Numbers too large for the board (even past 64 bits)
// name cells outside it: they never wrap around onto it.
ReadOutcome ReadLife105(std::istream& in, LifeField& board, std::string& description,
                        ReaderMessages& messages);

// Writes the board's live cells: "#Life 1.05", "#N", then one "X Y" line per
// live cell in row order, every line ending in CR LF.
void WriteLife105(std::ostream& out, const LifeField& board);
