// The mathematics of a loan paid in equal monthly payments (the annuity):
// the payment, the schedule of every payment, the balance on a date and
// what an extra payment each month saves. Pure functions on whole cents.
//
// payment = P * r / (1 - (1 + r)^-n), r the yearly rate / 12, rounded to
// the cent; each month's interest is the balance times r rounded to the
// cent (half a cent up); the rest of the payment is principal; the last
// payment takes what rounding leaves, so the balance ends at exactly 0.00.
#pragma once

#include <vector>

namespace core {

// A calendar day. Payments fall on the first payment's day of each month,
// on the month's last day where the month is shorter.
struct LoanDate {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  auto operator<=>(const LoanDate&) const = default;
};

// The date `months` months after `from`, the day kept where the month has
// it, else the month's last day.
LoanDate addMonths(LoanDate from, int months);

struct LoanTerms {
  long principal = 0;     // cents
  int rateMilli = 0;      // yearly rate in thousandths of a percent: 4 % is 4000
  int months = 0;         // number of monthly payments
  LoanDate firstPayment;  // date of payment 1
  long extra = 0;         // cents paid each month on top of the payment
};

// Limits the suite's fields hold (asset/liability disk): what a caller may
// hand in. Outside them the functions below give an empty schedule.
inline constexpr long kMaxLoanPrincipal = 9'999'999'999;  // 99,999,999.99
inline constexpr int kMaxLoanRateMilli = 99'999;          // 99.999 %
inline constexpr int kMaxLoanMonths = 999;
inline constexpr long kMaxLoanExtra = 99'999'999;         // 999,999.99
bool validLoanTerms(const LoanTerms& terms);

struct LoanPayment {
  int number = 0;  // 1 to months
  LoanDate date;
  long payment = 0;    // cents: interest + principal
  long interest = 0;
  long principal = 0;
  long balance = 0;    // left after this payment
};

// The regular payment (without the extra), rounded to the cent; 0 for
// terms that are not valid.
long monthlyPayment(long principal, int rateMilli, int months);
// One month's interest on `balance`.
long monthInterest(long balance, int rateMilli);

// Every payment until the balance is 0.00, the extra payment included
// (an extra payment ends the loan sooner; the last payment is then
// smaller). Empty for terms that are not valid.
std::vector<LoanPayment> loanSchedule(const LoanTerms& terms);

// The balance left after the payments due on or before `date`: the
// principal before the first payment, 0 after the last.
long loanBalanceOn(const LoanTerms& terms, LoanDate date);

struct LoanSummary {
  int payments = 0;
  LoanDate payoff;         // the date of the last payment
  long totalInterest = 0;  // cents
  long totalPaid = 0;
};
LoanSummary summarize(const std::vector<LoanPayment>& schedule);

// What the extra payment saves against the same loan without it.
struct ExtraPaymentSavings {
  int months = 0;
  long interest = 0;  // cents
};
ExtraPaymentSavings extraPaymentSavings(const LoanTerms& terms);

}  // namespace core
