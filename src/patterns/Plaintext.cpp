#include "patterns/Plaintext.h"

#include "patterns/Description.h"
#include "patterns/LiveBounds.h"
#include "patterns/PatternParsers.h"
#include "patterns/ScanInt.h"
#include "patterns/TextScanner.h"

#include <algorithm>
#include <ostream>
#include <string_view>

const char* const kPlaintextBadCharacter =
    "Wrong Format!\n\nThis is not a valid plaintext file (unexpected character in a row) - aborting load.";
const char* const kPlaintextNotRewindable =
    "Cannot read!\n\nA plaintext pattern is read twice, and this one can only be read once.";

namespace {

// Enough for any comment line, and more than a whole description; the rest
// of a longer line is skipped.
constexpr std::size_t kLineKept = 4096;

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
    if (line.substr(0, kTag.size()) != kTag) return false;
    const char* p = line.data() + kTag.size();
    const char* end = line.data() + line.size();
    int64_t x = 0;
    int64_t y = 0;
    if (!ScanDecimal(p, end, x) || p == end || *p != ',') return false;
    ++p;
    if (!ScanDecimal(p, end, y)) return false;
    if (!std::all_of(p, end, [](char c) { return IsBlank(c); })) return false;
    shape.positioned = true;
    shape.x = x;
    shape.y = y;
    return true;
}

// Reads the whole file once: the comments go to description and the live
// cells to cells (each when given), the top-left cell of the rows at (left,
// top). Returns false at a byte that is no cell.
bool Scan(TextScanner& text, std::string* description, CellSink* cells, int64_t left, int64_t top,
          Shape& shape, std::string& line) {
    const auto emit = [&](int64_t row, int64_t from, int64_t to) {
        if (cells != nullptr) cells->LiveRun(left + from, top + row, to - from);
    };
    for (int64_t row = 0;; ++row) {
        int c = text.Peek();
        if (c == TextScanner::kEnd) return true;
        if (c == '!') {
            text.ReadLine(line, kLineKept);
            if (!ReadPosition(line, shape) && description != nullptr)
                AppendDescriptionLine(*description, std::string_view(line).substr(1));
            shape.anything = true;
            --row;  // no row
            continue;
        }
        int64_t column = 0;
        int64_t runStart = -1;
        bool blanks = false;
        for (;;) {
            c = text.Get();
            if (c == TextScanner::kEnd || c == '\n') break;
            if (c == '\r') {
                if (text.Peek() == '\n') text.Get();
                break;
            }
            if (IsBlank(c)) {
                blanks = true;
                continue;
            }
            const bool live = c == 'O' || c == '*';
            if ((!live && c != '.') || blanks) return false;
            if (live && runStart < 0) {
                runStart = column;
            } else if (!live && runStart >= 0) {
                emit(row, runStart, column);
                runStart = -1;
            }
            ++column;
        }
        if (runStart >= 0) emit(row, runStart, column);
        if (column > 0) {
            shape.anything = true;
            shape.width = std::max(shape.width, column);
            shape.height = row + 1;
        }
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

    const int64_t left = shape.positioned ? shape.x : -(shape.width / 2);
    const int64_t top = shape.positioned ? shape.y : -(shape.height / 2);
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

void WritePlaintext(std::ostream& out, const LifeField& board, const std::string& name) {
    std::string text = "!Name:";
    if (!name.empty()) {
        text += ' ';
        // A control character would end the line and turn the rest into a row.
        for (char c : name) text += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    text += '\n';
    const LiveBounds box = LiveBoundsOf(board);
    if (box.any) {
        text += "!Pos=" + std::to_string(box.left - kBoardOriginX) + "," + std::to_string(box.top - kBoardOriginY) +
                "\n";
        for (int y = box.top; y <= box.bottom; ++y) {
            int last = box.right;
            while (last >= box.left && board.GetCell(last, y) == 0) --last;
            for (int x = box.left; x <= last; ++x) text += board.GetCell(x, y) != 0 ? 'O' : '.';
            text += '\n';
        }
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}
