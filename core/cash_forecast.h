// The months ahead of an account: its balance today, then each day's
// money in and out, day by day. Money is in cents; dates are plain
// year, month, day.
#pragma once

#include <string>
#include <vector>

#include "core/calendar.h"

namespace core {

struct Day {
  int year = 0;
  int month = 1;
  int day = 1;
  friend bool operator==(const Day&, const Day&) = default;
  friend auto operator<=>(const Day&, const Day&) = default;
};

Day nextDay(Day d);
// The same day `months` later, held to the end of a shorter month
// (January 31 and one month: February 28 or 29).
Day addMonths(Day d, int months);
// Days from `a` to `b` (negative when b is earlier).
int daysBetween(Day a, Day b);

struct Flow {
  Day date;
  long long amount = 0;  // cents; money out is negative
  std::string description;
};

struct ForecastDay {
  Day date;
  long long in = 0;     // cents that came in this day
  long long out = 0;    // cents that went out (0 or below)
  long long balance = 0;  // at the day's end
};

struct Forecast {
  std::vector<ForecastDay> days;  // from the day after `today` to the last day
  long long lowest = 0;
  Day lowestDate;                 // the first day with the lowest balance (today when none lower)
  std::vector<Day> belowReserve;  // every day whose balance ends below the reserve
};

// The days after `today` through the same day `months` later (1 to 24).
// Flows dated outside those days are left out; today's own money is in
// `balance` already.
Forecast forecast(Day today, long long balance, int months, const std::vector<Flow>& flows,
                  long long reserve = 0);

}  // namespace core
