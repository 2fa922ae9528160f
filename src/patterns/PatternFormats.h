#pragma once
// The pattern formats as Open, Save and the command-line tool see them: one
// entry point that recognises the format of a file and reads it, and one that
// writes the format a file name asks for.

#include "board/LifeField.h"
#include "patterns/ReaderMessages.h"

#include <iosfwd>
#include <string>

enum class PatternFormat { Life105, Life106, Rle, Plaintext };

// The format a stream is read as. Its content decides first, from its first
// lines (empty ones passed over): "#Life 1.06" is Life 1.06 and any other
// "#Life" header Life 1.05; a "!" line or a row of only ".", "O" and "*" is
// plaintext; an RLE header "x = ..." is RLE, also after any number of "#"
// lines. Otherwise the extension of path decides (".rle" RLE, ".cells"
// plaintext, in either case), and everything else is Life 1.05, read as ever.
// The stream is left where it was; one that cannot seek is judged by the
// path alone.
PatternFormat RecognizeFormat(std::istream& in, const std::string& path);

// Reads the stream in the format RecognizeFormat gives it, with that format's
// reader: only setting cells live on board (the caller clears it first),
// emptying and then filling the description, showing the reader's messages.
// path is the file's name as given ("" for a stream that is no file).
ReadOutcome ReadPattern(std::istream& in, const std::string& path, LifeField& board, std::string& description,
                        ReaderMessages& messages);

enum class SaveFormat { Life105, Rle, Plaintext };

// The format Save writes to path: ".rle" RLE, ".cells" plaintext (in either
// case), Life 1.05 for ".lif" and everything else.
SaveFormat SaveFormatForPath(const std::string& path);

// Writes the board in format. Plaintext names the pattern after the file
// name of path without its extension ("!Name:" alone when path is empty).
void WritePattern(std::ostream& out, const LifeField& board, SaveFormat format, const std::string& path);
