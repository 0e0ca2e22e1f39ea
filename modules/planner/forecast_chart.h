// The months ahead as a column chart in the X-charts' style: one column a
// month (at most 24), the month's lowest balance, rising from or hanging
// below a zero row on five labelled levels, in the box of rows 4 to 24.
#pragma once

#include <vector>

#include "common/session.h"
#include "core/cash_forecast.h"

namespace modules::planner {

struct MonthLow {
  int month = 1;        // 1 to 12, for the letter under the column
  double lowest = 0;    // currency units
};

std::vector<MonthLow> monthLows(const core::Forecast& f);

void drawForecastChart(common::Session& s, const std::vector<MonthLow>& lows);

}  // namespace modules::planner
