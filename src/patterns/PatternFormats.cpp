#include "patterns/PatternFormats.h"

#include "patterns/Life105.h"
#include "patterns/PatternParsers.h"
#include "patterns/Plaintext.h"
#include "patterns/Rle.h"

#include <filesystem>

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
                        ReaderMessages& messages) {
    RecognizedInput input(in, path, false);
    return ReadOntoBoard(board, messages, [&](CellSink& cells) {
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
