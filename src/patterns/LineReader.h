#pragma once
// Lines of a pattern file, read the way the format expects: at most 80
// characters per read (the rest of a longer line comes back as the next
// line), the line end (CR LF, LF or a lone CR) removed, empty lines skipped. Only one
// line of at most 80 characters is ever held, whatever the input.

#include <cstddef>
#include <iosfwd>
#include <string_view>

class PatternLineReader {
public:
    static constexpr std::size_t kMaxLine = 80;

    explicit PatternLineReader(std::istream& in);

    // Reads the next non-empty line. Returns false at the end of the input.
    bool Next();

    // The line last read by Next; may hold any byte values, NUL included.
    std::string_view Line() const { return {m_line, m_length}; }

private:
    bool ReadOnce();  // one read of at most 80 characters; false when nothing is left

    std::istream& m_in;
    char m_line[kMaxLine + 1] = {};
    std::size_t m_length = 0;
};
