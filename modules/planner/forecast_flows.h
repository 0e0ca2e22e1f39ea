// What comes into and goes out of an account in the months ahead: the
// occurrences of its automatic transactions and, on request, the budget's
// monthly amounts of the categories no automatic transaction covers,
// spread over the days of each month.
#pragma once

#include <string>
#include <vector>

#include "core/budget_data.h"
#include "core/cash_forecast.h"
#include "formats/auto_transactions.h"
#include "formats/transaction_book.h"

namespace modules::planner {

core::Day coreDay(const formats::Day& d);
formats::Day formatsDay(const core::Day& d);

struct AutoFlows {
  std::vector<core::Flow> flows;
  int overdue = 0;  // occurrences due on or before today, not posted yet (left out)
};

// The occurrences after `today` through `last` of the automatic
// transactions of account `id` ("  " cash): a deposit brings its amount
// in, any other takes it out.
AutoFlows automaticFlows(const std::vector<formats::AutoTransaction>& autos, const std::string& id,
                         core::Day today, core::Day last);

// The account's (or cash's, "  ") balance after its records dated today or
// before, and its records dated later (a cheque written ahead, automatic
// transactions posted ahead) as flows on their own days, so that the
// months ahead count them once and when they fall.
struct RecordedFlows {
  long long balanceToday = 0;
  std::vector<core::Flow> later;
};
RecordedFlows recordedFlows(const formats::TransactionBook& book, const std::string& id, core::Day today);

// The categories (1 to 14) some split of the account's automatic
// transactions names.
std::vector<bool> coveredCategories(const std::vector<formats::AutoTransaction>& autos, const std::string& id);

// Each uncovered category's budget for the month, income in and expenses
// out, day k of an n-day month taking round(B k / n) - round(B (k-1) / n)
// cents, so that a whole month adds up to its budget; the days after
// `today` through `last`.
std::vector<core::Flow> budgetFlows(const core::BudgetData& budget, const std::vector<bool>& covered,
                                    core::Day today, core::Day last);

}  // namespace modules::planner
