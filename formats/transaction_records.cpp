#include "formats/transaction_records.h"

#include <cctype>

namespace formats {

void setField(std::string& record, int from, int to, std::string_view text) {
  if (from < 1 || to < from) return;
  std::size_t width = std::size_t(to - from + 1);
  if (record.size() < std::size_t(to)) record.resize(std::size_t(to), ' ');
  std::string value(text.substr(0, width));
  value.resize(width, ' ');
  record.replace(std::size_t(from - 1), width, value);
}

std::optional<long> fieldNumber(std::string_view text) {
  std::size_t a = 0;
  while (a < text.size() && text[a] == ' ') ++a;
  std::size_t b = text.size();
  while (b > a && text[b - 1] == ' ') --b;
  std::string_view t = text.substr(a, b - a);
  bool negative = false;
  if (!t.empty() && t[0] == '-') {
    negative = true;
    t.remove_prefix(1);
  }
  if (t.empty() || t.size() > 15) return std::nullopt;
  long value = 0;
  for (char c : t) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::string encodeCount(std::int16_t first, std::int16_t second, std::int16_t third) {
  std::string out;
  for (std::int16_t v : {first, second, third}) {
    auto u = std::uint16_t(v);
    out += char(u & 0xFF);
    out += char(u >> 8);
  }
  return out;
}

std::optional<std::int16_t> decodeCount(std::string_view record) {
  if (record.size() < 2) return std::nullopt;
  auto lo = std::uint16_t(static_cast<unsigned char>(record[0]));
  auto hi = std::uint16_t(static_cast<unsigned char>(record[1]));
  return std::int16_t(std::uint16_t(lo | (hi << 8)));
}

}  // namespace formats
