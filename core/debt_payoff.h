// Paying several debts off with one sum a month: every debt gets its
// minimum payment, and what is left over goes to one debt at a time in the
// chosen order (avalanche: the highest rate first; snowball: the smallest
// balance first). Interest is added each month, rounded to the cent, before
// the payments. Money is in cents.
#pragma once

#include <string>
#include <vector>

namespace core {

struct Debt {
  std::string name;
  long long balance = 0;   // cents
  double yearlyRate = 0;   // percent
  long long minimum = 0;   // cents a month
};

enum class PayoffOrder { Avalanche, Snowball };

struct DebtResult {
  int payoffMonth = 0;          // 1 = paid off at the end of the first month
  long long interest = 0;       // cents
};

struct Payoff {
  bool paidOff = false;         // within the limit of months
  int months = 0;               // the month the last debt is paid off
  long long interest = 0;       // cents, all debts
  std::vector<DebtResult> debts;  // in the order given
  std::vector<int> order;       // indexes of the debts, in the order they get the extra
};

// The debts' order of extra payments: by rate (highest first) or by
// balance (smallest first); ties keep the order given.
std::vector<int> payoffOrder(const std::vector<Debt>& debts, PayoffOrder order);

// The payments month by month, at most `limit` months. `monthly` is the
// money for all the debts each month (cents); less than the sum of the
// minimums is paid as the minimums (the caller refuses it).
Payoff payOff(const std::vector<Debt>& debts, long long monthly, PayoffOrder order, int limit = 600);

// The sum of the minimum payments.
long long minimumPayments(const std::vector<Debt>& debts);

}  // namespace core
