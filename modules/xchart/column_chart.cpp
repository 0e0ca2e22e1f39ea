/*
 * Pairs the 24 values into month columns for the reports chart to draw, and draws the legend
 * separately, so the caller can place each where it has room.
 */
#include "modules/xchart/column_chart.h"

#include <string>
#include <vector>

#include "modules/reports/boxes.h"
#include "modules/reports/column_chart.h"

namespace modules::xchart {

void drawColumnChart(common::Session& s, int left, const ColumnValues& y) {
  std::vector<reports::ChartColumn> columns;
  // Columns 3 and 4 both give month 2, since (i + 1) / 2 drops the half; the odd one is the
  // budget.
  for (int i = 1; i <= 24; ++i)
    columns.push_back({y[std::size_t(i - 1)], (i + 1) / 2, i % 2 == 1 ? reports::kFullBlock : reports::kDarkShade});
  reports::drawColumnChart(s, left, columns, "J F M A M J J A S O N D");
}

void drawLegend(common::Session& s, int top, int left) {
  s.screen.setNormalColors();
  common::drawBox(s.screen, top, left, 10, 3);
  s.screen.printAt(top + 1, left + 2, std::string(1, reports::kFullBlock) + " Budget");
  s.screen.printAt(top + 3, left + 2, std::string(1, reports::kMediumShade) + " Actual");
}

}  // namespace modules::xchart
