#pragma once
// What every pattern reader shares: where its messages go and how a read ended.

#include <string>

// Where the reader's messages go (message boxes in the desktop program,
// standard error in the command-line tool).
class ReaderMessages {
public:
    virtual ~ReaderMessages() = default;
    virtual void Show(const std::string& text) = 0;
    // A question with Yes and No (whether to enlarge the board): true for
    // Yes. Where nobody can answer, the answer is No.
    virtual bool Ask(const std::string& /*question*/) { return false; }
};

// The file holds no cell data (it ended too early); the read stops.
inline constexpr char kNothingHere[] = "Nothing here!\n\nThis file does not appear to contain any Life cell data.";

// Cells fell outside the board (shown once, at the end of a complete read of
// any format).
inline constexpr char kTooBig[] =
    "Too Big!\n\nThe life pattern in this file is larger than the life board\n"
    " of this program and was truncated.";

enum class ReadOutcome {
    Complete,  // ran to the end of the file, and the board holds the whole pattern
    // Ran to the end of the file, but the board may hold less than the file:
    // cells fell off it ("too big"), or the file may be cut short (an RLE
    // file without its "!"). The warning has been shown.
    Partial,
    // The file began with its "#Life" header and ended before any cell data:
    // "nothing here" was shown and the read stopped, the board is empty. The
    // desktop program takes it as any stopped read, the command-line tools as
    // an empty board (the file the program writes for one).
    NoCells,
    Stopped,   // stopped by a message that ends the read
};

// Whether the read ran to the end of the file (the whole pattern on the board
// or not).
inline bool RanToTheEnd(ReadOutcome outcome) {
    return outcome == ReadOutcome::Complete || outcome == ReadOutcome::Partial;
}
