#include "patterns/PatternFormats.h"

#include "patterns/Life105.h"
#include "patterns/PatternParsers.h"
#include "patterns/Plaintext.h"
#include "patterns/Rle.h"

#include <filesystem>
#include <istream>

namespace {

// Messages of a reading that only measures: the real one shows them.
class UnshownMessages : public ReaderMessages {
public:
    void Show(const std::string&) override {}
};

// The rectangle of every cell a reader finds, in file coordinates.
class MeasureSink final : public CellSink {
public:
    void LiveRun(int64_t x, int64_t y, int64_t count) override {
        const int64_t last = x + count - 1;
        if (!any) {
            any = true;
            left = x;
            top = bottom = y;
            right = last;
            return;
        }
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, last);
        bottom = std::max(bottom, y);
    }
    Declaration Extent() const {
        Declaration extent;
        extent.extentKnown = any;
        extent.left = left;
        extent.top = top;
        extent.width = any ? right - left + 1 : 0;
        extent.height = any ? bottom - top + 1 : 0;
        return extent;
    }

private:
    bool any = false;
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;
};

// For the formats that place every cell where the file says, without a
// rectangle of their own: the rectangle of the pattern, read once without
// setting a cell, the stream then put back. Nothing where it cannot seek.
Declaration MeasureFirst(const Recognition& format, std::istream& in) {
    if (format.format != PatternFormat::Life105 && format.format != PatternFormat::Life106) return {};
    const std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1)) return {};
    MeasureSink measure;
    UnshownMessages unshown;
    std::string description;
    const ReadOutcome outcome = ParsePattern(format, in, description, unshown, measure, Placement::Board, nullptr);
    in.clear();
    in.seekg(start);
    if (!in || !RanToTheEnd(outcome)) return {};
    return measure.Extent();
}

}  // namespace

ReadOutcome ParsePattern(const Recognition& format, std::istream& in, std::string& description,
                         ReaderMessages& messages, CellSink& cells, Placement placement,
                         DeclaredSize* declared) {
    switch (format.format) {
    case PatternFormat::Life106:
        return ParseLife106(in, description, messages, cells);
    case PatternFormat::Rle:
        return ParseRle(in, description, messages, cells, placement, format.bareBody, declared);
    case PatternFormat::Plaintext:
        return ParsePlaintext(in, description, messages, cells, placement);
    case PatternFormat::Life105:
        break;
    }
    return ParseLife105(in, description, messages, cells);
}

ReadOutcome ReadPattern(std::istream& in, const std::string& path, LifeField& board, std::string& description,
                        ReaderMessages& messages, const DishChoice& choice) {
    RecognizedInput input(in, path, false);
    BoardSink sink(board, messages, choice);
    sink.SetMeasured(MeasureFirst(input.Format(), input.Stream()));
    return ReadOntoBoard(sink, messages, [&](CellSink& cells) {
        return ParsePattern(input.Format(), input.Stream(), description, messages, cells, Placement::Board, nullptr);
    });
}

SaveFormat SaveFormatForPath(const std::string& path) {
    switch (FormatOfExtension(path)) {
    case PatternFormat::Rle:
        return SaveFormat::Rle;
    case PatternFormat::Plaintext:
        return SaveFormat::Plaintext;
    default:
        return SaveFormat::Life105;
    }
}

void WritePattern(std::ostream& out, const LifeField& board, SaveFormat format, const std::string& path,
                  std::string_view description) {
    switch (format) {
    case SaveFormat::Rle:
        WriteRle(out, board, description);
        return;
    case SaveFormat::Plaintext:
        WritePlaintext(out, board, path.empty() ? std::string() : std::filesystem::path(path).stem().string(),
                       description);
        return;
    case SaveFormat::Life105:
        break;
    }
    WriteLife105(out, board);
}
