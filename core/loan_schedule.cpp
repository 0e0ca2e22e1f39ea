/*
 * Works out a loan in whole cents, payment by payment, and reads balances and totals off the
 * result. loanSchedule is the centre: it checks the terms, takes the level payment from
 * monthlyPayment, then dates and splits each month with addMonths and monthInterest. Balance and
 * savings queries rebuild the schedule on each call, so nothing is cached or shared.
 */
#include "core/loan_schedule.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"

namespace core {

LoanDate addMonths(LoanDate from, int months) {
  // Months count from 0 here so that division and remainder split the index: November 2024 plus 3
  // is 24288 + 10 + 3 = 24301, which gives year 2025 and month 2.
  int index = from.year * 12 + (from.month - 1) + months;
  LoanDate d;
  d.year = index / 12;
  d.month = index % 12 + 1;
  d.day = std::clamp(from.day, 1, daysInMonth(d.year, d.month));
  return d;
}

bool validLoanTerms(const LoanTerms& t) {
  return t.principal > 0 && t.principal <= kMaxLoanPrincipal && t.rateMilli >= 0 &&
         t.rateMilli <= kMaxLoanRateMilli && t.months >= 1 && t.months <= kMaxLoanMonths && t.extra >= 0 &&
         t.extra <= kMaxLoanExtra && t.firstPayment.month >= 1 && t.firstPayment.month <= 12 &&
         t.firstPayment.day >= 1 && t.firstPayment.day <= 31 && t.firstPayment.year >= 1 &&
         t.firstPayment.year <= 9999;
}

long monthInterest(long balance, int rateMilli) {
  // balance * (rateMilli / 100000) / 12, in whole numbers: exact, half up.
  const long long scaled = static_cast<long long>(balance) * rateMilli;
  // Adding half the divisor turns truncation into rounding: 100,000 cents at 4000 gives
  // 400,600,000 / 1,200,000, so 333.
  return static_cast<long>((scaled + 600'000) / 1'200'000);
}

long monthlyPayment(long principal, int rateMilli, int months) {
  LoanTerms t;
  t.principal = principal;
  t.rateMilli = rateMilli;
  t.months = months;
  if (!validLoanTerms(t)) return 0;
  // At rate 0 the annuity formula would divide 0 by 0, so the principal is simply spread over the
  // months.
  if (rateMilli == 0) return static_cast<long>(std::llround(double(principal) / months));
  const double r = rateMilli / 1'200'000.0;
  const double p = double(principal) * r / (1.0 - std::pow(1.0 + r, -months));
  return static_cast<long>(std::llround(p));
}

std::vector<LoanPayment> loanSchedule(const LoanTerms& t) {
  std::vector<LoanPayment> out;
  if (!validLoanTerms(t)) return out;
  const long regular = monthlyPayment(t.principal, t.rateMilli, t.months);
  out.reserve(std::size_t(t.months));
  long balance = t.principal;
  for (int k = 1; k <= t.months && balance > 0; ++k) {
    LoanPayment p;
    p.number = k;
    // Counted from the first payment, not the previous one, so a loan begun on the 31st returns to
    // the 31st after a shorter month.
    p.date = addMonths(t.firstPayment, k - 1);
    p.interest = monthInterest(balance, t.rateMilli);
    long pay = regular + t.extra;
    // The last payment, or one that would pay more than is owed, clears it.
    if (k == t.months || pay - p.interest >= balance) pay = balance + p.interest;
    p.payment = pay;
    p.principal = pay - p.interest;
    balance -= p.principal;
    p.balance = balance;
    out.push_back(p);
  }
  return out;
}

long loanBalanceOn(const LoanTerms& t, LoanDate date) {
  if (!validLoanTerms(t)) return 0;
  long balance = t.principal;
  for (const LoanPayment& p : loanSchedule(t)) {
    // The schedule runs in date order, so the first later payment ends the search.
    if (p.date > date) break;
    balance = p.balance;
  }
  return balance;
}

LoanSummary summarize(const std::vector<LoanPayment>& schedule) {
  LoanSummary s;
  s.payments = int(schedule.size());
  for (const LoanPayment& p : schedule) {
    s.totalInterest += p.interest;
    s.totalPaid += p.payment;
  }
  if (!schedule.empty()) s.payoff = schedule.back().date;
  return s;
}

ExtraPaymentSavings extraPaymentSavings(const LoanTerms& t) {
  LoanTerms plain = t;
  plain.extra = 0;
  const LoanSummary with = summarize(loanSchedule(t));
  const LoanSummary without = summarize(loanSchedule(plain));
  return {without.payments - with.payments, without.totalInterest - with.totalInterest};
}

}  // namespace core
