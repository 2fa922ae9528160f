#include "patterns/TextScanner.h"

#include <algorithm>
#include <istream>
#include <streambuf>

TextScanner::TextScanner(std::istream& in)
    : m_buf(in.rdbuf()), m_bufferStart(-1), m_next(m_buffer), m_end(m_buffer) {
    if (m_buf != nullptr) m_bufferStart = m_buf->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
}

bool TextScanner::Refill() {
    if (m_buf == nullptr) return false;
    if (m_bufferStart >= 0) m_bufferStart += m_end - m_buffer;
    const std::streamsize n = m_buf->sgetn(m_buffer, sizeof m_buffer);
    m_next = m_buffer;
    m_end = m_buffer + std::max<std::streamsize>(n, 0);
    return n > 0;
}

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
    if (Peek() == kEnd) return false;
    for (;;) {
        const std::string_view chunk = Buffered();
        if (chunk.empty()) return true;
        std::size_t length = 0;
        while (length < chunk.size() && !IsLineEnd(chunk[length])) ++length;
        if (line.size() < keep) line.append(chunk.substr(0, std::min(length, keep - line.size())));
        Skip(length);
        if (length < chunk.size()) break;
    }
    SkipLineEnd();
    return true;
}

bool TextScanner::Mark() {
    if (m_bufferStart < 0) return false;
    m_mark = m_bufferStart + (m_next - m_buffer);
    return true;
}

bool TextScanner::Rewind() {
    if (m_buf == nullptr || m_mark < 0) return false;
    if (m_buf->pubseekpos(m_mark, std::ios_base::in) != std::streampos(m_mark)) return false;
    m_bufferStart = m_mark;
    m_next = m_end = m_buffer;
    return true;
}
