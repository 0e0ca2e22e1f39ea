#include "modules/budpost/actual_totals.h"

namespace modules::budpost {

bool ActualTotals::add(int category, int month, int subcategory, std::int64_t amount) {
  std::int64_t monthTotal = 0;
  for (int sub = 1; sub <= core::kSubcategories; ++sub) monthTotal += cents(category, month, sub);
  std::int64_t after = monthTotal + amount;
  if (after > kMonthLimitCents || after < -kMonthLimitCents) return false;
  cents_[std::size_t(core::BudgetData::amountIndex(category, month, subcategory))] += amount;
  return true;
}

std::array<float, core::kAmounts> ActualTotals::amounts() const {
  std::array<float, core::kAmounts> out{};
  // The double quotient is within half a unit of its last place of the
  // exact value, far closer than a float step, so the float is the nearest.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = float(double(cents_[i]) / 100.0);
  return out;
}

}  // namespace modules::budpost
