// Dates as the records and statements hold them: the calendar's rules come
// from std::chrono; the one rule for two-digit years is core/years.h.
#pragma once

#include <string>
#include <string_view>

#include "core/years.h"

namespace core {

// A day of the Gregorian calendar (year 1 to 9999).
bool validDate(int year, int month, int day);
bool leapYear(int year);
// Days of the month (28 to 31); 0 for a month outside 1 to 12.
int daysInMonth(int year, int month);

// A record's MMDDYY as "MM/DD/YY"; any other text as it is.
std::string slashedDate(std::string_view mmddyy);

}  // namespace core
