// The months ahead of an account: its balance today and the automatic
// transactions of the transaction disk (and, on request, the budget of the
// categories none of them covers), day by day, as a table and as a column
// chart, with the lowest balance and the days below a reserve.
#pragma once

#include <string>
#include <vector>

#include "common/session.h"
#include "core/budget_data.h"
#include "core/cash_forecast.h"
#include "formats/auto_transactions.h"

namespace modules::planner {

// Asks for the transaction disk, an account, the months and the reserve.
void monthsAhead(common::Session& s);

// The forecast of account `id` from `balance` today; `budget` adds the
// budget allowance; `overdue` counts occurrences due by today (left out);
// `recorded` are the account's records dated after today.
core::Forecast forecastOf(const std::vector<formats::AutoTransaction>& autos, const std::string& id,
                          long long balance, core::Day today, int months, long long reserve,
                          const core::BudgetData* budget, int* overdue = nullptr,
                          const std::vector<core::Flow>& recorded = {});

}  // namespace modules::planner
