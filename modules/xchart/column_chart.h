// The X-chart: budget beside actual for each of the twelve months, as
// columns rising from or hanging below a zero row, on five labelled levels.
#pragma once

#include <array>

#include "common/session.h"

namespace modules::xchart {

// Column i (1 to 24) at index i - 1: month m's budget at 2m - 1, its actual
// at 2m.
using ColumnValues = std::array<float, 24>;

// The chart box (rows 4 to 24, columns left to left + 41), levels, month
// letters and columns.
void drawColumnChart(common::Session& s, int left, const ColumnValues& y);
// The legend box of rows top to top + 4, columns left to left + 11.
void drawLegend(common::Session& s, int top, int left);

}  // namespace modules::xchart
