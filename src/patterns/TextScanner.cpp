#include "patterns/TextScanner.h"

TextScanner::TextScanner(std::istream& in) : m_buf(in.rdbuf()) {}

void TextScanner::SkipLineEnd() {
    const int c = Peek();
    if (c == '\n') {
        Get();
    } else if (c == '\r') {
        Get();
        if (Peek() == '\n') Get();
    }
}

bool TextScanner::ReadLine(std::string& line, std::size_t keep) {
    line.clear();
    int c = Peek();
    if (c == kEnd) return false;
    while (c != kEnd && !IsLineEnd(c)) {
        Get();
        if (line.size() < keep) line += static_cast<char>(c);
        c = Peek();
    }
    SkipLineEnd();
    return true;
}

bool TextScanner::Mark() {
    if (m_buf == nullptr) return false;
    m_mark = m_buf->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    return m_mark >= 0;
}

bool TextScanner::Rewind() {
    if (m_buf == nullptr || m_mark < 0) return false;
    return m_buf->pubseekpos(m_mark, std::ios_base::in) == std::streampos(m_mark);
}
