/*
 * Simulates the repayment of several debts month by month. Each round adds interest, pays the
 * minimums in the order given, then spends what is left down the order from payoffOrder. The
 * working balances are a separate list with the same indexes as the debts, so the caller's figures
 * stay as they were.
 */
#include "core/debt_payoff.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace core {

std::vector<int> payoffOrder(const std::vector<Debt>& debts, PayoffOrder order) {
  std::vector<int> idx(debts.size());
  std::iota(idx.begin(), idx.end(), 0);
  std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
    const Debt& x = debts[std::size_t(a)];
    const Debt& y = debts[std::size_t(b)];
    return order == PayoffOrder::Avalanche ? x.yearlyRate > y.yearlyRate : x.balance < y.balance;
  });
  return idx;
}

long long minimumPayments(const std::vector<Debt>& debts) {
  long long sum = 0;
  for (const Debt& d : debts) sum += d.minimum;
  return sum;
}

Payoff payOff(const std::vector<Debt>& debts, long long monthly, PayoffOrder order, int limit) {
  Payoff p;
  p.order = payoffOrder(debts, order);
  p.debts.resize(debts.size());
  std::vector<long long> balance;
  // A negative balance counts as zero, so it takes no payment.
  for (const Debt& d : debts) balance.push_back(std::max(0LL, d.balance));
  auto left = [&] { return std::any_of(balance.begin(), balance.end(), [](long long b) { return b > 0; }); };
  for (std::size_t k = 0; k < debts.size(); ++k)
    if (balance[k] == 0) p.debts[k].payoffMonth = 0;
  int month = 0;
  // The limit ends the loop when interest keeps pace with the payments.
  while (left() && month < limit) {
    ++month;
    long long money = monthly;
    for (std::size_t k = 0; k < debts.size(); ++k) {
      if (balance[k] == 0) continue;
      // Dividing by 1200 turns a yearly percentage into a monthly fraction: 100000 cents at 12
      // percent gives 1000 cents.
      const long long interest = std::llround(double(balance[k]) * debts[k].yearlyRate / 1200.0);
      balance[k] += interest;
      p.debts[k].interest += interest;
      p.interest += interest;
    }
    // The minimums first, then the rest down the order; a debt paid off
    // hands what it no longer needs to the next one.
    for (std::size_t k = 0; k < debts.size(); ++k) {
      // With 3000 cents owed and a minimum of 5000, only 3000 is paid and the other 2000 stays in
      // money for the order below.
      const long long pay = std::min({balance[k], debts[k].minimum, std::max(money, 0LL)});
      balance[k] -= pay;
      money -= pay;
    }
    for (int k : p.order) {
      if (money <= 0) break;
      const long long pay = std::min(balance[std::size_t(k)], money);
      balance[std::size_t(k)] -= pay;
      money -= pay;
    }
    // The month is recorded once, and debts that started at zero keep 0.
    for (std::size_t k = 0; k < debts.size(); ++k)
      if (balance[k] == 0 && p.debts[k].payoffMonth == 0 && debts[k].balance > 0) p.debts[k].payoffMonth = month;
  }
  p.paidOff = !left();
  p.months = month;
  return p;
}

}  // namespace core
