/*
 * Reduces a daily forecast to the lowest balance of each calendar month, then draws those lows as
 * lettered columns.
 */
#include "modules/planner/forecast_chart.h"

#include <algorithm>
#include <string>

#include "modules/reports/boxes.h"
#include "modules/reports/column_chart.h"

namespace modules::planner {

namespace {

constexpr int kLeft = 3;

}  // namespace

std::vector<MonthLow> monthLows(const core::Forecast& f) {
  std::vector<MonthLow> out;
  int key = -1;
  for (const core::ForecastDay& d : f.days) {
    // Numbers the months without gaps across years: December 2025 is 24312 and January 2026 is
    // 24313. The start value -1 matches no month, so the first day opens a column.
    const int k = d.date.year * 12 + d.date.month;
    if (k != key) {
      // Stops when a 25th month begins, so the 24th is still complete. Two years from 15 March
      // touch 25 calendar months, and the last part month is left off.
      if (out.size() == 24) break;
      out.push_back({d.date.month, double(d.balance) / 100});
      key = k;
    }
    out.back().lowest = std::min(out.back().lowest, double(d.balance) / 100);
  }
  return out;
}

void drawForecastChart(common::Session& s, const std::vector<MonthLow>& lows) {
  static const char kLetters[] = "JFMAMJJASOND";
  std::vector<reports::ChartColumn> columns;
  std::string letters;
  for (const MonthLow& m : lows) {
    columns.push_back({m.lowest, m.month, reports::kFullBlock});
    // The month must be 1 to 12, or this reads outside the letters.
    letters += kLetters[m.month - 1];
  }
  reports::drawColumnChart(s, kLeft, columns, letters);
  s.screen.printAt(6, 48, "EACH COLUMN: THE LOWEST BALANCE");
  s.screen.printAt(7, 48, "OF ITS MONTH");
}

}  // namespace modules::planner
