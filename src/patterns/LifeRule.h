#pragma once
// The rule names a pattern file may give, and the message for the others.

#include <string>
#include <string_view>

// True for this program's rule 23/3 in the spellings other programs use:
// "B3/S23" in either case and "23/3"; blanks around it do not count.
bool IsLifeRule(std::string_view rule);

// The unsupported-rule message for a rule given by name ("B36/S23") rather
// than by a Life 1.05 "#R" line: the box names the rule the same way.
std::string UnsupportedRuleNamed(std::string_view rule);
