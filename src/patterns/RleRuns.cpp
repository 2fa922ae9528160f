#include "patterns/RleRuns.h"

#include <charconv>
#include <ostream>

namespace {

constexpr std::size_t kMaxLine = 70;

}  // namespace

void RleRunWriter::Item(int64_t count, char tag) {
    char text[24];
    char* end = text;
    if (count > 1) end = std::to_chars(text, text + 20, count).ptr;
    *end++ = tag;
    const std::size_t length = static_cast<std::size_t>(end - text);
    if (m_line.size() + length > kMaxLine) {
        m_line += '\n';
        m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size()));
        m_line.clear();
    }
    m_line.append(text, length);
}

void RleRunWriter::Row(const uint8_t* cells, int width) {
    if (m_started) ++m_rowEnds;
    m_started = true;
    int last = width - 1;
    while (last >= 0 && cells[last] == 0) --last;
    if (last < 0) return;  // an empty row only adds to the row ends

    if (m_rowEnds > 0) Item(m_rowEnds, '$');
    m_rowEnds = 0;
    for (int x = 0; x <= last;) {
        const uint8_t state = cells[x];
        int run = 1;
        while (x + run <= last && cells[x + run] == state) ++run;
        Item(run, state != 0 ? 'o' : 'b');
        x += run;
    }
}

void RleRunWriter::Finish() {
    Item(1, '!');  // row ends after the last live row say nothing
    m_line += '\n';
    m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size()));
    m_line.clear();
}
