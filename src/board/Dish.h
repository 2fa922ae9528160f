#pragma once
// The shape of a board: its size, what lies beyond its edges and the rule its
// cells live by. Default-constructed it is the classic board: 300 x 200
// cells inside walls of dead cells, rule B3/S23 (written "23/3" in the
// Life 1.05 files).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Edges : uint8_t {
    Walls,  // beyond the edges every cell is dead, for ever
    Wrap,   // a torus: the left edge meets the right one, the top the bottom
};

// An outer-totalistic rule on the eight neighbours: bit n of `birth` set
// means a dead cell with n live neighbours comes alive, bit n of `survival`
// that a live cell with n live neighbours stays alive; n is 0..8.
struct LifeRule {
    uint16_t birth = 1u << 3;
    uint16_t survival = 1u << 2 | 1u << 3;

    static constexpr uint16_t kCounts = 0x1FF;  // neighbour counts 0..8
    bool operator==(const LifeRule&) const = default;
};

// The rules the board dialog offers by name.
struct NamedRule {
    const char* name;
    LifeRule rule;
};
inline constexpr NamedRule kNamedRules[] = {
    {"Life", {1u << 3, 1u << 2 | 1u << 3}},
    {"HighLife", {1u << 3 | 1u << 6, 1u << 2 | 1u << 3}},
    {"Day & Night", {1u << 3 | 1u << 6 | 1u << 7 | 1u << 8, 1u << 3 | 1u << 4 | 1u << 6 | 1u << 7 | 1u << 8}},
    {"Seeds", {1u << 2, 0}},
    {"Life without Death", {1u << 3, LifeRule::kCounts}},
};

// Reads a rule in B/S notation: "B36/S23"; letters in either case, the slash
// optional ("b36s23"), the survival part first or second ("S23/B36"), either
// part empty ("B2/S"). Also the classic form of survival counts, a slash and
// birth counts: "23/36". Digits are the counts 0..8 in any order; white
// space around the text is ignored. Nothing when the text is none of these.
inline std::optional<LifeRule> ParseRule(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // Reads digits 0..8 from the front of text into a mask.
    const auto counts = [&text](uint16_t& mask) {
        mask = 0;
        while (!text.empty() && text.front() >= '0' && text.front() <= '8') {
            mask |= static_cast<uint16_t>(1u << (text.front() - '0'));
            text.remove_prefix(1);
        }
    };
    const auto take = [&text](char c) {
        if (text.empty() || (text.front() != c && text.front() != c - 'a' + 'A')) return false;
        text.remove_prefix(1);
        return true;
    };
    LifeRule rule;
    const bool birthFirst = take('b');
    if (birthFirst || take('s')) {
        uint16_t& first = birthFirst ? rule.birth : rule.survival;
        uint16_t& second = birthFirst ? rule.survival : rule.birth;
        counts(first);
        take('/');
        if (!take(birthFirst ? 's' : 'b')) return std::nullopt;
        counts(second);
    } else {
        counts(rule.survival);
        if (!take('/')) return std::nullopt;
        counts(rule.birth);
    }
    if (!text.empty()) return std::nullopt;
    return rule;
}

// "B36/S23": both parts always, counts in ascending order.
inline std::string RuleText(const LifeRule& rule) {
    std::string text = "B";
    for (int n = 0; n <= 8; ++n)
        if (rule.birth >> n & 1) text += static_cast<char>('0' + n);
    text += "/S";
    for (int n = 0; n <= 8; ++n)
        if (rule.survival >> n & 1) text += static_cast<char>('0' + n);
    return text;
}

struct Dish {
    static constexpr int kMinSide = 8;
    static constexpr int kMaxSide = 4096;

    int width = 300;   // columns x 1..width
    int height = 200;  // rows y 1..height
    Edges edges = Edges::Walls;
    LifeRule rule{};

    bool operator==(const Dish&) const = default;

    // Cell (x, y) lies on the board (not on the dead border around it).
    constexpr bool Contains(int x, int y) const { return x >= 1 && x <= width && y >= 1 && y <= height; }

    // Both sides within kMinSide..kMaxSide and the rule's counts within 0..8.
    constexpr bool IsValid() const {
        return width >= kMinSide && width <= kMaxSide && height >= kMinSide && height <= kMaxSide &&
               (rule.birth & ~LifeRule::kCounts) == 0 && (rule.survival & ~LifeRule::kCounts) == 0;
    }
};

// For the status bar: "1000 × 800, B36/S23" inside walls, "1000 × 800 torus,
// B36/S23" with wrapped edges.
inline std::string DescribeDish(const Dish& dish) {
    return std::to_string(dish.width) + " \u00D7 " + std::to_string(dish.height) +
           (dish.edges == Edges::Wrap ? " torus, " : ", ") + RuleText(dish.rule);
}
