// The horizontal bar chart of shares: a box 66 columns wide with a title,
// a percentage scale and one bar per entry, largest share first.
#pragma once

#include <string>
#include <vector>

#include "common/session.h"

namespace modules::barchart {

struct BarEntry {
  std::string label;
  double value = 0;
  int share = 0;  // whole percent of the total, set by the drawer
};

struct ChartFrame {
  int top = 4;
  int left = 2;
  int bars = 13;
};

inline const std::string kCategoryHeader = "      Category       ";
inline const std::string kSubcategoryHeader = "    Subcategory      ";

// Draws the chart of the first `frame.bars` entries and leaves them sorted
// by share, largest first (equal shares keep their order). Returns the
// scale maximum.
int drawBarChart(common::Session& s, const ChartFrame& frame, const std::string& title,
                 const std::string& header, std::vector<BarEntry>& entries);

// The 64-character titles of the two charts.
std::string categoryChartTitle(const std::string& kind, const std::string& range);
std::string subcategoryChartTitle(const std::string& categoryTitle, const std::string& kind,
                                  const std::string& range);

}  // namespace modules::barchart
