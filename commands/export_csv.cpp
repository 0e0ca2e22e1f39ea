/*
 * Builds the budget disk's amounts into one CSV string in memory. budgetCsv walks category,
 * subcategory and month in that order, passes over the subcategories inUse rejects, and joins each
 * row from text that csvField has already quoted. Titles are turned from code page 437 into UTF-8
 * before quoting. The amounts are floats, so below 1e13 dollars they are taken to whole cents
 * before they are subtracted or printed.
 */
#include "commands/export_csv.h"

#include <cmath>
#include <cstdio>

#include "core/money.h"
#include "core/text.h"
#include "platform/cp437.h"

namespace commands {

namespace {

using core::trimmed;

// Dollars with two decimals, from whole cents where they fit exactly.
std::string dollars(double value) {
  // 1e13 dollars are 1e15 cents, below 2^53, so a double still holds the count exactly. Larger
  // values and NaN fail the test and go to snprintf.
  if (std::fabs(value) < 1e13) return core::plainMoney(core::Cents(core::centsOfDollars(value)));
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

long long cents(float value) { return core::centsOfDollars(double(value)); }

bool inUse(const core::BudgetData& d, int category, int sub) {
  // Title 1 is the category's own, so subcategory 3 has title 4.
  if (!trimmed(d.title(category, sub + 1)).empty()) return true;
  for (int m = 1; m <= core::kMonths; ++m)
    if (d.budget(category, m, sub) != 0.0f || d.actual(category, m, sub) != 0.0f) return true;
  return false;
}

}  // namespace

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    // A quote inside is doubled: 5" pipe becomes "5"" pipe".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string budgetCsv(const core::BudgetData& d) {
  std::string out = "Year,Month,Code,Category,Subcategory,Budget,Actual,Difference\r\n";
  const std::string year = csvField(platform::cp437::toUtf8(trimmed(d.year)));
  for (int c = 1; c <= core::kCategories; ++c) {
    const std::string category = csvField(platform::cp437::toUtf8(trimmed(d.title(c, 1))));
    for (int s = 1; s <= core::kSubcategories; ++s) {
      if (!inUse(d, c, s)) continue;
      const std::string sub = csvField(platform::cp437::toUtf8(trimmed(d.title(c, s + 1))));
      char code[8];
      std::snprintf(code, sizeof code, "%02d%02d", c, s);
      for (int m = 1; m <= core::kMonths; ++m) {
        // Income turns the sign: budget 1000 and actual 1200 give 200.00 in category 1, -200.00 in
        // the others.
        const float b = d.budget(c, m, s), a = d.actual(c, m, s);
        // Exact in cents where the amounts allow it.
        const double difference =
            std::fabs(b) < 1e13f && std::fabs(a) < 1e13f
                ? double(c == 1 ? cents(a) - cents(b) : cents(b) - cents(a)) / 100
                : (c == 1 ? double(a) - double(b) : double(b) - double(a));
        out += year + "," + std::to_string(m) + "," + code + "," + category + "," + sub + "," +
               dollars(b) + "," + dollars(a) + "," + dollars(difference) + "\r\n";
      }
    }
  }
  return out;
}

}  // namespace commands
