#pragma once
// Bytes of a pattern file, one at a time, straight from the stream's buffer,
// and whole lines cut to a length the caller chooses. Nothing of the input is
// kept beyond that: a line of 100 MB costs no more memory than a short one.
// Lines end in LF, CR LF or a lone CR.

#include <istream>
#include <streambuf>
#include <string>

class TextScanner {
public:
    static constexpr int kEnd = -1;

    explicit TextScanner(std::istream& in);

    // The next byte (0..255) without taking it, or kEnd.
    int Peek() { return m_buf == nullptr ? kEnd : Byte(m_buf->sgetc()); }
    // The next byte (0..255), taken, or kEnd.
    int Get() { return m_buf == nullptr ? kEnd : Byte(m_buf->sbumpc()); }

    // Reads the rest of the current line into line, its line end removed,
    // keeping its first keep bytes and skipping the others. Returns false,
    // with line empty, when nothing is left.
    bool ReadLine(std::string& line, std::size_t keep);

    // Takes the line end (LF, CR LF or CR) when it comes next.
    void SkipLineEnd();

    // Remembers where reading stands, and goes back there. Both return false
    // when the stream cannot seek.
    bool Mark();
    bool Rewind();

private:
    using Traits = std::char_traits<char>;
    static int Byte(Traits::int_type c) {
        return Traits::eq_int_type(c, Traits::eof()) ? kEnd
                                                     : static_cast<unsigned char>(Traits::to_char_type(c));
    }

    std::streambuf* m_buf;
    std::streamoff m_mark = -1;
};

inline bool IsLineEnd(int c) { return c == '\n' || c == '\r'; }
inline bool IsBlank(int c) { return c == ' ' || c == '\t'; }
// The white space of the C locale.
inline bool IsWhiteSpace(int c) { return IsBlank(c) || IsLineEnd(c) || c == '\v' || c == '\f'; }
