/*
 * Formats cent amounts as text for records, screens, fields and the journal, and parses typed text
 * back into cents. The formatters other than recordAmount build on unsignedText, which gives the
 * bare digits, and add the sign, commas, padding or dollar sign themselves.
 */
#include "core/money.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"

namespace core {

namespace {

// The digits of |cents| as "1234.56".
std::string unsignedText(Cents cents) {
  // Negating in unsigned arithmetic gives the right magnitude even for the lowest long, whose
  // negation would overflow.
  const unsigned long v = cents < 0 ? 0UL - static_cast<unsigned long>(cents) : static_cast<unsigned long>(cents);
  std::string c = std::to_string(v % 100);
  if (c.size() < 2) c.insert(0, "0");
  return std::to_string(v / 100) + "." + c;
}

}  // namespace

std::string recordAmount(Cents cents) {
  // The upper clamp limits the text to 7 digits, which keeps the padding count 7 - size from
  // dropping below zero.
  std::string t = std::to_string(std::clamp(cents, 0L, 9'999'999L));
  if (t.size() < 3) t.insert(0, 3 - t.size(), '0');
  t.insert(0, 7 - t.size(), ' ');
  return t;
}

std::string screenMoney(Cents cents) {
  std::string text = unsignedText(cents);
  // Works leftward from the point so that earlier insertions don't shift later positions:
  // 1234567.89 gets commas at 4 and then at 1.
  for (int at = int(text.find('.')) - 3; at > 0; at -= 3) text.insert(std::size_t(at), ",");
  return (cents < 0 ? "-" : "") + text;
}

std::string screenMoney(Cents cents, int width) {
  return rightAligned(screenMoney(cents), std::size_t(std::max(width, 0)));
}

std::string screenMoneyColumn(Cents cents, int width) {
  const std::string t = screenMoney(cents, width);
  return int(t.size()) > width ? std::string(std::size_t(std::max(width, 0)), '*') : t;
}

std::string fieldMoney(Cents cents, bool blankZero) { return cents == 0 && blankZero ? std::string() : plainMoney(cents); }

std::string plainMoney(Cents cents) { return (cents < 0 ? "-" : "") + unsignedText(cents); }

std::string journalMoney(Cents cents) { return "$" + plainMoney(cents); }

std::optional<Cents> parseMoney(std::string_view text) {
  bool negative = false, point = false, digits = false;
  Cents whole = 0, fraction = 0;
  int decimals = 0;
  for (char ch : text) {
    if (ch == ' ' || ch == ',') continue;
    if (ch == '-' && !digits && !point && !negative) {
      negative = true;
    } else if (ch == '.' && !point) {
      point = true;
    } else if (ch >= '0' && ch <= '9') {
      digits = true;
      if (point) {
        if (++decimals > 2) return std::nullopt;
        fraction = fraction * 10 + (ch - '0');
      } else {
        // Tested before the multiplication, so whole stays below about 1e12 and the later step to
        // cents fits a 64-bit long.
        if (whole > 100'000'000'000L) return std::nullopt;
        whole = whole * 10 + (ch - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return (negative || point) ? std::nullopt : std::optional<Cents>(0);
  // A single decimal means tenths: "1.5" leaves 5 here, which becomes 50 cents.
  if (decimals == 1) fraction *= 10;
  const Cents cents = whole * 100 + fraction;
  return negative ? -cents : cents;
}

long long centsOfDollars(double dollars) {
  // NaN fails the comparison too and gives 0, so llround gets only values it can represent.
  return std::fabs(dollars) < 1e13 ? std::llround(dollars * 100) : 0;
}

}  // namespace core
