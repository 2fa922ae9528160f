#pragma once
// The rule names a pattern file may give, the grid an RLE rule may add, and
// the message for the others.

#include "board/Dish.h"
#include "patterns/Grid.h"

#include <optional>
#include <string>
#include <string_view>

// True for this program's rule 23/3 in the spellings other programs use:
// "23/3", "Life", "B3/S23", "S23/B3", "B3S23" and "S23B3", in any case;
// blanks around it do not count.
bool IsLifeRule(std::string_view rule);

// A rule a file names: a spelling of 23/3 that IsLifeRule knows, a name of
// kNamedRules (any case), or B/S notation as ParseRule reads it. Nothing for
// anything else.
std::optional<LifeRule> ReadFileRule(std::string_view rule);

// What the rule field of an RLE file declares: the rule, and after a ":"
// the grid it runs on.
struct RleRule {
    LifeRule rule;
    std::optional<Grid> grid;
};
// Nothing for a rule or a grid this program cannot run: another kind of
// rule, a grid of another shape (shifted, twisted, unbounded) or size.
std::optional<RleRule> ReadRleRule(std::string_view rule);

// The rule field of an RLE file for a board of dish: "B36/S23:T1000,800".
std::string RleRuleText(const Dish& dish);

// The unsupported-rule message for a rule given by name ("B36/S23") rather
// than by a Life 1.05 "#R" line: the box names the rule the same way.
std::string UnsupportedRuleNamed(std::string_view rule);
