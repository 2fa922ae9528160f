#include "patterns/LifeRule.h"

#include "patterns/Life105.h"
#include "patterns/TextScanner.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsLifeRule(std::string_view rule) {
    rule = Trimmed(rule);
    if (rule == "23/3") return true;
    constexpr std::string_view kLife = "b3/s23";
    if (rule.size() != kLife.size()) return false;
    for (std::size_t i = 0; i < rule.size(); ++i)
        if (Lower(rule[i]) != kLife[i]) return false;
    return true;
}

std::string UnsupportedRuleNamed(std::string_view rule) {
    // The message takes a "#R" line and shows what follows its first two
    // characters, so "#R" plus a blank puts the name right after "Life rule ".
    return UnsupportedRuleMessage("#R " + std::string(Trimmed(rule)));
}
