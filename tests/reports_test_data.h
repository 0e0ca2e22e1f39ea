// A small data set for the report modules' tests: titles for every category
// and subcategory, amounts set one cell at a time.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/test_machine.h"

namespace reports_test {

constexpr std::uint8_t kAlert = 0x4F;
constexpr std::uint8_t kReverse = 0x70;
constexpr std::uint8_t kNormal = 0x07;

inline std::string blanks(int n) { return std::string(std::size_t(n), ' '); }
inline std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
// A border row as the test machine reads it back.
inline std::string topBorder(int inner) { return "┌" + repeated("─", inner) + "┐"; }
inline std::string bottomBorder(int inner) { return "└" + repeated("─", inner) + "┘"; }

inline const char* const kCategoryTitles[14] = {
    "Income", "Housing", "Food",    "Transport", "Health",    "Clothing", "Leisure",
    "Gifts",  "Savings", "Insurance", "Taxes",   "Education", "Children", "Other"};

// Titles in place, the data set marked loaded, every amount 0.
inline void titledData(testing_support::TestMachine& t) {
  t.state.budgetLoaded = 1;
  for (int c = 1; c <= 14; ++c) {
    t.state.budget.title(c, 1) = kCategoryTitles[c - 1];
    for (int sub = 1; sub <= 10; ++sub)
      t.state.budget.title(c, sub + 1) = "Sub " + std::to_string(c) + "." + std::to_string(sub);
  }
}

inline void setAmounts(testing_support::TestMachine& t, int category, int month, int sub,
                       float budget, float actual) {
  t.state.budget.budget(category, month, sub) = budget;
  t.state.budget.actual(category, month, sub) = actual;
}

}  // namespace reports_test

namespace reports_test {

// `text` right-aligned in `width`.
inline std::string right(const std::string& text, int width) {
  return blanks(width - int(text.size())) + text;
}
inline std::string padded(const std::string& text, int width) {
  return text + blanks(width - int(text.size()));
}

// Columns 4 to 77 of a table row: the title, budget, % of budget, actual,
// % of actual, $ difference and last column, each given as shown.
inline std::string tableRow(const std::string& title, const std::string& budget,
                            const std::string& pctBudget, const std::string& actual,
                            const std::string& pctActual, const std::string& difference,
                            const std::string& last) {
  return padded(title, 20) + " " + right(budget, 8) + " " + right(pctBudget, 8) + " " +
         right(actual, 8) + " " + right(pctActual, 8) + right(difference, 9) + " " +
         right(last, 8);
}
// A total row: the amounts are nine wide, from columns 24 and 42.
inline std::string totalRow(const std::string& title, const std::string& budget,
                            const std::string& pctBudget, const std::string& actual,
                            const std::string& pctActual, const std::string& difference,
                            const std::string& last) {
  return padded(title, 20) + right(budget, 9) + " " + right(pctBudget, 8) + right(actual, 9) +
         " " + right(pctActual, 8) + right(difference, 9) + " " + right(last, 8);
}

}  // namespace reports_test

namespace reports_test {

// Row 25 from column 3, without the bar's trailing blanks.
inline std::string keyLine(const testing_support::TestMachine& t) {
  std::string s = t.text(25, 3, 78);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}
// Row 2 from column 3, likewise.
inline std::string promptLine(const testing_support::TestMachine& t) {
  std::string s = t.text(2, 3, 78);
  std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? "" : s.substr(0, end + 1);
}

}  // namespace reports_test
