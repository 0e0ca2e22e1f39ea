// The money mathematics of a savings goal: the monthly contribution that
// reaches a goal in a given number of months, what savings grow to, and
// the month a given contribution reaches the goal. Rates are monthly
// (a yearly percentage divided by 1200); contributions come at the end of
// each month, as the spreadsheets' PMT, FV and NPER take them.
#pragma once

#include <optional>

namespace core {

// A yearly percentage as a monthly rate: 6 % a year is 0.005 a month.
double monthlyRate(double yearlyPercent);

// C = (G - S(1+i)^m) i / ((1+i)^m - 1), or (G - S) / m when i is 0; never
// below 0 (savings that grow to the goal alone need nothing). `months` at
// least 1.
double savingsContribution(double goal, double saved, double monthly, int months);

// What `saved` and a contribution at the end of each month grow to after
// `months`: S(1+i)^m + C((1+i)^m - 1)/i.
double futureValue(double saved, double contribution, double monthly, int months);

// The first month (1, 2, ...) at whose end the savings reach the goal;
// 0 when they already do; none within `limit` months.
std::optional<int> monthsToGoal(double goal, double saved, double contribution, double monthly,
                                int limit = 1200);

// Money rounded to the nearest cent (halves away from zero).
double roundCents(double amount);

}  // namespace core
