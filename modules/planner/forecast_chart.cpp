#include "modules/planner/forecast_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "modules/reports/boxes.h"
#include "modules/reports/figures.h"

namespace modules::planner {

namespace {

constexpr int kLeft = 3;
constexpr int kTopLevelRow = 6;
constexpr int kBottomLevelRow = 22;

double downTo4(double v) { return 4 * std::floor(v / 4); }
double upTo4(double v) { return 4 * std::floor(v / 4 + 0.75); }

}  // namespace

std::vector<MonthLow> monthLows(const core::Forecast& f) {
  std::vector<MonthLow> out;
  int key = -1;
  for (const core::ForecastDay& d : f.days) {
    const int k = d.date.year * 12 + d.date.month;
    if (k != key) {
      if (out.size() == 24) break;
      out.push_back({d.date.month, double(d.balance) / 100});
      key = k;
    }
    out.back().lowest = std::min(out.back().lowest, double(d.balance) / 100);
  }
  return out;
}

ChartScale chartScale(const std::vector<MonthLow>& lows) {
  double hi = -10000, lo = 10000;
  for (const MonthLow& m : lows) {
    hi = std::max(hi, m.lowest);
    lo = std::min(lo, m.lowest);
  }
  if (hi == 0 && lo == 0) {
    hi = 4;
  } else if (hi <= 0) {
    hi = 0;
    lo = downTo4(lo);
  } else if (lo >= 0) {
    lo = 0;
    hi = upTo4(hi);
  } else {
    lo = downTo4(lo);
    hi = upTo4(hi);
    if (-lo > hi) hi = -lo;
    if (-lo < hi) lo = -hi;
  }
  if (!(std::floor(hi - lo) >= 1)) {
    hi = 4;
    lo = 0;
  }
  ChartScale sc;
  sc.hi = hi;
  sc.lo = lo;
  sc.range = std::floor(hi - lo);
  sc.step = std::floor(sc.range / 4);
  sc.zeroRow = std::clamp(reports::floorToInt(16 * hi / sc.range) + 6, kTopLevelRow, kBottomLevelRow);
  return sc;
}

void drawForecastChart(common::Session& s, const std::vector<MonthLow>& lows) {
  static const char kLetters[] = "JFMAMJJASOND";
  s.setNormalColors();
  common::drawBox(s.screen, 4, kLeft, 40, 19);
  const ChartScale sc = chartScale(lows);
  for (int k = 1; k <= 5; ++k)
    s.printAt(4 * k + 2, kLeft + 1, reports::formatAmount(sc.lo + (5 - k) * sc.step, 7) + " " + std::string(25, '_'));
  for (std::size_t i = 0; i < lows.size(); ++i) {
    const int column = kLeft + 10 + int(i);
    s.setNormalColors();
    s.printAt(23, column, std::string(1, kLetters[lows[i].month - 1]));
    const double v = lows[i].lowest;
    const int h = reports::floorToInt(v * 16 / sc.range + 0.5);
    if (h == 0) continue;
    const int first = v >= 0 ? std::max(sc.zeroRow - h + 1, kTopLevelRow) : sc.zeroRow + 1;
    const int last = v >= 0 ? sc.zeroRow : std::min(sc.zeroRow - h, kBottomLevelRow);
    s.color(reports::chartColour(s, lows[i].month), 0);
    for (int row = first; row <= last; ++row) s.printAt(row, column, std::string(1, reports::kFullBlock));
  }
  s.setNormalColors();
  s.printAt(6, 48, "EACH COLUMN: THE LOWEST BALANCE");
  s.printAt(7, 48, "OF ITS MONTH");
}

}  // namespace modules::planner
