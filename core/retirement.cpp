/*
 * Simulates savings month by month, once for a low, an expected and a high return, each run
 * starting afresh from the same savings. The runs share one list of yearly rows, and each fills
 * its own balance column.
 */
#include "core/retirement.h"

#include <cmath>

namespace core {

double realMonthlyRate(double yearlyPercent, double inflationPercent) {
  // At 5 % with 2 % inflation this is 1.05 / 1.02, about 1.0294 a year, or roughly 0.00242 a
  // month.
  const double real = (1 + yearlyPercent / 100) / (1 + inflationPercent / 100);
  return std::pow(real, 1.0 / 12) - 1;
}

RetirementResult planRetirement(const RetirementInputs& in) {
  RetirementResult r;
  const int years = in.ageHorizon - in.ageNow;
  if (years <= 0) return r;
  r.years.resize(std::size_t(years));
  const double spreads[kReturnCases] = {-in.spread, 0, in.spread};
  for (int c = 0; c < kReturnCases; ++c) {
    const double before = realMonthlyRate(in.returnBefore + spreads[c], in.inflation);
    const double after = realMonthlyRate(in.returnAfter + spreads[c], in.inflation);
    const double yearlyAfter = std::pow(1 + after, 12) - 1;
    double balance = in.savings;
    bool out = false;
    for (int y = 0; y < years; ++y) {
      const int age = in.ageNow + y;
      const bool retired = age >= in.ageRetire;
      // Tested on the balance at the start of the year, before its months run.
      if (c == 1 && !r.incomeCoversYear && in.spending > 0 && balance > 0 &&
          balance * yearlyAfter >= 12 * in.spending)
        r.incomeCoversYear = y + 1;
      for (int m = 0; m < 12; ++m) {
        // The first negative balance is kept, so every later row repeats it.
        if (out) break;
        balance = retired ? balance * (1 + after) - in.spending : balance * (1 + before) + in.contribution;
        if (retired && balance < 0) {
          out = true;
          r.runsOutAge[std::size_t(c)] = age;
        }
      }
      RetirementYear& row = r.years[std::size_t(y)];
      row.age = age;
      row.year = y + 1;
      row.balance[std::size_t(c)] = balance;
    }
  }
  return r;
}

}  // namespace core
