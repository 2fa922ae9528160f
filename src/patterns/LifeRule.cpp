#include "patterns/LifeRule.h"

#include "patterns/Life105.h"
#include "patterns/TextScanner.h"

#include <algorithm>
#include <array>

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

bool IsLifeRule(std::string_view rule) {
    constexpr std::array<std::string_view, 6> kSpellings = {"23/3", "life", "b3/s23", "s23/b3", "b3s23", "s23b3"};
    const std::string lower = Lower(Trimmed(rule));
    return std::find(kSpellings.begin(), kSpellings.end(), lower) != kSpellings.end();
}

RleRule ReadRleRule(std::string_view rule) {
    const std::size_t colon = rule.find(':');
    if (!IsLifeRule(rule.substr(0, colon))) return RleRule::Other;
    if (colon == std::string_view::npos) return RleRule::Life;
    // The bounded plane of this board's size; toruses and other sizes are other worlds.
    return Lower(Trimmed(rule.substr(colon + 1))) == "p300,200" ? RleRule::LifeOnBoardGrid : RleRule::Other;
}

std::string UnsupportedRuleNamed(std::string_view rule) {
    // The message takes a "#R" line and shows what follows its first two
    // characters, so "#R" plus a blank puts the name right after "Life rule ".
    return UnsupportedRuleMessage("#R " + std::string(Trimmed(rule)));
}
