/*
 * Turns amounts, month numbers and titles into the text that tables and charts print. Amounts are
 * rounded to whole dollars by wholeDollars and then right-aligned by formatAmount, while fitted
 * and padRight give text its field width.
 */
#include "modules/reports/figures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace reports {

double wholeDollars(double value) { return std::floor(value + 0.5); }

std::string formatAmount(double value, int width) {
  double whole = wholeDollars(value);
  std::string digits;
  // Checked before the cast, because converting a value that long long cannot hold is undefined.
  // One asterisk more than `width` makes the length test below fail the figure.
  if (!std::isfinite(whole) || std::fabs(whole) >= 1e15) {
    digits = std::string(std::size_t(width) + 1, '*');
  } else {
    long long n = static_cast<long long>(whole);
    // The sign place counts towards the width: 1234 becomes 5 characters, so at width 4 it shows
    // as asterisks.
    digits = (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n);
  }
  if (int(digits.size()) > width) return std::string(std::size_t(width), '*');
  return std::string(std::size_t(width) - digits.size(), ' ') + digits;
}

std::string padRight(const std::string& text, int width) {
  std::string out = text;
  if (int(out.size()) < width) out.resize(std::size_t(width), ' ');
  return out;
}

std::string fitted(const std::string& text, int width) {
  return padRight(text.substr(0, std::size_t(width)), width);
}

int floorToInt(double value) {
  // Clamping would let a NaN through to the int conversion, which is undefined for it.
  if (std::isnan(value)) return 0;
  return int(std::clamp(std::floor(value), -1e9, 1e9));
}

const std::string& monthName(int month) {
  static const std::array<std::string, 12> names = {
      " January ", " February ", " March ",     " April ",   " May ",      " June ",
      " July ",    " August ",   " September ", " October ", " November ", " December "};
  // A month out of range reads as January, which keeps the index inside the array.
  if (month < 1 || month > 12) month = 1;
  return names[std::size_t(month - 1)];
}

std::string rangeText(int startMonth, int endMonth) {
  if (startMonth == endMonth) return monthName(startMonth);
  return monthName(startMonth) + "Through" + monthName(endMonth);
}

}  // namespace reports

namespace reports {

std::string titleText(const std::string& title) { return trimmedRight(title).substr(0, 20); }

}  // namespace reports
