// Sums of budget or actual amounts over a block of categories, months and
// subcategories, accumulated in double precision as every report does.
#pragma once

#include "common/shared_state.h"

namespace reports {

enum class AmountKind { Budget, Actual };

struct AmountBlock {
  int firstCategory = 1, lastCategory = common::kCategories;
  int firstMonth = 1, lastMonth = common::kMonths;
  int firstSubcategory = 1, lastSubcategory = common::kSubcategories;
};

double amountSum(const common::BudgetData& data, AmountKind kind, const AmountBlock& block);

}  // namespace reports
