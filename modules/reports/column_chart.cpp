#include "modules/reports/column_chart.h"

#include <algorithm>
#include <cmath>

#include "modules/reports/boxes.h"
#include "modules/reports/figures.h"

namespace reports {

namespace {

constexpr int kTopLevelRow = 6;
constexpr int kBottomLevelRow = 22;

double downToMultipleOf4(double v) { return 4 * std::floor(v / 4); }
// Lifts a whole number to the next multiple of 4 (13 to 16, 16 stays 16).
double upToMultipleOf4(double v) { return 4 * std::floor(v / 4 + 0.75); }

}  // namespace

ColumnScale columnScale(const std::vector<double>& values) {
  double hi = -10000;
  double lo = 10000;
  for (double v : values) {
    hi = std::max(hi, v);
    lo = std::min(lo, v);
  }
  if (hi == 0 && lo == 0) {
    hi = 4;
  } else if (hi <= 0) {
    hi = 0;
    lo = downToMultipleOf4(lo);
  } else if (lo >= 0) {
    lo = 0;
    hi = upToMultipleOf4(hi);
  } else {
    lo = downToMultipleOf4(lo);
    hi = upToMultipleOf4(hi);
    if (-lo > hi) hi = -lo;
    if (-lo < hi) lo = -hi;
  }
  // A largest value above 0 and below 1 (with nothing negative) lifts to a
  // top of 0; the chart then takes the scale of an all-zero chart rather
  // than divide by a range of 0.
  if (!(std::floor(hi - lo) >= 1)) {
    hi = 4;
    lo = 0;
  }
  ColumnScale sc;
  sc.hi = hi;
  sc.lo = lo;
  sc.range = std::floor(hi - lo);
  sc.step = std::floor(sc.range / 4);
  sc.zeroRow = std::clamp(floorToInt(16 * hi / sc.range) + 6, kTopLevelRow, kBottomLevelRow);
  return sc;
}

int columnHeight(const ColumnScale& scale, double value) { return floorToInt(value * 16 / scale.range + 0.5); }

void drawColumnChart(common::Session& s, int left, const std::vector<ChartColumn>& columns,
                     const std::string& letters) {
  std::vector<double> values;
  for (const ChartColumn& c : columns) values.push_back(c.value);
  const ColumnScale sc = columnScale(values);
  s.screen.setNormalColors();
  common::drawBox(s.screen, 4, left, 40, 19);
  for (int k = 1; k <= 5; ++k)
    s.screen.printAt(4 * k + 2, left + 1, formatAmount(sc.lo + (5 - k) * sc.step, 7) + " " + std::string(25, '_'));
  s.screen.printAt(23, left + 10, letters);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const double v = columns[i].value;
    const int h = columnHeight(sc, v);
    if (h == 0) continue;
    // With cents the top level can lie just under the largest value; such a
    // column is cut at the top level row so that it stays inside the box.
    const int first = v >= 0 ? std::max(sc.zeroRow - h + 1, kTopLevelRow) : sc.zeroRow + 1;
    const int last = v >= 0 ? sc.zeroRow : std::min(sc.zeroRow - h, kBottomLevelRow);
    const std::string cell(1, columns[i].cell);
    s.screen.color(chartColour(s, columns[i].month), 0);
    for (int row = first; row <= last; ++row) s.screen.printAt(row, left + 10 + int(i), cell);
  }
  s.screen.setNormalColors();
}

}  // namespace reports
