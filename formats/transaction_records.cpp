/*
 * Converts between the records' fixed byte positions and the values they hold. The two record
 * builders start from a blank record or a copy of an old one and place each piece through
 * setField, so bytes they do not name keep their value. Both balance functions yield 9 characters,
 * the width of bytes 52-60.
 */
#include "formats/transaction_records.h"

#include "core/basic_number.h"

namespace formats {

void setField(std::string& record, int from, int to, std::string_view text) {
  if (from < 1 || to < from) return;
  std::size_t width = std::size_t(to - from + 1);
  // A short record grows first, because replace() throws when its start lies past the end.
  if (record.size() < std::size_t(to)) record.resize(std::size_t(to), ' ');
  std::string value(text.substr(0, width));
  value.resize(width, ' ');
  record.replace(std::size_t(from - 1), width, value);
}

std::string encodeCount(std::int16_t first, std::int16_t second, std::int16_t third) {
  std::string out;
  for (std::int16_t v : {first, second, third}) {
    // Unsigned, so the shift brings in no sign bits: -2 becomes 0xFFFE, written FE FF.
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

namespace formats {

std::string balanceDigits(const AccountRecord& account, int slot) {
  int from = slot <= 5 ? 137 : 92;
  std::string digits(field(account.bytes, from, from + 6));
  // Skips the separator at from + 7: "0001000.00" gives "000100000".
  digits += field(account.bytes, from + 8, from + 9);
  digits.resize(9, ' ');
  return digits;
}

std::string balanceText(double cents) {
  // Written as a negated test so that NaN also gives kNoBalance.
  if (!(cents >= 1)) return kNoBalance;
  std::string text = core::basicNumberDouble(cents);
  // Without the padding, size() - 9 would wrap below zero for a short text such as "150".
  if (text.size() < 12) text.insert(0, 12 - text.size(), ' ');
  return text.substr(text.size() - 9);
}

std::string transferredBalanceRecord(std::string_view id, std::string_view monthDayYear,
                                     std::string_view balance) {
  std::string record(kTransactionRecordLength, ' ');
  setField(record, 1, 1, "R");
  setField(record, 2, 3, id);
  setField(record, 4, 8, "b");
  setField(record, 9, 14, monthDayYear);
  setField(record, 15, 44, kTransferredBalance);
  setField(record, 45, 51, kZeroAmount);
  setField(record, 52, 60, balance);
  for (int i = 0; i < kDistributionGroups; ++i) {
    // The groups start at 61, 72 and so on to 116, so the last ends at byte 126, short of the
    // flag.
    int p = 61 + i * 11;
    setField(record, p, p + 10, kEmptyGroup);
  }
  setField(record, 128, 128, "T");
  return record;
}

std::string markedTransferred(std::string_view record) {
  std::string marked(record);
  setField(marked, 15, 44, kTransferredMark);
  setField(marked, 128, 128, "A");
  return marked;
}

}  // namespace formats
