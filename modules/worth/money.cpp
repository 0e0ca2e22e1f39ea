#include "modules/worth/money.h"

#include <cctype>

namespace modules::worth {

std::string moneyText(long cents, int width) {
  bool negative = cents < 0;
  unsigned long v = negative ? 0UL - static_cast<unsigned long>(cents) : static_cast<unsigned long>(cents);
  std::string whole = std::to_string(v / 100);
  for (int i = int(whole.size()) - 3; i > 0; i -= 3) whole.insert(std::size_t(i), ",");
  std::string c = std::to_string(v % 100);
  if (c.size() < 2) c.insert(0, "0");
  std::string text = (negative ? "-" : "") + whole + "." + c;
  if (int(text.size()) < width) text.insert(0, std::size_t(width) - text.size(), ' ');
  return text;
}

std::string moneyField(long cents, bool blankZero) {
  if (cents == 0 && blankZero) return "";
  std::string text = moneyText(cents, 0);
  std::string out;
  for (char ch : text)
    if (ch != ',') out += ch;
  return out;
}

std::optional<long> readMoney(std::string_view text) {
  bool negative = false, point = false, digits = false;
  long whole = 0;
  int decimals = 0;
  long fraction = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == ' ' || ch == ',') continue;
    if (ch == '-' && !digits && !point && !negative) {
      negative = true;
    } else if (ch == '.' && !point) {
      point = true;
    } else if (std::isdigit(static_cast<unsigned char>(ch))) {
      digits = true;
      if (point) {
        if (++decimals > 2) return std::nullopt;
        fraction = fraction * 10 + (ch - '0');
      } else {
        if (whole > 100'000'000'000L) return std::nullopt;
        whole = whole * 10 + (ch - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return (negative || point) ? std::nullopt : std::optional<long>(0);
  if (decimals == 1) fraction *= 10;
  long cents = whole * 100 + fraction;
  return negative ? -cents : cents;
}

std::string dateText(std::string_view d) {
  if (d.size() != 6) return std::string(d);
  return std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" + std::string(d.substr(4, 2));
}

}  // namespace modules::worth
