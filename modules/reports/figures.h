// The number forms of the tables and charts, written once for every screen
// and printout of the budget modules.
#pragma once

#include <string>

#include "core/text.h"

namespace reports {

// The displayed whole number: the integer part of value + 0.5 (so 2.5 shows
// 3 and -2.5 shows -2; a negative value between two whole numbers rounds
// towards minus infinity after the 0.5 is added), a blank before a number
// of 0 or more, a minus sign before a negative one, right-aligned in
// `width`. A figure that needs more than `width` characters is shown as
// `width` asterisks, so no column ever grows.
std::string formatAmount(double value, int width);
// The whole number formatAmount shows for `value` (the whole-dollar rule).
double wholeDollars(double value);
// `text` followed by blanks up to `width` (never cut).
std::string padRight(const std::string& text, int width);
// " January " to " December "; month 1 to 12.
const std::string& monthName(int month);
// " March ", or " January Through March ".
std::string rangeText(int startMonth, int endMonth);
// `text` cut or padded with blanks to exactly `width` characters, for the
// fixed fields of lists, highlights and chart rows.
std::string fitted(const std::string& text, int width);
// floor(value) as an int, held inside +-1e9 (and 0 for a value that is not
// a number), so that screen rows and bar lengths computed from stored
// amounts can always be used as ints.
int floorToInt(double value);
// A category or subcategory title inside running text: trailing blanks
// removed and at most 20 characters, the longest title the editor stores,
// so that a longer one from a damaged file cannot run into the next field.
std::string titleText(const std::string& title);
// Blanks cut at both ends, or at the end.
using core::trimmed;
using core::trimmedRight;

}  // namespace reports
