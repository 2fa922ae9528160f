#pragma once
// Bytes of a pattern file, one at a time or a buffer at a time, and whole
// lines cut to a length the caller chooses. The scanner reads the stream in
// blocks of 8 KB of its own and keeps nothing else: a line of 100 MB costs no
// more memory than a short one. Lines end in LF, CR LF or a lone CR.

#include <iosfwd>
#include <string>
#include <string_view>

class TextScanner {
public:
    static constexpr int kEnd = -1;

    explicit TextScanner(std::istream& in);
    TextScanner(const TextScanner&) = delete;
    TextScanner& operator=(const TextScanner&) = delete;

    // The next byte (0..255) without taking it, or kEnd.
    int Peek() { return m_next < m_end || Refill() ? static_cast<unsigned char>(*m_next) : kEnd; }
    // The next byte (0..255), taken, or kEnd.
    int Get() { return m_next < m_end || Refill() ? static_cast<unsigned char>(*m_next++) : kEnd; }

    // The bytes read ahead and not yet taken, for loops over many bytes at
    // once: empty only at the end of the input. Skip takes count of them.
    std::string_view Buffered() {
        if (m_next == m_end) Refill();
        return {m_next, static_cast<std::size_t>(m_end - m_next)};
    }
    void Skip(std::size_t count) { m_next += count; }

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
    bool Refill();  // false at the end of the input

    std::streambuf* m_buf;
    std::streamoff m_bufferStart;  // stream position of m_buffer[0]; -1 when the stream cannot tell
    std::streamoff m_mark = -1;
    const char* m_next;
    const char* m_end;
    char m_buffer[8192];
};

// What the readers keep of a line they take whole: enough for any header,
// comment or cell line, and more than a whole description; the rest of a
// longer line is skipped.
inline constexpr std::size_t kLineKept = 4096;

inline bool IsLineEnd(int c) { return c == '\n' || c == '\r'; }
inline bool IsBlank(int c) { return c == ' ' || c == '\t'; }
// Whether line begins with text, byte for byte (case counts).
inline bool BeginsWith(std::string_view line, std::string_view text) {
    return line.substr(0, text.size()) == text;
}
// The white space of the C locale.
inline bool IsWhiteSpace(int c) { return IsBlank(c) || IsLineEnd(c) || c == '\v' || c == '\f'; }
// Whether text is white space alone (an empty text is).
inline bool IsAllWhiteSpace(std::string_view text) {
    for (char c : text)
        if (!IsWhiteSpace(c)) return false;
    return true;
}
