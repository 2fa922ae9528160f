#include "patterns/LifeRule.h"

#include "patterns/Life105.h"
#include "patterns/TextScanner.h"

#include <algorithm>
#include <array>
#include <charconv>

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

// One side of a grid: decimal digits only, within the sides a dish may have.
bool ReadSide(std::string_view text, int& side) {
    if (text.empty() || text.size() > 4) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= Dish::kMinSide &&
           side <= Dish::kMaxSide;
}

// "P1000,800" or "T1000,800", the letter in either case.
std::optional<Grid> ReadGrid(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return std::nullopt;
    Grid grid;
    const char kind = text.front();
    if (kind == 'P' || kind == 'p') {
        grid.edges = Edges::Walls;
    } else if (kind == 'T' || kind == 't') {
        grid.edges = Edges::Wrap;
    } else {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    if (!ReadSide(text.substr(0, comma), grid.width) || !ReadSide(text.substr(comma + 1), grid.height))
        return std::nullopt;
    return grid;
}

}  // namespace

bool IsLifeRule(std::string_view rule) {
    constexpr std::array<std::string_view, 6> kSpellings = {"23/3", "life", "b3/s23", "s23/b3", "b3s23", "s23b3"};
    const std::string lower = Lower(Trimmed(rule));
    return std::find(kSpellings.begin(), kSpellings.end(), lower) != kSpellings.end();
}

std::optional<LifeRule> ReadFileRule(std::string_view rule) {
    if (IsLifeRule(rule)) return LifeRule{};
    const std::string lower = Lower(Trimmed(rule));
    for (const NamedRule& named : kNamedRules)
        if (Lower(named.name) == lower) return named.rule;
    return ParseRule(rule);
}

std::optional<RleRule> ReadRleRule(std::string_view rule) {
    const std::size_t colon = rule.find(':');
    const std::optional<LifeRule> life = ReadFileRule(rule.substr(0, colon));
    if (!life) return std::nullopt;
    if (colon == std::string_view::npos) return RleRule{*life, std::nullopt};
    const std::optional<Grid> grid = ReadGrid(rule.substr(colon + 1));
    if (!grid) return std::nullopt;
    return RleRule{*life, grid};
}

std::string RleRuleText(const Dish& dish) {
    return RuleText(dish.rule) + (dish.edges == Edges::Wrap ? ":T" : ":P") + std::to_string(dish.width) + "," +
           std::to_string(dish.height);
}

std::string UnsupportedRuleNamed(std::string_view rule) {
    // The message takes a "#R" line and shows what follows its first two
    // characters, so "#R" plus a blank puts the name right after "Life rule ".
    return UnsupportedRuleMessage("#R " + std::string(Trimmed(rule)));
}
