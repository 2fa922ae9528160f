#pragma once
// The cell data of an RLE pattern, written row by row: shared by the board's
// writer and the cell block's.

#include <cstdint>
#include <iosfwd>
#include <string>

class RleRunWriter {
public:
    explicit RleRunWriter(std::ostream& out) : m_out(out) {}

    // The next row of the rectangle: width cells, each 0 or 1.
    void Row(const uint8_t* cells, int width);
    // Writes "!" and the last line end.
    void Finish();

private:
    void Item(int64_t count, char tag);

    std::ostream& m_out;
    std::string m_line;
    int64_t m_rowEnds = 0;   // row ends not yet written
    bool m_started = false;  // a row has been given
};
