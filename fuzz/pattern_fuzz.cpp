// Feeds arbitrary bytes to the pattern readers the way Open and the
// clipboard do, and checks what they promise: no crash, every cell 0 or 1, a
// dead border, a bounded description made of whole lines of at most 78
// characters, only the chosen reader's own messages in an order it can show
// them, a message for every read that stops, a warning for every partial read
// and none for a complete one, and the board's tick left alone; the same read
// from a stream that cannot seek (but for plaintext, which needs to); the
// board and its description saved as RLE and as plaintext and read back the
// same; for the clipboard, a block within its limits that changes only when
// read.
//
// The input's length picks the name it is opened under, so that every reader
// sees every content: length % 4 = 0 "pattern.lif", 1 "pattern.rle",
// 2 "pattern.cells" (the content still decides first, as in Open), and 3 the
// clipboard's cell-block reader. A failing input replays under the same name.
#include "patterns/CellBlock.h"
#include "patterns/Description.h"
#include "patterns/Life105.h"
#include "patterns/Life106.h"
#include "patterns/PatternFormats.h"
#include "patterns/Plaintext.h"
#include "patterns/Rle.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "pattern_fuzz: %s\n", what);
    std::abort();
}

void Check(bool condition, const char* what) {
    if (!condition) Fail(what);
}

class RecordingMessages : public ReaderMessages {
public:
    void Show(const std::string& text) override {
        Check(!text.empty(), "an empty message");
        shown.push_back(text);
    }
    std::vector<std::string> shown;
};

bool IsRuleMessage(const std::string& m) {
    return m.starts_with(kUnsupportedRuleStart) &&
           m.ends_with("\nwhich is not supported by this program.\nLoad aborted.");
}

// The messages that end a read, and the warnings a complete read may end
// with, in the order they come, for each format.
struct MessageRules {
    std::vector<std::string> stops;
    bool ruleStops;
    std::vector<std::string> warnings;
};

MessageRules RulesOf(PatternFormat format) {
    switch (format) {
    case PatternFormat::Life105:
        return {{kNothingHere, kBadBlockLine, kBadListLine}, true, {kTooBig}};
    case PatternFormat::Life106:
        return {{kLife106BadLine}, true, {kTooBig}};
    case PatternFormat::Rle:
        return {{kNothingHere, kRleNoHeader, kRleBadHeader, kRleBadCharacter}, true, {kRleNoEnd, kTooBig}};
    case PatternFormat::Plaintext:
        return {{kNothingHere, kPlaintextBadCharacter}, false, {kTooBig}};
    }
    Fail("an unknown format");
}

// Every bit the board stores is a live cell on the board: none on the
// border or beyond it. Word by word: it runs for every input.
void CheckBoard(const LifeField& board) {
    const PlaneLayout& layout = board.Layout();
    int stored = 0, onBoard = 0;
    for (std::size_t i = 0; i < layout.Size(); ++i) stored += std::popcount(board.Plane()[i]);
    for (int y = 1; y <= board.Height(); ++y)
        for (int w = 0; w < layout.words; ++w)
            onBoard += std::popcount(board.RowWord(w, y) & (w + 1 < layout.words ? ~uint64_t{0} : layout.LastWordMask()));
    Check(stored == onBoard, "a live cell on the border");
}

void CheckDescription(const std::string& description, bool lineEndsOnly) {
    Check(description.size() <= 1799, "a description longer than 1,799 characters");
    // Whole lines, each ending in CR LF, each at most 78 characters. Only
    // Life 1.05 keeps a lone CR as a character.
    std::string_view rest(description);
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        Check(end != std::string_view::npos, "a description line without CR LF");
        Check(end <= 78, "a description line longer than 78 characters");
        const std::string_view line = rest.substr(0, end);
        Check(line.find('\n') == std::string_view::npos, "a line feed inside a line");
        Check(!lineEndsOnly || line.find('\r') == std::string_view::npos, "a carriage return inside a line");
        rest.remove_prefix(end + 2);
    }
}

void CheckMessages(const std::vector<std::string>& shown, ReadOutcome outcome, PatternFormat format) {
    const MessageRules rules = RulesOf(format);
    // Life 1.05's wrong-header warning can only come first, and only once.
    std::size_t i = 0;
    if (format == PatternFormat::Life105 && !shown.empty() && shown[0] == kWrongHeader) ++i;
    for (std::size_t k = i; k < shown.size(); ++k)
        Check(shown[k] != kWrongHeader, "a wrong-header warning out of place");
    if (outcome == ReadOutcome::NoCells) {
        // Only a Life 1.05 file with its header and nothing after it.
        Check(format == PatternFormat::Life105 && i == 0, "no cells from a file without the Life 1.05 header");
        Check(shown.size() == 1 && shown[0] == kNothingHere, "no cells without exactly the nothing-here message");
        return;
    }
    if (outcome == ReadOutcome::Stopped) {
        Check(shown.size() == i + 1, "a stopped read without exactly one stopping message");
        const std::string& last = shown.back();
        bool known = rules.ruleStops && IsRuleMessage(last);
        for (const std::string& m : rules.stops) known = known || last == m;
        Check(known, "a stopped read whose message is not one of its reader's stopping messages");
        return;
    }
    if (outcome == ReadOutcome::Complete) {
        Check(shown.size() == i, "a complete read with a warning");
        return;
    }
    // The warnings of a partial read, at least one, each at most once and in order.
    Check(shown.size() > i, "a partial read without a warning");
    std::size_t next = 0;
    for (; i < shown.size(); ++i) {
        while (next < rules.warnings.size() && rules.warnings[next] != shown[i]) ++next;
        Check(next < rules.warnings.size(), "a partial read with a message that is not one of its warnings");
        ++next;
    }
}

bool SameBoard(const LifeField& a, const LifeField& b) {
    return a.GetDish() == b.GetDish() && a.SameCells(b);
}

// A stream over the text that cannot seek, as standard input may be.
class OnceOnlyBuffer : public std::streambuf {
public:
    explicit OnceOnlyBuffer(const std::string& text) {
        char* begin = const_cast<char*>(text.data());  // only ever read
        setg(begin, begin, begin + text.size());
    }
};

// Read from a stream that cannot seek, the text reads as from one that can.
void CheckReadOnce(const std::string& text, const std::string& path, ReadOutcome outcome, const LifeField& board,
                   const std::string& description, const std::vector<std::string>& shown) {
    static LifeField again;
    again.Reset(Dish{});  // the board the first read started from
    OnceOnlyBuffer buffer(text);
    std::istream in(&buffer);
    std::string againDescription;
    RecordingMessages messages;
    const ReadOutcome againOutcome = ReadPattern(in, path, again, againDescription, messages);
    Check(againOutcome == outcome, "another outcome from a stream that cannot seek");
    Check(SameBoard(again, board), "other cells from a stream that cannot seek");
    Check(againDescription == description, "another description from a stream that cannot seek");
    Check(messages.shown == shown, "other messages from a stream that cannot seek");
}

// The description as the writers keep it: its lines, each ending in CR LF.
std::string AsWritten(const std::string& description) {
    std::string lines;
    for (std::string_view line : DescriptionLines(description)) {
        lines += line;
        lines += "\r\n";
    }
    return lines;
}

// Saved as RLE and plaintext, the board and its description read back the
// same. A line the reader takes for the writer's own position line is lost,
// so a description with such a line is not compared.
void CheckSavedAndReadBack(const LifeField& board, const std::string& description) {
    static LifeField back;
    const std::string kept = AsWritten(description);
    const struct {
        SaveFormat format;
        const char* path;
        std::string_view ownLine;  // a description line beginning so reads as the position
        std::string expected;
    } saves[] = {
        {SaveFormat::Rle, "pattern.rle", "XRLE", kept},
        {SaveFormat::Plaintext, "pattern.cells", "Pos=", kept.empty() ? "Name: pattern\r\n" : kept},
    };
    for (const auto& save : saves) {
        std::ostringstream out;
        WritePattern(out, board, save.format, save.path, description);
        std::istringstream in(out.str());
        back.Reset(board.GetDish());  // a plaintext file reads onto the board it came from
        std::string readBack;
        RecordingMessages messages;
        const ReadOutcome outcome = ReadPattern(in, save.path, back, readBack, messages);
        Check(outcome == ReadOutcome::Complete && messages.shown.empty(), "a saved board that does not read back");
        Check(SameBoard(back, board), "a saved board that reads back with other cells");
        bool comparable = true;
        for (std::string_view line : DescriptionLines(description))
            comparable = comparable && !line.starts_with(save.ownLine);
        Check(!comparable || readBack == save.expected, "a saved description that reads back otherwise");
    }
}

void ReadAsOpenDoes(const std::string& text, const std::string& path) {
    static LifeField board;
    board.Reset(Dish{});  // a file's grid may have changed it
    board.tick = 12345;
    std::istringstream in(text);
    const PatternFormat format = RecognizeFormat(in, path);
    std::string description = "left over from before";
    RecordingMessages messages;
    const ReadOutcome outcome = ReadPattern(in, path, board, description, messages);

    Check(board.tick == 12345, "the reader changed the tick");
    CheckBoard(board);
    if (outcome == ReadOutcome::NoCells) {
        Check(board.SameCells(LifeField(board.GetDish())), "cells on a board without cells");
    }
    CheckDescription(description, format != PatternFormat::Life105);
    CheckMessages(messages.shown, outcome, format);
    if (format != PatternFormat::Plaintext) CheckReadOnce(text, path, outcome, board, description, messages.shown);
    CheckSavedAndReadBack(board, description);
}

__attribute__((no_sanitize("address", "undefined"))) bool SameCells(const CellBlock& a, const CellBlock& b) {
    return std::memcmp(a.cells, b.cells, sizeof a.cells) == 0;
}

// Like CheckBoard: cells 0 or 1, none live outside the block, at least one live.
__attribute__((no_sanitize("address", "undefined"))) void CheckBlockCells(const CellBlock& block) {
    bool any = false;
    for (int x = 0; x < CellBlock::kMaxWidth; ++x) {
        for (int y = 0; y < CellBlock::kMaxHeight; ++y) {
            const uint8_t v = block.GetCell(x, y);
            Check(v <= 1, "a block cell that is neither 0 nor 1");
            Check(v == 0 || (x < block.width && y < block.height), "a live cell outside the block");
            any = any || v == 1;
        }
    }
    Check(any, "a block read without a live cell");
}

void ReadAsTheClipboardDoes(const std::string& text) {
    // Something left in the block from before, which a refusal must keep.
    static CellBlock before;
    static CellBlock block;
    if (before.width == 0) {
        before.width = 3;
        before.height = 2;
        before.SetCell(2, 1, 1);
    }
    block = before;
    const CellBlockRead read = ReadCellBlock(text, block);
    if (read.status != CellBlockStatus::Read) {
        Check(!read.message.empty(), "a refused block without a message");
        Check(block.width == before.width && block.height == before.height && SameCells(block, before),
              "a refused block that changed");
        return;
    }
    Check(read.message.empty(), "a block read with a message");
    Check(block.width >= 1 && block.width <= CellBlock::kMaxWidth, "a block width out of range");
    Check(block.height >= 1 && block.height <= CellBlock::kMaxHeight, "a block height out of range");
    CheckBlockCells(block);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    switch (size % 4) {
    case 0:
        ReadAsOpenDoes(text, "pattern.lif");
        break;
    case 1:
        ReadAsOpenDoes(text, "pattern.rle");
        break;
    case 2:
        ReadAsOpenDoes(text, "pattern.cells");
        break;
    default:
        ReadAsTheClipboardDoes(text);
        break;
    }
    return 0;
}
