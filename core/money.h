// Money in whole cents, and the forms it takes: the records' fields, the
// screens' "1,234.56", the plain "1234.56" of fields and exports, and the
// journal's "$1234.56".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Whole cents; below zero money out (or a balance below zero).
using Cents = long;

// A record's 7-character amount: at least 3 digits, right-aligned
// ("    005", "  12345"); clamped to 0 to 9,999,999 (99,999.99).
std::string recordAmount(Cents cents);

// "-1,234.56": thousands commas, two decimals, a minus below zero.
std::string screenMoney(Cents cents);
// screenMoney right-aligned in `width` (never cut: a wider text is kept).
std::string screenMoney(Cents cents, int width);
// The same in a column of exactly `width`: asterisks where it would not
// fit, so no column grows into the next.
std::string screenMoneyColumn(Cents cents, int width);
// "-1234.56": the same without the commas.
std::string plainMoney(Cents cents);
// plainMoney as an entry field starts: blank for zero when `blankZero`.
std::string fieldMoney(Cents cents, bool blankZero = false);
// "$-1234.56": the journal's commodity before the sign.
std::string journalMoney(Cents cents);

// What a user typed: digits with at most one point and two decimals,
// thousands commas and blanks ignored, an optional leading minus. Blank
// reads as 0; anything else nothing.
std::optional<Cents> parseMoney(std::string_view text);

// The nearest whole cents of a float amount of the budget files; 0 for
// values no cents count holds.
long long centsOfDollars(double dollars);

}  // namespace core
