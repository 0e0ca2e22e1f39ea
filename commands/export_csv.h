// The budget data disk as CSV for spreadsheets (RFC 4180: CR LF line ends,
// a field quoted where it holds a comma, a quote or a line end).
#pragma once

#include <string>
#include <string_view>

#include "core/shared_state.h"

namespace commands {

// One field of a CSV record, quoted where it must be.
std::string csvField(std::string_view text);

// A header row, then one row per category, subcategory and month:
// Year,Month,Code,Category,Subcategory,Budget,Actual,Difference. Titles are
// UTF-8; amounts in dollars with two decimals. The difference is what the
// suite's tables show: budget minus actual, for income actual minus budget.
// A subcategory with no title and no amount in any month is not in use and
// has no rows.
std::string budgetCsv(const core::BudgetData& data);

}  // namespace commands
