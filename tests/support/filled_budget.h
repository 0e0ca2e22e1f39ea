// A data set with every title and every amount filled in, no two amounts
// alike: the most the report screens and printouts ever draw.
#pragma once

#include <string>

#include "core/budget_data.h"

namespace testing_support {

inline void fillBudget(core::BudgetData& d) {
  for (int c = 1; c <= core::kCategories; ++c) {
    d.title(c, 1) = "Category " + std::to_string(c);
    for (int sub = 1; sub <= core::kSubcategories; ++sub) {
      d.title(c, sub + 1) = "Subcategory " + std::to_string(sub);
      for (int m = 1; m <= core::kMonths; ++m) {
        d.budget(c, m, sub) = float(c * 100 + m * 10 + sub) + 0.25f;
        d.actual(c, m, sub) = float(c * 90 + m * 11 + sub) - 0.75f;
      }
    }
  }
}

}  // namespace testing_support
