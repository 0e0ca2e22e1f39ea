/*
 * Turns automatic transactions, recorded transactions and the budget into dated flows for the cash
 * forecast. Money in is positive and money out negative. Today is the dividing line: what falls on
 * or before it belongs to the starting balance or is counted as overdue, and only later days yield
 * flows.
 */
#include "modules/planner/forecast_flows.h"

#include <cmath>
#include <optional>

#include "core/text.h"

namespace modules::planner {

core::Day coreDay(const formats::Day& d) { return {d.year, d.month, d.day}; }
formats::Day formatsDay(const core::Day& d) { return {d.year, d.month, d.day}; }

AutoFlows automaticFlows(const std::vector<formats::AutoTransaction>& autos, const std::string& id,
                         core::Day today, core::Day last) {
  AutoFlows out;
  for (const formats::AutoTransaction& a : autos) {
    if (a.accountId != id) continue;
    for (const formats::Day& d : formats::occurrencesThrough(a.schedule, formatsDay(last))) {
      const core::Day day = coreDay(d);
      if (day <= today) {
        ++out.overdue;
        continue;
      }
      out.flows.push_back({day, a.deposit() ? a.amount : -a.amount, a.description});
    }
  }
  return out;
}

RecordedFlows recordedFlows(const formats::TransactionBook& book, const std::string& id, core::Day today) {
  RecordedFlows out;
  const int slot = book.slotOf(id);
  // Cash has no opening balance to ask for and starts from zero.
  long long before = slot > 0 ? book.openingBalance(slot) : 0;
  out.balanceToday = before;
  for (const formats::RegisterLine& line : book.registerOf(id)) {
    const formats::TransactionRecord& r = book.records()[std::size_t(line.record)];
    const std::optional<formats::Day> d = formats::dayOf(r.date(), today.year);
    // A record whose date cannot be read counts as already in the balance. The running balance is
    // taken whole, so lines dated later need to come after these in the register.
    if (!d || coreDay(*d) <= today)
      out.balanceToday = line.balance;
    else
      out.later.push_back({coreDay(*d), line.balance - before, core::trimmed(std::string(r.description()))});
    before = line.balance;
  }
  return out;
}

std::vector<bool> coveredCategories(const std::vector<formats::AutoTransaction>& autos, const std::string& id) {
  // One element more than there are categories, so that a category number is its own index;
  // element 0 stays false.
  std::vector<bool> covered(core::kCategories + 1, false);
  for (const formats::AutoTransaction& a : autos) {
    if (a.accountId != id) continue;
    for (const formats::Split& sp : a.splits) {
      if (sp.cents == 0 || sp.code.size() != 4) continue;
      // The first two digits of a code are its category: 0312 gives 3. A transfer code such as
      // 3900 gives 39, which the range test drops.
      const int c = (sp.code[0] - '0') * 10 + (sp.code[1] - '0');
      if (c >= 1 && c <= core::kCategories) covered[std::size_t(c)] = true;
    }
  }
  return covered;
}

std::vector<core::Flow> budgetFlows(const core::BudgetData& budget, const std::vector<bool>& covered,
                                    core::Day today, core::Day last) {
  std::vector<core::Flow> out;
  for (core::Day d = core::nextDay(today); d <= last; d = core::nextDay(d)) {
    const int n = core::daysInMonth(d.year, d.month);
    for (int c = 1; c <= core::kCategories; ++c) {
      if (std::size_t(c) < covered.size() && covered[std::size_t(c)]) continue;
      double month = 0;
      for (int s = 1; s <= core::kSubcategories; ++s) month += budget.budget(c, d.month, s);
      // Keeps damaged or absurd figures out; llround has no defined result for a value too large
      // for its type.
      if (!std::isfinite(month) || std::fabs(month) > 1e9) continue;
      const long long cents = std::llround(month * 100);
      if (cents == 0) continue;
      // Rounding the running total rather than each day loses no cents: 100.00 over 30 days gives
      // 333, 334, 333 and so on, adding up to 10000. When the forecast starts mid-month, only the
      // remaining days' shares are taken.
      const long long share = std::llround(double(cents) * d.day / n) - std::llround(double(cents) * (d.day - 1) / n);
      if (share == 0) continue;
      // Category 1 is the income; the others are expenses.
      out.push_back({d, c == 1 ? share : -share, "BUDGET " + std::to_string(c)});
    }
  }
  return out;
}

}  // namespace modules::planner
