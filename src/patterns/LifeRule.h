#pragma once
// The rule names a pattern file may give, and the message for the others.

#include <string>
#include <string_view>

// True for this program's rule 23/3 in the spellings other programs use:
// "23/3", "Life", "B3/S23", "S23/B3", "B3S23" and "S23B3", in any case;
// blanks around it do not count.
bool IsLifeRule(std::string_view rule);

// What the rule of an RLE file declares: a rule, and after a ":" the plane
// it runs on.
enum class RleRule {
    Life,              // rule 23/3, no plane given
    LifeOnBoardGrid,   // rule 23/3 on a bounded plane of exactly this board, ":P300,200"
    Other,             // another rule, or another plane
};
RleRule ReadRleRule(std::string_view rule);

// The unsupported-rule message for a rule given by name ("B36/S23") rather
// than by a Life 1.05 "#R" line: the box names the rule the same way.
std::string UnsupportedRuleNamed(std::string_view rule);
