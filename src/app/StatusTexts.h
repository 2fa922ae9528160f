#pragma once
// The texts of the status panes.

#include <QString>

#include <cstdint>
#include <string>

// "%6d ticks\n": the generation count right-aligned in six places.
std::string FormatTicks(int32_t tick);

// A status text as its pane shows it: without the line feed at its end.
QString PaneText(const std::string& text);
