// The net worth over time: the months the disk keeps, as a table (month,
// assets, liabilities, net worth, change from the month before) and as a
// column chart of the last twelve months in the style of the X-charts.
#pragma once

#include <array>
#include <vector>

#include "common/session.h"
#include "formats/asset_liability_disk.h"

namespace modules::worth {

void historyTable(common::Session& s);
void historyChart(common::Session& s);

// The chart's scale, by the X-charts' rules: five levels, 16 rows for the
// whole range.
struct ChartScale {
  double hi = 4;
  double lo = 0;
  double range = 4;
  double step = 1;
  int zeroRow = 22;
};
ChartScale chartScale(const std::vector<double>& values);
int columnHeight(const ChartScale& scale, double value);

}  // namespace modules::worth
