/*
 * Adds up budget or actual amounts over a block whose bounds are all inclusive; a first bound
 * above its last gives 0.
 */
#include "modules/reports/amount_sums.h"

namespace reports {

double amountSum(const core::BudgetData& data, AmountKind kind, const AmountBlock& b) {
  double sum = 0;
  for (int c = b.firstCategory; c <= b.lastCategory; ++c)
    for (int m = b.firstMonth; m <= b.lastMonth; ++m)
      for (int sub = b.firstSubcategory; sub <= b.lastSubcategory; ++sub)
        sum += kind == AmountKind::Budget ? data.budget(c, m, sub) : data.actual(c, m, sub);
  return sum;
}

}  // namespace reports
