// Feeds arbitrary bytes to the pattern reader and checks what it promises:
// no crash, every cell 0 or 1, a dead border, a bounded description made of
// whole lines of at most 78 characters, only the reader's own messages in an
// order it can show them, a message for every read that stops, and the
// board's tick left alone.
#include "patterns/Life105.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "life105_fuzz: %s\n", what);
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

bool BeginsWith(std::string_view text, std::string_view part) {
    return text.substr(0, part.size()) == part;
}

bool EndsWith(std::string_view text, std::string_view part) {
    return text.size() >= part.size() && text.substr(text.size() - part.size()) == part;
}

bool IsRuleMessage(const std::string& m) {
    return BeginsWith(m, "Unsupported Rule!\n\nThis file expects Life rule") &&
           EndsWith(m, "\nwhich is not supported by this program.\nLoad aborted.");
}

// The messages that end a read: nothing here, an unsupported rule, a bad
// block line, a bad list line.
bool IsStopMessage(const std::string& m) {
    return m == kNothingHere || m == kBadBlockLine || m == kBadListLine || IsRuleMessage(m);
}

// Straight over the cell array, uninstrumented: it runs for every input and
// reads nothing but the board's own fixed array.
__attribute__((no_sanitize("address", "undefined"))) void CheckBoard(const LifeField& board) {
    for (int i = 0; i < LifeField::kCells; ++i) {
        const uint8_t v = board.cells[i];
        if (v == 0) continue;
        Check(v == 1, "a cell that is neither 0 nor 1");
        Check(LifeField::OnBoard(i / LifeField::kRows, i % LifeField::kRows), "a live cell on the border");
    }
}

void CheckDescription(const std::string& description) {
    Check(description.size() <= 1799, "a description longer than 1,799 characters");
    // Whole lines, each ending in CR LF, each at most 80 - 2 characters: the
    // text after "#D" of one line read.
    std::string_view rest(description);
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        Check(end != std::string_view::npos, "a description line without CR LF");
        Check(end <= 78, "a description line longer than 78 characters");
        Check(rest.substr(0, end).find('\n') == std::string_view::npos, "a line feed inside a line");
        rest.remove_prefix(end + 2);
    }
}

void CheckMessages(const std::vector<std::string>& shown, ReadOutcome outcome) {
    Check(shown.size() <= 2, "more than two messages");
    // The wrong-header warning can only come first, and only once.
    for (std::size_t i = 1; i < shown.size(); ++i) Check(shown[i] != kWrongHeader, "the wrong-header warning not first");
    const std::size_t start = !shown.empty() && shown[0] == kWrongHeader ? 1 : 0;
    if (outcome == ReadOutcome::Stopped) {
        Check(shown.size() == start + 1, "a stopped read without exactly one stopping message");
        Check(IsStopMessage(shown.back()), "a stopped read whose last message does not stop");
    } else {
        Check(shown.size() <= start + 1, "a complete read with too many messages");
        if (shown.size() == start + 1) Check(shown.back() == kTooBig, "a complete read with a stopping message");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LifeField board;
    board.Clear();
    board.tick = 12345;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string description = "left over from before";
    RecordingMessages messages;
    const ReadOutcome outcome = ReadLife105(in, board, description, messages);

    Check(board.tick == 12345, "the reader changed the tick");
    CheckBoard(board);
    CheckDescription(description);
    CheckMessages(messages.shown, outcome);
    return 0;
}
