// The column chart of the X-charts, also drawn by the other modules that
// chart months: columns rising from or hanging below a zero row on five
// labelled levels, in the box of rows 4 to 24, columns left to left + 41.
#pragma once

#include <string>
#include <vector>

#include "common/session.h"

namespace reports {

// Five levels, 16 rows for the whole range.
struct ColumnScale {
  double hi = 4;
  double lo = 0;
  double range = 4;
  double step = 1;
  int zeroRow = 22;
};

// The extremes start 10000 inside 0, move out to multiples of 4 and are
// made symmetric when both signs show.
ColumnScale columnScale(const std::vector<double>& values);
// Height in rows of a column of `value` (negative below the zero row).
int columnHeight(const ColumnScale& scale, double value);

struct ChartColumn {
  double value = 0;
  int month = 1;  // its colour (chartColour)
  char cell = '\xDB';
};

// The box, the levels, `letters` under the first column and the columns
// one a screen column from left + 10 on.
void drawColumnChart(common::Session& s, int left, const std::vector<ChartColumn>& columns,
                     const std::string& letters);

}  // namespace reports
