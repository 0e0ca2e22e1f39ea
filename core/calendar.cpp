/*
 * Answers date questions by handing the numbers to std::chrono, and puts slashes into
 * six-character dates by position alone.
 */
#include "core/calendar.h"

#include <chrono>

namespace core {

namespace ch = std::chrono;

bool validDate(int year, int month, int day) {
  // The ranges are tested before the conversion because chrono's month and day are only sure to
  // hold values up to 255.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  return ch::year_month_day{ch::year{year}, ch::month{unsigned(month)}, ch::day{unsigned(day)}}.ok();
}

bool leapYear(int year) { return ch::year{year}.is_leap(); }

int daysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const ch::year_month_day_last last{ch::year{year}, ch::month_day_last{ch::month{unsigned(month)}}};
  return int(unsigned(last.day()));
}

std::string slashedDate(std::string_view d) {
  if (d.size() != 6) return std::string(d);
  return std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" + std::string(d.substr(4, 2));
}

}  // namespace core
