#include "patterns/FormatRecognition.h"

#include "patterns/PatternParsers.h"
#include "patterns/TextScanner.h"

#include <algorithm>
#include <filesystem>
#include <istream>
#include <streambuf>
#include <string_view>

namespace {

// Enough of a line to judge it; the rest is skipped.
constexpr std::size_t kLineLooked = 64;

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
    while (text.ReadLine(line, kLineLooked)) {
        if (IsAllWhiteSpace(line)) continue;
        if (first) {
            first = false;
            if (BeginsWith(line, "#Life 1.06")) return recognised(PatternFormat::Life106);
            if (BeginsWith(line, "#Life")) return recognised(PatternFormat::Life105);
            if (BeginsWith(line, "!") || IsPlaintextRow(line)) return recognised(PatternFormat::Plaintext);
        }
        if (BeginsWith(line, "#")) continue;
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

// Looks at a stream that cannot seek: the bytes taken while looking, at most
// the limit, are kept; after Replay they come again, then the rest.
class LookAheadBuffer : public std::streambuf {
public:
    explicit LookAheadBuffer(std::streambuf* source) : m_source(source) {}

    void Replay() {
        m_replaying = true;
        setg(m_kept.data(), m_kept.data(), m_kept.data() + m_kept.size());
    }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        std::streamsize wanted = sizeof m_buffer;
        if (!m_replaying) {
            wanted = std::min<std::streamsize>(
                wanted, static_cast<std::streamsize>(RecognizedInput::kLookAheadLimit - m_kept.size()));
            if (wanted <= 0) return traits_type::eof();  // looked far enough
        }
        const std::streamsize n = m_source->sgetn(m_buffer, wanted);
        if (n <= 0) return traits_type::eof();
        if (!m_replaying) m_kept.append(m_buffer, static_cast<std::size_t>(n));
        setg(m_buffer, m_buffer, m_buffer + n);
        return traits_type::to_int_type(m_buffer[0]);
    }

private:
    std::streambuf* m_source;
    std::string m_kept;
    bool m_replaying = false;
    char m_buffer[8192];
};

RecognizedInput::RecognizedInput(std::istream& in, const std::string& path, bool bareBodyAllowed) : m_in(in) {
    std::streambuf* source = in.rdbuf();
    if (source == nullptr || source->pubseekoff(0, std::ios_base::cur, std::ios_base::in) >= 0) {
        m_format = Recognize(in, path, bareBodyAllowed);
        return;
    }
    m_ahead = std::make_unique<LookAheadBuffer>(source);
    m_looked = std::make_unique<std::istream>(m_ahead.get());
    {
        TextScanner text(*m_looked);
        m_format.byContent = RecognizeContent(text, bareBodyAllowed, m_format);
    }
    if (!m_format.byContent) m_format = {FormatOfExtension(path), false, false};
    m_ahead->Replay();
}

RecognizedInput::~RecognizedInput() = default;
