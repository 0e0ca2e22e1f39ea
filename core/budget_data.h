// The budget data set of one year: titles, budget and actual amounts, as
// the budget modules share it and the budget data disk stores it.
#pragma once

#include <array>
#include <string>

namespace core {

constexpr int kCategories = 14;
constexpr int kTitleSlots = 11;  // slot 1 the category, 2 to 11 its subcategories
constexpr int kMonths = 12;
constexpr int kSubcategories = 10;
constexpr int kAmounts = kCategories * kMonths * kSubcategories;  // 1680

// Titles, budget and actual amounts of one year. Indexes are 1-based, as the
// users and the files count them.
struct BudgetData {
  std::array<std::string, kCategories * kTitleSlots> titleSlots{};
  std::array<float, kAmounts> budgetAmounts{};
  std::array<float, kAmounts> actualAmounts{};
  std::string year;

  // Position of (category, month, subcategory) in the files' line order.
  static constexpr int amountIndex(int category, int month, int subcategory) {
    return (category - 1) * 120 + (month - 1) * 10 + (subcategory - 1);
  }
  static constexpr int titleIndex(int category, int slot) {
    return (category - 1) * kTitleSlots + (slot - 1);
  }
  std::string& title(int category, int slot) {
    return titleSlots[titleIndex(category, slot)];
  }
  const std::string& title(int category, int slot) const {
    return titleSlots[titleIndex(category, slot)];
  }
  float& budget(int category, int month, int subcategory) {
    return budgetAmounts[amountIndex(category, month, subcategory)];
  }
  float budget(int category, int month, int subcategory) const {
    return budgetAmounts[amountIndex(category, month, subcategory)];
  }
  float& actual(int category, int month, int subcategory) {
    return actualAmounts[amountIndex(category, month, subcategory)];
  }
  float actual(int category, int month, int subcategory) const {
    return actualAmounts[amountIndex(category, month, subcategory)];
  }
  bool operator==(const BudgetData&) const = default;
};

}  // namespace core
