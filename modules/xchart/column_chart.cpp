#include "modules/xchart/column_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "modules/reports/boxes.h"
#include "modules/reports/figures.h"

namespace modules::xchart {

namespace {

constexpr int kTopLevelRow = 6;
constexpr int kBottomLevelRow = 22;

double downToMultipleOf4(double v) { return 4 * std::floor(v / 4); }
// Lifts a whole number to the next multiple of 4 (13 to 16, 16 stays 16).
double upToMultipleOf4(double v) { return 4 * std::floor(v / 4 + 0.75); }

}  // namespace

ColumnScale columnScale(const ColumnValues& y) {
  ColumnScale sc;
  double hi = -10000;
  double lo = 10000;
  for (float v : y) {
    hi = std::max(hi, double(v));
    lo = std::min(lo, double(v));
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
  sc.hi = hi;
  sc.lo = lo;
  sc.range = std::floor(hi - lo);
  sc.step = std::floor(sc.range / 4);
  sc.zeroRow = std::clamp(reports::floorToInt(16 * hi / sc.range) + 6, kTopLevelRow, kBottomLevelRow);
  return sc;
}

int columnHeight(const ColumnScale& scale, double y) {
  return reports::floorToInt(y * 16 / scale.range + 0.5);
}

void drawColumnChart(common::Session& s, int left, const ColumnValues& y) {
  s.setNormalColors();
  common::drawBox(s.screen, 4, left, 40, 19);
  const ColumnScale sc = columnScale(y);
  for (int k = 1; k <= 5; ++k)
    s.printAt(4 * k + 2, left + 1,
              reports::formatAmount(sc.lo + (5 - k) * sc.step, 7) + " " + std::string(25, '_'));
  s.printAt(23, left + 10, "J F M A M J J A S O N D");
  for (int i = 1; i <= 24; ++i) {
    const double v = y[std::size_t(i - 1)];
    const int h = columnHeight(sc, v);
    if (h == 0) continue;
    // With cents the top level can lie just under the largest value; such a
    // column is cut at the top level row so that it stays inside the box.
    const int first = v >= 0 ? std::max(sc.zeroRow - h + 1, kTopLevelRow) : sc.zeroRow + 1;
    const int last = v >= 0 ? sc.zeroRow : std::min(sc.zeroRow - h, kBottomLevelRow);
    const std::string cell(1, i % 2 == 1 ? reports::kFullBlock : reports::kDarkShade);
    s.color(reports::chartColour(s, (i + 1) / 2), 0);
    for (int row = first; row <= last; ++row) s.printAt(row, left + 9 + i, cell);
  }
  s.setNormalColors();
}

void drawLegend(common::Session& s, int top, int left) {
  s.setNormalColors();
  common::drawBox(s.screen, top, left, 10, 3);
  s.printAt(top + 1, left + 2, std::string(1, reports::kFullBlock) + " Budget");
  s.printAt(top + 3, left + 2, std::string(1, reports::kMediumShade) + " Actual");
}

}  // namespace modules::xchart
