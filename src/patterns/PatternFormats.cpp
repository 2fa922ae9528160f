#include "patterns/PatternFormats.h"

#include "patterns/Life105.h"
#include "patterns/Life106.h"
#include "patterns/Plaintext.h"
#include "patterns/Rle.h"

#include <filesystem>

ReadOutcome ReadPattern(std::istream& in, const std::string& path, LifeField& board, std::string& description,
                        ReaderMessages& messages) {
    switch (RecognizeFormat(in, path)) {
    case PatternFormat::Life106:
        return ReadLife106(in, board, description, messages);
    case PatternFormat::Rle:
        return ReadRle(in, board, description, messages);
    case PatternFormat::Plaintext:
        return ReadPlaintext(in, board, description, messages);
    case PatternFormat::Life105:
        break;
    }
    return ReadLife105(in, board, description, messages);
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

void WritePattern(std::ostream& out, const LifeField& board, SaveFormat format, const std::string& path) {
    switch (format) {
    case SaveFormat::Rle:
        WriteRle(out, board);
        return;
    case SaveFormat::Plaintext:
        WritePlaintext(out, board, path.empty() ? std::string() : std::filesystem::path(path).stem().string());
        return;
    case SaveFormat::Life105:
        break;
    }
    WriteLife105(out, board);
}
