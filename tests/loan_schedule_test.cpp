// The annuity: payment, schedule, balance on a date, extra-payment savings.
#include "core/loan_schedule.h"

#include <gtest/gtest.h>

namespace {

using core::LoanDate;
using core::LoanTerms;

// Money is in cents and the rate in thousandths of a percent, so 4000 is 4 %. The first payment
// date is fixed; a test that depends on it sets its own.
LoanTerms loan(long principal, int rateMilli, int months, long extra = 0) {
  LoanTerms t;
  t.principal = principal;
  t.rateMilli = rateMilli;
  t.months = months;
  t.firstPayment = {2026, 1, 15};
  t.extra = extra;
  return t;
}

TEST(LoanSchedule, ThePaymentIsTheAnnuityRoundedToTheCent) {
  struct Case {
    long principal;
    int rateMilli;
    int months;
    long payment;
  };
  // Rounding leaves a remainder for the last payment to settle: twelve times 208333 is 2499996, 4
  // cents short of the principal.
  const Case cases[] = {
      {10'000'000, 4000, 360, 47742},   // 100,000.00 at 4 % over 30 years
      {20'000'000, 6000, 360, 119910},  // 200,000.00 at 6 %
      {1'000'000, 5000, 60, 18871},     // 10,000.00 at 5 % over 5 years
      {2'500'000, 0, 12, 208333},       // no interest: principal / n
      {30'000'000, 3875, 180, 220032},  // 300,000.00 at 3.875 % over 15 years
      {100, 12000, 1, 101},             // one payment: principal and a month's interest
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::monthlyPayment(c.principal, c.rateMilli, c.months), c.payment) << c.principal;
}

// Each row is recomputed from the balance before it, so an error in one row shows there and not
// only in the totals. The list includes the largest accepted terms and a loan whose extra payment
// clears it at once.
TEST(LoanSchedule, EveryScheduleRepaysThePrincipalExactlyAndEndsAtZero) {
  const LoanTerms loans[] = {
      loan(10'000'000, 4000, 360),      loan(20'000'000, 6000, 360), loan(1'000'000, 5000, 60),
      loan(2'500'000, 0, 12),           loan(30'000'000, 3875, 180), loan(123'457, 19990, 37),
      loan(9'999'999'999, 99'999, 999), loan(10'000'000, 4000, 360, 10'000), loan(50'000, 1000, 3, 40'000),
  };
  for (const LoanTerms& t : loans) {
    const auto schedule = core::loanSchedule(t);
    ASSERT_FALSE(schedule.empty());
    long principal = 0, balance = t.principal;
    const long regular = core::monthlyPayment(t.principal, t.rateMilli, t.months);
    for (std::size_t i = 0; i < schedule.size(); ++i) {
      const core::LoanPayment& p = schedule[i];
      EXPECT_EQ(p.number, int(i) + 1);
      EXPECT_EQ(p.interest, core::monthInterest(balance, t.rateMilli));
      EXPECT_EQ(p.payment, p.interest + p.principal);
      // The last payment is exempt, since it pays just what is left. For 50000 with 40000 extra,
      // the first row is already the last: 50000 plus 42 interest, less than the regular payment
      // plus the extra.
      if (i + 1 < schedule.size()) {
        EXPECT_EQ(p.payment, regular + t.extra) << i;
      }
      balance -= p.principal;
      EXPECT_EQ(p.balance, balance);
      principal += p.principal;
    }
    EXPECT_EQ(principal, t.principal);
    EXPECT_EQ(schedule.back().balance, 0);
    EXPECT_LE(int(schedule.size()), t.months);
    // A payment rounded up can clear the loan one month early, so one row fewer is allowed. With
    // an extra payment there is no such lower bound.
    if (t.extra == 0) {
      EXPECT_GE(int(schedule.size()), t.months - 1);
    }
  }
}

TEST(LoanSchedule, TheFourPercentMortgageInFigures) {
  const auto schedule = core::loanSchedule(loan(10'000'000, 4000, 360));
  ASSERT_EQ(schedule.size(), 360u);
  EXPECT_EQ(schedule[0].interest, 33333);  // 100,000.00 * 0.04 / 12
  // The payment of 47742 less 33333 interest leaves 14409 for the principal, and 10000000 - 14409
  // = 9985591.
  EXPECT_EQ(schedule[0].principal, 14409);
  EXPECT_EQ(schedule[0].balance, 9'985'591);
  const core::LoanSummary sum = core::summarize(schedule);
  // The first of 360 payments falls in January 2026, so the last falls in December 2055, not in
  // January 2056.
  EXPECT_EQ(sum.payoff, (LoanDate{2055, 12, 15}));
  EXPECT_EQ(sum.totalPaid, sum.totalInterest + 10'000'000);
}

TEST(LoanSchedule, TheBalanceOnADateCountsThePaymentsDueByThen) {
  LoanTerms t = loan(1'000'000, 5000, 60);
  t.firstPayment = {2026, 1, 31};
  const auto schedule = core::loanSchedule(t);
  EXPECT_EQ(schedule[1].date, (LoanDate{2026, 2, 28}));  // a short month: its last day
  // Due dates must be counted from the first payment's day. Stepping on from February 28 would
  // give March 28.
  EXPECT_EQ(schedule[2].date, (LoanDate{2026, 3, 31}));
  EXPECT_EQ(core::loanBalanceOn(t, {2026, 1, 30}), 1'000'000);
  EXPECT_EQ(core::loanBalanceOn(t, {2026, 1, 31}), schedule[0].balance);
  // A payment counts from its due day on: on March 30 the January and February ones are in, the
  // March 31 one is not.
  EXPECT_EQ(core::loanBalanceOn(t, {2026, 3, 30}), schedule[1].balance);
  EXPECT_EQ(core::loanBalanceOn(t, {2040, 1, 1}), 0);
}

// The extra 100.00 a month ends the loan after about 259 payments instead of 360. The savings must
// equal the difference between two full schedules that differ only in the extra amount.
TEST(LoanSchedule, AnExtraPaymentSavesMonthsAndInterest) {
  const LoanTerms t = loan(10'000'000, 4000, 360, 10'000);
  const auto with = core::summarize(core::loanSchedule(t));
  LoanTerms plain = t;
  plain.extra = 0;
  const auto without = core::summarize(core::loanSchedule(plain));
  const core::ExtraPaymentSavings saved = core::extraPaymentSavings(t);
  EXPECT_GT(saved.months, 60);
  EXPECT_EQ(saved.months, without.payments - with.payments);
  EXPECT_EQ(saved.interest, without.totalInterest - with.totalInterest);
  EXPECT_GT(saved.interest, 0);
  EXPECT_EQ(core::extraPaymentSavings(plain).months, 0);
}

TEST(LoanSchedule, TermsOutsideTheFieldsGiveNoSchedule) {
  // Each entry breaks one limit: principal 1 to 9999999999, rate 0 to 99999, months 1 to 999. The
  // schedule test above uses the upper ends as valid terms.
  for (const LoanTerms& t : {loan(0, 4000, 360), loan(-5, 4000, 360), loan(100, 4000, 0), loan(100, -1, 12),
                             loan(100, 100'000, 12), loan(100, 4000, 1000), loan(10'000'000'000, 4000, 12)}) {
    EXPECT_TRUE(core::loanSchedule(t).empty());
    EXPECT_EQ(core::monthlyPayment(t.principal, t.rateMilli, t.months), 0);
  }
}

}  // namespace
