#include "patterns/Plaintext.h"

#include "patterns/Description.h"
#include "patterns/LiveBounds.h"
#include "patterns/PatternParsers.h"
#include "patterns/ScanInt.h"
#include "patterns/TextScanner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace {

struct Shape {
    bool anything = false;  // a "!" line or a row that is not empty
    int64_t width = 0;      // the longest row
    int64_t height = 0;     // rows up to the last one that is not empty
    bool positioned = false;
    int64_t x = 0;
    int64_t y = 0;
};

// "!Pos=X,Y" and nothing more but blanks.
bool ReadPosition(std::string_view line, Shape& shape) {
    constexpr std::string_view kTag = "!Pos=";
    if (!BeginsWith(line, kTag)) return false;
    const char* p = line.data() + kTag.size();
    const char* end = line.data() + line.size();
    int64_t x = 0;
    int64_t y = 0;
    if (!ScanDecimalPair(p, end, x, y)) return false;
    if (!std::all_of(p, end, [](char c) { return IsBlank(c); })) return false;
    shape.positioned = true;
    shape.x = x;
    shape.y = y;
    return true;
}

// What a byte is in a row. Dead and live are the cell states themselves.
enum RowByte : uint8_t { kDead = 0, kLive = 1, kBlankByte, kLineEndByte, kOtherByte };

constexpr std::array<uint8_t, 256> MakeRowBytes() {
    std::array<uint8_t, 256> kinds{};
    for (uint8_t& k : kinds) k = kOtherByte;
    kinds['.'] = kDead;
    kinds['O'] = kinds['*'] = kLive;
    kinds[' '] = kinds['\t'] = kBlankByte;
    kinds['\n'] = kinds['\r'] = kLineEndByte;
    return kinds;
}
constexpr std::array<uint8_t, 256> kRowBytes = MakeRowBytes();

// Reads one row and its line end. Its cells go to cells (when given) from
// (x, y); length receives the number of cells. Returns false at a byte that
// is no cell, or at a cell after a blank. The cells are taken a buffer at a
// time, without a branch per cell, as their states are random in any soup.
bool ScanRow(TextScanner& text, CellSink* cells, int64_t x, int64_t y, int64_t& length) {
    uint8_t states[8192];  // no more than the scanner buffers at a time
    length = 0;
    bool blanks = false;
    for (;;) {
        const std::string_view chunk = text.Buffered();
        if (chunk.empty()) return true;
        const auto* begin = reinterpret_cast<const unsigned char*>(chunk.data());
        const auto* end = begin + chunk.size();
        const auto* p = begin;
        while (p < end && kRowBytes[*p] <= kLive) ++p;
        const int64_t n = p - begin;
        if (n > 0) {
            if (blanks) return false;
            if (cells != nullptr) {
                for (int64_t i = 0; i < n; ++i) states[i] = kRowBytes[begin[i]];
                cells->Cells(x + length, y, states, n);
            }
            length += n;
        }
        while (p < end && kRowBytes[*p] == kBlankByte) {
            blanks = true;
            ++p;
        }
        text.Skip(static_cast<std::size_t>(p - begin));
        if (p == end || kRowBytes[*p] <= kLive) continue;
        if (kRowBytes[*p] != kLineEndByte) return false;
        text.SkipLineEnd();
        return true;
    }
}

// Reads the whole file once: the comments go to description and the live
// cells to cells (each when given), the top-left cell of the rows at (left,
// top). Returns false at a byte that is no cell.
bool Scan(TextScanner& text, std::string* description, CellSink* cells, int64_t left, int64_t top,
          Shape& shape, std::string& line) {
    for (int64_t row = 0;;) {
        const int c = text.Peek();
        if (c == TextScanner::kEnd) return true;
        if (c == '!') {
            text.ReadLine(line, kLineKept);
            if (!ReadPosition(line, shape) && description != nullptr)
                AppendDescriptionLine(*description, std::string_view(line).substr(1));
            shape.anything = true;
            continue;
        }
        int64_t length = 0;
        if (!ScanRow(text, cells, left, top + row, length)) return false;
        if (length > 0) {
            shape.anything = true;
            shape.width = std::max(shape.width, length);
            shape.height = row + 1;
        }
        ++row;
    }
}

}  // namespace

ReadOutcome ReadPlaintext(std::istream& in, LifeField& board, std::string& description,
                          ReaderMessages& messages) {
    return ReadOntoBoard(board, messages, [&](CellSink& cells) {
        return ParsePlaintext(in, description, messages, cells, Placement::Board);
    });
}

ReadOutcome ParsePlaintext(std::istream& in, std::string& description, ReaderMessages& messages,
                           CellSink& cells, Placement placement) {
    description.clear();
    TextScanner text(in);
    std::string line;
    Shape shape;
    const bool centre = placement == Placement::Board;
    if (centre && !text.Mark()) {
        messages.Show(kPlaintextNotRewindable);
        return ReadOutcome::Stopped;
    }
    // Placed at the origin, the cells can go out on the first reading.
    if (!Scan(text, &description, centre ? nullptr : &cells, 0, 0, shape, line)) {
        messages.Show(kPlaintextBadCharacter);
        return ReadOutcome::Stopped;
    }
    if (!shape.anything) {
        messages.Show(kNothingHere);
        return ReadOutcome::Stopped;
    }
    if (!centre) return ReadOutcome::Complete;

    // No rule: the pattern takes the board's.
    Declaration declaration;
    declaration.extentKnown = true;
    declaration.centred = !shape.positioned;
    declaration.left = shape.x;
    declaration.top = shape.y;
    declaration.width = shape.width;
    declaration.height = shape.height;
    const BoardFrame board = cells.Prepare(declaration);
    const int64_t left = shape.positioned ? shape.x : CentredStart(shape.width, 0, board.columns);
    const int64_t top = shape.positioned ? shape.y : CentredStart(shape.height, 0, board.rows);
    Shape again;
    if (!text.Rewind()) {
        messages.Show(kPlaintextNotRewindable);
        return ReadOutcome::Stopped;
    }
    if (!Scan(text, nullptr, &cells, left, top, again, line)) {  // the file changed in between
        messages.Show(kPlaintextBadCharacter);
        return ReadOutcome::Stopped;
    }
    return ReadOutcome::Complete;
}

void WritePlaintext(std::ostream& out, const LifeField& board, const std::string& name,
                    std::string_view description) {
    std::string text;
    for (std::string_view line : DescriptionLines(description)) {
        text += '!';
        text += line;
        text += '\n';
    }
    // A pattern without a description is named after its file; one with a
    // description keeps it as it was, without a line more to come back.
    if (text.empty()) {
        text = "!Name:";
        if (!name.empty()) {
            text += ' ';
            // A control character would end the line and turn the rest into a row.
            for (char c : name) text += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
        }
        text += '\n';
    }
    const LiveBounds box = LiveBoundsOf(board);
    if (box.any) {
        const BoardFrame frame = FrameOf(board.GetDish());
        text += "!Pos=" + std::to_string(box.left - frame.columns.origin) + "," +
                std::to_string(box.top - frame.rows.origin) + "\n";
        char row[Dish::kMaxSide + 1];
        for (int y = box.top; y <= box.bottom; ++y) {
            int last = box.right;
            while (last >= box.left && board.GetCell(last, y) == 0) --last;
            int length = 0;
            for (int x = box.left; x <= last; ++x) row[length++] = board.GetCell(x, y) != 0 ? 'O' : '.';
            row[length++] = '\n';
            text.append(row, static_cast<std::size_t>(length));
        }
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}
