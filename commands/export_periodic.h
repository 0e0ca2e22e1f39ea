// The automatic transactions as periodic transactions of a journal
// ("~ every 20th day of month from 2026-06-20"), in the forms hledger's
// --forecast reads, so that its forecast lands on the days the planner's
// does. Where a schedule's days have no exact period form (a day of the
// month that February lacks, in a quarterly or yearly schedule), those
// occurrences are written one by one through 25 months after `today`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/auto_transactions.h"

namespace commands {

// The period expressions of one schedule, each one rule.
std::vector<std::string> periodExpressions(const formats::AutoSchedule& s, const formats::Day& today);

struct PeriodicNames {
  std::function<std::string(std::string_view id)> account;   // "Assets:Checking"
  std::function<std::string(std::string_view code)> split;   // "Expenses:Car:Fuel"
  std::function<std::string(std::string_view text)> text;    // a description made safe
};

std::string periodicTransactions(const std::vector<formats::AutoTransaction>& autos, const formats::Day& today,
                                 const PeriodicNames& names);

}  // namespace commands
