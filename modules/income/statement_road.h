// From the menu to the statement: the months, the comparison's months,
// then the statement on the screen or the printer.
#pragma once

#include "common/session.h"
#include "core/budget_data.h"
#include "formats/statement_template.h"

namespace modules::income {

enum class Comparison { None, OtherYear, OtherMonths };

// What the module keeps between its menu choices.
struct IncomeRun {
  formats::StatementTemplate layout;
  Comparison comparison = Comparison::None;
  core::BudgetData otherYear;  // the comparison's disk, for OtherYear
};

enum class Destination { Screen, Printer };

// Returns to the menu bar after Esc or once printed.
void statementRoad(common::Session& s, const IncomeRun& run, Destination where);

}  // namespace modules::income
