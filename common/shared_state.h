// The block of values that passes unchanged from one module to the next,
// with the budget data set that the budget modules share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace common {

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

struct CalcKey {
  std::string label;
  std::int16_t rowOffset = 0;
  std::int16_t columnOffset = 0;
  bool operator==(const CalcKey&) const = default;
};

constexpr int kErrorTableSize = 17;

struct SharedState {
  std::int16_t lastMenu = 0;
  std::int16_t lastItem = 0;
  std::int16_t noColorMonitor = 0;
  std::string programDrive = "A";
  std::string dataDrive = "B";
  std::string todayDate = "01-01-2000";
  std::string printerDevice = "lpt1:";
  std::array<CalcKey, 23> calcKeypad{};  // key numbers 1 to 23 at 0 to 22
  std::string calcResult;
  std::string calcMemory;
  std::int16_t calcMemoryDigits = 0;    // calcMemoryState: the digit count
  std::int16_t calcMemoryHasPoint = 0;  // and hasPoint stored with the memory
  std::int16_t budgetLoaded = 0;
  std::array<std::int16_t, kErrorTableSize> errorCodes{};
  std::array<std::string, kErrorTableSize> errorMessages{};
  std::string errorHint;
  BudgetData budget;

  char programLetter() const { return programDrive.empty() ? 'A' : programDrive[0]; }
  char dataLetter() const { return dataDrive.empty() ? 'A' : dataDrive[0]; }
  const CalcKey& key(int number) const { return calcKeypad[number - 1]; }
  bool operator==(const SharedState&) const = default;
};

// The values the start step puts in before the first module runs: the
// error table, the error hint and the calculator keypad.
void fillSuiteTables(SharedState& state);

}  // namespace common
