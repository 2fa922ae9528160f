#pragma once
// Which format a pattern is in, by its content first and its file name
// second.

#include <iosfwd>
#include <memory>
#include <string>

enum class PatternFormat { Life105, Life106, Rle, Plaintext };

// The format a stream is read as. Its content decides first, from its first
// lines (empty ones passed over): "#Life 1.06" is Life 1.06 and any other
// "#Life" header Life 1.05; a "!" line or a row of only ".", "O" and "*" is
// plaintext; an RLE header "x = ..." is RLE, also after any number of "#"
// lines. Otherwise the extension of path decides (".rle" RLE, ".cells"
// plaintext, in either case), and everything else is Life 1.05, read as ever.
// The stream is left where it was; one that cannot seek is judged by the
// path alone (RecognizedInput looks into one).
PatternFormat RecognizeFormat(std::istream& in, const std::string& path);

// The format the extension of path names (in either case); Life 1.05 for
// every other one.
PatternFormat FormatOfExtension(const std::string& path);

// How RecognizeFormat came to its answer, for the readers of clipboard text,
// which also take the runs of an RLE pattern without its header.
struct Recognition {
    PatternFormat format = PatternFormat::Life105;
    bool byContent = false;  // the content decided, not the path
    bool bareBody = false;   // RLE runs without a header
};

// RecognizeFormat, and with bareBodyAllowed a first line other than "#" lines
// made only of counts, "b", "o", "$", "!" and blanks (with at least one "b",
// "o" or "$") is an RLE body without its header.
Recognition Recognize(std::istream& in, const std::string& path, bool bareBodyAllowed);

class LookAheadBuffer;

// A stream whose format is recognised and which is then read from where it
// stood, also when it cannot seek (standard input, say): then the bytes
// looked at are kept and handed out again before the rest. So that memory
// stays bounded, no more than kLookAheadLimit bytes are looked at in such a
// stream; where they show no format, the path decides.
class RecognizedInput {
public:
    static constexpr std::size_t kLookAheadLimit = std::size_t{1} << 20;

    RecognizedInput(std::istream& in, const std::string& path, bool bareBodyAllowed);
    ~RecognizedInput();
    RecognizedInput(const RecognizedInput&) = delete;
    RecognizedInput& operator=(const RecognizedInput&) = delete;

    const Recognition& Format() const { return m_format; }
    // The stream to read, from where in stood.
    std::istream& Stream() { return m_looked ? *m_looked : m_in; }

private:
    std::istream& m_in;
    Recognition m_format;
    std::unique_ptr<LookAheadBuffer> m_ahead;
    std::unique_ptr<std::istream> m_looked;
};
