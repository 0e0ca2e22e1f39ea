// The planner's mathematics against figures worked by hand and by the
// spreadsheet functions PMT, FV and NPER (rate a month, payments at the
// month's end).
#include <gtest/gtest.h>

#include <cmath>

#include "core/cash_forecast.h"
#include "core/debt_payoff.h"
#include "core/retirement.h"
#include "core/savings_goal.h"

namespace {

TEST(SavingsGoal, ContributionAgainstPmt) {
  struct Case {
    double goal, saved, yearly;
    int months;
    double contribution;  // -PMT(yearly/12, months, -saved, goal), to the cent
  } const cases[] = {
      {10000, 0, 0, 12, 833.33},      // the worked example
      {10000, 0, 5, 24, 397.05},      // PMT(5%/12; 24; 0; 10000)
      {20000, 5000, 6, 36, 356.33},   // PMT(0.5%; 36; -5000; 20000)
      {5000, 4900, 12, 12, 0},        // the savings' growth alone passes the goal
      {1200, 0, -12, 12, 106.67},     // a falling value: 1200 * 0.01 / (1 - 0.99^12)... by the formula
      {100, 150, 0, 3, 0},            // already there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goal);
    const double got = core::roundCents(core::savingsContribution(c.goal, c.saved, core::monthlyRate(c.yearly), c.months));
    if (c.yearly == -12) {
      const double g = std::pow(0.99, 12);
      EXPECT_DOUBLE_EQ(got, core::roundCents(1200 * -0.01 / (g - 1)));
    } else {
      EXPECT_DOUBLE_EQ(got, c.contribution);
    }
  }
}

TEST(SavingsGoal, FutureValueAndMonthsAgainstFvAndNper) {
  // FV(0.5%; 12; -100; -1000) = 2295.23
  EXPECT_NEAR(core::futureValue(1000, 100, 0.005, 12), 2295.2340, 1e-3);
  EXPECT_DOUBLE_EQ(core::futureValue(1000, 100, 0, 12), 2200);
  // NPER(0.5%; -500; 0; 10000) = 19.11: reached at the end of month 20.
  EXPECT_EQ(core::monthsToGoal(10000, 0, 500, 0.005), 20);
  // 833.33 a month falls 4 cents short after 12 months.
  EXPECT_EQ(core::monthsToGoal(10000, 0, 833.33, 0), 13);
  EXPECT_EQ(core::monthsToGoal(10000, 0, 833.34, 0), 12);
  EXPECT_EQ(core::monthsToGoal(500, 600, 0, 0), 0);
  // Nothing a month at a loss never gets there.
  EXPECT_FALSE(core::monthsToGoal(10000, 1000, 0, core::monthlyRate(-5)));
  EXPECT_FALSE(core::monthsToGoal(10000, 0, 1, core::monthlyRate(-100)));
}

TEST(DebtPayoff, OneLoanAtItsAnnuityPaymentPaysOffInItsTermAndThePrincipalAddsUp) {
  // PMT(0.5%; 36; 10000) = 304.22 (rounded up by a fraction of a cent).
  const std::vector<core::Debt> loan = {{"CAR", 1'000'000, 6, 30'422}};
  const core::Payoff p = core::payOff(loan, 30'422, core::PayoffOrder::Avalanche);
  ASSERT_TRUE(p.paidOff);
  EXPECT_EQ(p.months, 36);
  // What was paid is the balance and the interest, to the cent.
  long long balance = 1'000'000, paid = 0, interest = 0;
  for (int m = 1; balance > 0; ++m) {
    const long long i = std::llround(double(balance) * 6 / 1200.0);
    const long long pay = std::min(balance + i, 30'422LL);
    balance += i - pay;
    interest += i;
    paid += pay;
  }
  EXPECT_EQ(p.interest, interest);
  EXPECT_EQ(paid - interest, 1'000'000);
  EXPECT_LT(paid - 36 * 30'422LL, 0);  // the last payment is the smaller rest
}

TEST(DebtPayoff, AvalancheAndSnowballWorkedByHand) {
  // 100.00 at 12 % and 1,000.00 at 24 %, 600.00 a month, no minimums.
  const std::vector<core::Debt> debts = {{"SMALL", 10'000, 12, 0}, {"BIG", 100'000, 24, 0}};
  const core::Payoff av = core::payOff(debts, 60'000, core::PayoffOrder::Avalanche);
  // Month 1: interest 1.00 and 20.00, all 600 to BIG (420.00 left). Month
  // 2: interest 1.01 and 8.40; BIG's 428.40, then SMALL's 102.01.
  EXPECT_EQ(av.order, (std::vector<int>{1, 0}));
  EXPECT_EQ(av.interest, 100 + 2000 + 101 + 840);
  EXPECT_EQ(av.debts[0].payoffMonth, 2);
  EXPECT_EQ(av.debts[1].payoffMonth, 2);
  const core::Payoff sn = core::payOff(debts, 60'000, core::PayoffOrder::Snowball);
  // Month 1: SMALL's 101.00, the 499.00 left to BIG (521.00). Month 2:
  // interest 10.42, BIG's 531.42.
  EXPECT_EQ(sn.order, (std::vector<int>{0, 1}));
  EXPECT_EQ(sn.interest, 100 + 2000 + 1042);
  EXPECT_EQ(sn.debts[0].payoffMonth, 1);
  EXPECT_EQ(sn.debts[1].payoffMonth, 2);
  EXPECT_EQ(sn.interest - av.interest, 101);

  // Minimums first, the rest rolls on: 300 and 100 at 0 %, 10 minimum
  // each, 110 a month: all gone in month 4 either way.
  const std::vector<core::Debt> flat = {{"A", 30'000, 0, 1'000}, {"B", 10'000, 0, 1'000}};
  const core::Payoff s2 = core::payOff(flat, 11'000, core::PayoffOrder::Snowball);
  EXPECT_EQ(s2.debts[1].payoffMonth, 1);
  EXPECT_EQ(s2.debts[0].payoffMonth, 4);
  const core::Payoff a2 = core::payOff(flat, 11'000, core::PayoffOrder::Avalanche);
  EXPECT_EQ(a2.debts[0].payoffMonth, 3);  // the tie keeps the order typed
  EXPECT_EQ(a2.debts[1].payoffMonth, 4);

  // Interest larger than the payments: never paid off.
  EXPECT_FALSE(core::payOff({{"X", 100'000, 24, 1'000}}, 1'000, core::PayoffOrder::Avalanche).paidOff);
}

core::RetirementInputs retiree(double savings, double spending) {
  core::RetirementInputs in;
  in.ageNow = 65;
  in.ageRetire = 65;
  in.ageHorizon = 95;
  in.savings = savings;
  in.spending = spending;
  in.spread = 0;
  return in;
}

TEST(Retirement, RunsOutInAKnownYearOrLasts) {
  // 100,000 and 1,000 a month at no return: the 101st month cannot be paid,
  // at age 73.
  const core::RetirementResult out = core::planRetirement(retiree(100'000, 1'000));
  EXPECT_EQ(out.runsOutAge[1], 73);
  EXPECT_EQ(out.years.size(), 30u);
  EXPECT_DOUBLE_EQ(out.years[7].balance[1], 4'000);  // age 72's end

  const core::RetirementResult lasts = core::planRetirement(retiree(100'000, 100));
  EXPECT_FALSE(lasts.runsOutAge[1]);
  EXPECT_DOUBLE_EQ(lasts.years.back().balance[1], 64'000);
  EXPECT_EQ(lasts.years.back().age, 94);

  // A return equal to inflation is no return in today's money.
  core::RetirementInputs inflated = retiree(100'000, 1'000);
  inflated.returnAfter = 5;
  inflated.inflation = 5;
  EXPECT_EQ(core::planRetirement(inflated).runsOutAge[1], 73);
}

TEST(Retirement, ThreeReturnsAndTheYearTheIncomeCoversTheSpending) {
  core::RetirementInputs in;
  in.ageNow = 40;
  in.ageRetire = 65;
  in.ageHorizon = 90;
  in.savings = 100'000;
  in.contribution = 1'000;
  in.returnBefore = 0;
  in.returnAfter = 12;
  in.spending = 2'000;
  in.spread = 0;
  // The balance starts year y at 100,000 + 12,000 (y - 1); 12 % of it is
  // 24,000 from 200,000 on: year 10 (208,000), age 49.
  EXPECT_EQ(core::planRetirement(in).incomeCoversYear, 10);

  in.returnBefore = 4;
  in.spread = 2;
  const core::RetirementResult r = core::planRetirement(in);
  // One year at 2 %, 4 %, 6 % with 1,000 at each month's end.
  for (int c = 0; c < 3; ++c) {
    const double i = std::pow(1 + (2 + 2 * c) / 100.0, 1.0 / 12) - 1;
    const double expected = 100'000 * std::pow(1 + i, 12) + 1'000 * (std::pow(1 + i, 12) - 1) / i;
    EXPECT_NEAR(r.years[0].balance[std::size_t(c)], expected, 1e-6);
  }
  EXPECT_LT(r.years[10].balance[0], r.years[10].balance[1]);
  EXPECT_LT(r.years[10].balance[1], r.years[10].balance[2]);
}

TEST(CashForecast, DayByDayWithItsLowestAndTheDaysBelowTheReserve) {
  const core::Day today{2026, 6, 15};
  const std::vector<core::Flow> flows = {
      {{2026, 6, 16}, -50'000, "RENT"},
      {{2026, 6, 30}, 200'000, "SALARY"},
      {{2026, 6, 20}, -70'000, "CAR"},
      {{2026, 6, 15}, -999'999, "TODAY, ALREADY IN THE BALANCE"},
      {{2026, 7, 16}, -1, "PAST THE END"},
  };
  const core::Forecast f = core::forecast(today, 100'000, 1, flows, 10'000);
  ASSERT_EQ(f.days.size(), 30u);  // June 16 to July 15
  EXPECT_EQ(f.days.front().date, (core::Day{2026, 6, 16}));
  EXPECT_EQ(f.days.back().date, (core::Day{2026, 7, 15}));
  EXPECT_EQ(f.days[0].balance, 50'000);
  EXPECT_EQ(f.days[4].balance, -20'000);
  EXPECT_EQ(f.lowest, -20'000);
  EXPECT_EQ(f.lowestDate, (core::Day{2026, 6, 20}));
  ASSERT_EQ(f.belowReserve.size(), 10u);  // June 20 to 29
  EXPECT_EQ(f.belowReserve.front(), (core::Day{2026, 6, 20}));
  EXPECT_EQ(f.days.back().balance, 180'000);

  EXPECT_EQ(core::forecast(today, 0, 24, {}).days.size(), 731u);  // over February 29, 2028
  EXPECT_EQ(core::addMonths({2026, 1, 31}, 1), (core::Day{2026, 2, 28}));
  EXPECT_EQ(core::addMonths({2027, 12, 31}, 2), (core::Day{2028, 2, 29}));
  EXPECT_EQ(core::daysBetween({2026, 12, 31}, {2027, 1, 1}), 1);
}

}  // namespace
