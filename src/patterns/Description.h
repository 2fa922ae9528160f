#pragma once
// The description of a pattern file as the description window shows it:
// lines of at most 78 characters, each followed by CR LF, at most 1,799
// characters in all (the limits of Life 1.05 "#D" lines).

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kMaxDescription = 1799;
inline constexpr std::size_t kMaxDescriptionLine = 78;

// Appends one comment line of a file. A longer line is cut into pieces of 78
// characters; a piece that would take the description past 1,799 characters
// is left out, and later, shorter ones are still tried, as with "#D" lines.
void AppendDescriptionLine(std::string& description, std::string_view text);

// The lines of a description, for the writers that keep it as comment lines:
// each without its CR LF. A lone CR or LF also ends a line, so that no line
// holds a line end; nothing follows the last line end.
std::vector<std::string_view> DescriptionLines(std::string_view description);
