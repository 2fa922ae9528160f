#include "patterns/LineReader.h"

#include <istream>
#include <streambuf>
#include <string>

PatternLineReader::PatternLineReader(std::istream& in) : m_in(in) {}

bool PatternLineReader::ReadOnce() {
    using Traits = std::char_traits<char>;
    m_length = 0;
    std::streambuf* buf = m_in.rdbuf();
    if (buf == nullptr || Traits::eq_int_type(buf->sgetc(), Traits::eof())) {
        m_in.setstate(std::ios_base::eofbit);
        return false;
    }
    while (m_length < kMaxLine) {
        const Traits::int_type c = buf->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) break;  // last line without a line end
        if (c == '\n') break;
        if (c == '\r') {
            // CR LF, or a lone CR as classic Mac files end their lines.
            if (buf->sgetc() == '\n') buf->sbumpc();
            break;
        }
        m_line[m_length++] = Traits::to_char_type(c);
    }
    m_line[m_length] = '\0';
    return true;
}

bool PatternLineReader::Next() {
    while (ReadOnce()) {
        if (m_length > 0) return true;
    }
    return false;
}
