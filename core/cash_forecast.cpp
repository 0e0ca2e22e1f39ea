/*
 * Projects an account's balance day by day. The forecast lays out one slot for each day after
 * today, adds the flows in range to their slots by day distance, then runs through the slots once
 * to carry the balance forward.
 */
#include "core/cash_forecast.h"

#include <algorithm>

#include "core/calendar.h"

namespace core {

Day nextDay(Day d) {
  if (++d.day > daysInMonth(d.year, d.month)) {
    d.day = 1;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return d;
}

Day addMonths(Day d, int months) {
  // Months are counted from zero so that division splits them again: November 2024 plus 3 is
  // 24301, giving year 2025 and remainder 1, February.
  const int index = d.year * 12 + (d.month - 1) + months;
  Day out{index / 12, index % 12 + 1, d.day};
  out.day = std::min(out.day, daysInMonth(out.year, out.month));
  return out;
}

namespace {
// Days since a fixed origin (the civil-from-days arithmetic).
long serial(Day d) {
  // January and February count to the year before, so a leap day falls at the end of the counted
  // year.
  const int y = d.year - (d.month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153L * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}
}  // namespace

int daysBetween(Day a, Day b) { return int(serial(b) - serial(a)); }

Forecast forecast(Day today, long long balance, int months, const std::vector<Flow>& flows,
                  long long reserve) {
  Forecast f;
  const Day last = addMonths(today, std::clamp(months, 1, 24));
  const int count = daysBetween(today, last);
  f.days.resize(std::size_t(std::max(count, 0)));
  Day d = today;
  for (ForecastDay& fd : f.days) {
    d = nextDay(d);
    fd.date = d;
  }
  for (const Flow& flow : flows) {
    const int n = daysBetween(today, flow.date);
    // Distance 0 is today and has no slot; distance 1 goes to slot 0.
    if (n < 1 || n > count) continue;
    ForecastDay& fd = f.days[std::size_t(n - 1)];
    (flow.amount >= 0 ? fd.in : fd.out) += flow.amount;
  }
  f.lowest = balance;
  f.lowestDate = today;
  for (ForecastDay& fd : f.days) {
    balance += fd.in + fd.out;
    fd.balance = balance;
    if (balance < f.lowest) {
      f.lowest = balance;
      f.lowestDate = fd.date;
    }
    if (balance < reserve) f.belowReserve.push_back(fd.date);
  }
  return f;
}

}  // namespace core
