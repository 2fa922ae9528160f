#pragma once
// The texts of the status panes.

#include <QString>

#include <cstdint>

// "%6d ticks": the generation count right-aligned in six places.
QString FormatTicks(int32_t tick);

// The population pane: the live cells right-aligned in five places
// ("   12 cells"), and after a run has settled its period beside them
// ("1822 cells, period 6"); period 0 for none.
QString PopulationText(int population, int period);
