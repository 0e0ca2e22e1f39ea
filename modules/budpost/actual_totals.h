// The actual amounts of one run, kept in whole cents per cell: thousands of
// cent additions in single precision drift, so the figures become single
// precision only once, when they are saved.
#pragma once

#include <array>
#include <cstdint>

#include "core/shared_state.h"

namespace modules::budpost {

class ActualTotals {
 public:
  // A category's month total may not pass 500000 either way.
  static constexpr std::int64_t kMonthLimitCents = 50'000'000;

  // Adds `amount` cents to the cell unless the category's month total would then
  // pass the limit; false (and nothing changed) in that case.
  bool add(int category, int month, int subcategory, std::int64_t amount) {
    std::int64_t& monthTotal = monthTotals_[std::size_t((category - 1) * core::kMonths + month - 1)];
    const std::int64_t after = monthTotal + amount;
    if (after > kMonthLimitCents || after < -kMonthLimitCents) return false;
    monthTotal = after;
    cents_[std::size_t(core::BudgetData::amountIndex(category, month, subcategory))] += amount;
    return true;
  }
  std::int64_t cents(int category, int month, int subcategory) const {
    return cents_[std::size_t(core::BudgetData::amountIndex(category, month, subcategory))];
  }
  // Records of the chosen year and accounts, counted or not.
  void countRecord() { ++records_; }
  int records() const { return records_; }
  // The nearest single-precision value of every cell, in dollars.
  std::array<float, core::kAmounts> amounts() const;

 private:
  std::array<std::int64_t, core::kAmounts> cents_{};
  // Each category's month total over its subcategories, as cents_ holds it.
  std::array<std::int64_t, core::kCategories * core::kMonths> monthTotals_{};
  int records_ = 0;
};

}  // namespace modules::budpost
