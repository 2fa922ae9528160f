#include "patterns/FormatRecognition.h"

#include "patterns/PatternParsers.h"
#include "patterns/TextScanner.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace {

// Enough of a line to judge it; the rest is skipped.
constexpr std::size_t kLineLooked = 64;
// "#" lines looked past before an RLE header; a file with more is judged by
// its extension.
constexpr int kCommentLinesLooked = 1000;

bool MadeOf(std::string_view line, std::string_view bytes) {
    return std::all_of(line.begin(), line.end(),
                       [&](char c) { return IsWhiteSpace(c) || bytes.find(c) != std::string_view::npos; });
}

std::string_view WithoutTrailingBlanks(std::string_view line) {
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return line;
}

// Cells of a plaintext row; a blank may only trail them.
bool IsPlaintextRow(std::string_view line) {
    line = WithoutTrailingBlanks(line);
    return !line.empty() && line.find_first_not_of(".O*") == std::string_view::npos;
}

bool IsBareRleBody(std::string_view line) {
    return MadeOf(line, "0123456789bo$!") && line.find_first_of("bo$") != std::string_view::npos;
}

std::string LowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

}  // namespace

PatternFormat FormatOfExtension(const std::string& path) {
    const std::string extension = LowerExtension(path);
    if (extension == ".rle") return PatternFormat::Rle;
    if (extension == ".cells") return PatternFormat::Plaintext;
    return PatternFormat::Life105;
}

namespace {

// The format the first lines show, if they show one.
bool RecognizeContent(TextScanner& text, bool bareBodyAllowed, Recognition& found) {
    const auto recognised = [&](PatternFormat format) {
        found.format = format;
        return true;
    };
    std::string line;
    bool first = true;
    for (int comments = 0; comments <= kCommentLinesLooked && text.ReadLine(line, kLineLooked);) {
        if (IsAllWhiteSpace(line)) continue;
        if (first) {
            first = false;
            if (BeginsWith(line, "#Life 1.06")) return recognised(PatternFormat::Life106);
            if (BeginsWith(line, "#Life")) return recognised(PatternFormat::Life105);
            if (BeginsWith(line, "!") || IsPlaintextRow(line)) return recognised(PatternFormat::Plaintext);
        }
        if (BeginsWith(line, "#")) {
            ++comments;
            continue;
        }
        if (IsRleHeaderLine(line)) return recognised(PatternFormat::Rle);
        if (bareBodyAllowed && IsBareRleBody(line)) {
            found.bareBody = true;
            return recognised(PatternFormat::Rle);
        }
        return false;
    }
    return false;
}

}  // namespace

Recognition Recognize(std::istream& in, const std::string& path, bool bareBodyAllowed) {
    Recognition found;
    TextScanner text(in);
    if (text.Mark()) {
        found.byContent = RecognizeContent(text, bareBodyAllowed, found);
        text.Rewind();
    }
    if (!found.byContent) found = {FormatOfExtension(path), false, false};
    return found;
}

PatternFormat RecognizeFormat(std::istream& in, const std::string& path) {
    return Recognize(in, path, false).format;
}
