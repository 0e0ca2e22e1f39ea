// Sums of budget or actual amounts over a block of categories, months and
// subcategories, accumulated in double precision as every report does.
#pragma once

#include "core/shared_state.h"

namespace reports {

enum class AmountKind { Budget, Actual };

struct AmountBlock {
  int firstCategory = 1, lastCategory = core::kCategories;
  int firstMonth = 1, lastMonth = core::kMonths;
  int firstSubcategory = 1, lastSubcategory = core::kSubcategories;
};

double amountSum(const core::BudgetData& data, AmountKind kind, const AmountBlock& block);

}  // namespace reports
