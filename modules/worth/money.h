// Amounts in cents as the module's screens show and read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace modules::worth {

// "-1,234.56", right-aligned in `width` (never cut: a wider text is kept).
std::string moneyText(long cents, int width);
// The same in a column of exactly `width`: asterisks where it would not
// fit, so no column grows into the next.
std::string moneyColumn(long cents, int width);
// "1234.56" as a field starts: blanks for zero when `blankZero`.
std::string moneyField(long cents, bool blankZero = false);
// What the user typed: digits with at most one point and two decimals,
// thousands commas and blanks ignored, an optional minus. Blank reads as 0.
std::optional<long> readMoney(std::string_view text);

// MMDDYY as "MM/DD/YY".
std::string dateText(std::string_view mmddyy);

}  // namespace modules::worth
