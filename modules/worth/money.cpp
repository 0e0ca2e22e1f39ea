/*
 * Turns cents into screen text and typed text into cents, leaving formatting and parsing to core
 * and adding widths, blank zeros and date slashes.
 */
#include "modules/worth/money.h"

#include <algorithm>

#include "core/money.h"
#include "core/text.h"

namespace modules::worth {

std::string moneyText(long cents, int width) { return core::rightAligned(core::screenMoney(cents), std::size_t(std::max(width, 0))); }

// At width 6, "-1,234.56" comes back from moneyText with nine characters and becomes six
// asterisks.
std::string moneyColumn(long cents, int width) {
  const std::string t = moneyText(cents, width);
  return int(t.size()) > width ? std::string(std::size_t(std::max(width, 0)), '*') : t;
}

std::string moneyField(long cents, bool blankZero) {
  return cents == 0 && blankZero ? std::string() : core::plainMoney(cents);
}

std::optional<long> readMoney(std::string_view text) { return core::parseMoney(text); }

// Text of another length passes unchanged.
std::string dateText(std::string_view d) {
  if (d.size() != 6) return std::string(d);
  return std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" + std::string(d.substr(4, 2));
}

}  // namespace modules::worth
