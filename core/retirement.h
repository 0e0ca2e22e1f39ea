// A retirement plan in today's money: savings grow at the real return
// (the yearly return net of inflation, (1+r)/(1+f) - 1) with a monthly
// contribution until retirement, and pay the monthly spending from then
// to the planning horizon. Contributions and spending keep pace with
// inflation, so every figure is in today's money. Month by month, with
// money at the end of each month.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace core {

struct RetirementInputs {
  int ageNow = 0;
  int ageRetire = 0;
  int ageHorizon = 0;
  double savings = 0;
  double contribution = 0;   // a month, until retirement
  double returnBefore = 0;   // yearly percent
  double returnAfter = 0;
  double inflation = 0;      // yearly percent
  double spending = 0;       // a month, in retirement
  double spread = 2;         // percentage points below and above for the low and high returns
};

// The three returns of the table: low, expected, high.
constexpr int kReturnCases = 3;

struct RetirementYear {
  int age = 0;   // the age during this year
  int year = 0;  // 1 = the coming twelve months
  std::array<double, kReturnCases> balance{};  // at the year's end; below 0 once the money ran out
};

struct RetirementResult {
  std::vector<RetirementYear> years;  // age now to the horizon - 1
  // The age at which the money runs out in each case; none: it lasts.
  std::array<std::optional<int>, kReturnCases> runsOutAge{};
  // The first year (1 = the coming twelve months, at the expected return)
  // whose savings earn, at the return after retirement, the year's spending.
  std::optional<int> incomeCoversYear;
};

// Yearly percent and inflation as the real monthly rate.
double realMonthlyRate(double yearlyPercent, double inflationPercent);

// Ages in order (now < retire <= horizon, horizon at most 120) are the
// caller's to check.
RetirementResult planRetirement(const RetirementInputs& in);

}  // namespace core
