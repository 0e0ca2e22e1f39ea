// The record files of the transaction data disk (their layouts:
// docs/file-formats.md). A record is kept as its bytes; the accessors name
// the fields by their 1-based byte positions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace formats {

constexpr int kAccountRecordLength = 146;      // GENERAL.INF, 15 records
constexpr int kAccountSlots = 15;
constexpr int kAutoRecordLength = 128;         // AUTOTR.DAT, 24 records
constexpr int kAutoRecords = 24;
constexpr int kTransactionRecordLength = 128;  // TRANSACT.DAT
constexpr int kCountRecordLength = 6;          // TRECORD.CNT, ARECORD.CNT
constexpr int kSearchRecordLength = 2;         // LSTSEARC.DAT, ALSSEARC.DAT
constexpr int kSearchRecords = 3000;
constexpr int kDistributionGroups = 6;

inline const std::string kTransferredMark = "* Transferred to a 2nd disk  *";

// Bytes `from` to `to` (1-based, inclusive) of a record.
inline std::string_view field(std::string_view record, int from, int to) {
  if (from < 1 || to < from || std::size_t(from) > record.size()) return {};
  std::size_t length = std::min<std::size_t>(std::size_t(to - from + 1), record.size() - std::size_t(from - 1));
  return record.substr(std::size_t(from - 1), length);
}
// Puts `text` into bytes `from` to `to`, padded with blanks or cut.
void setField(std::string& record, int from, int to, std::string_view text);

// The whole number that a field of digits holds: leading and trailing
// blanks allowed, an optional minus sign, at most 15 digits, nothing else.
// Nothing when the field holds anything else (a damaged record). Inline:
// the transfer reads twenty of these fields in every record.
inline std::optional<long> fieldNumber(std::string_view text) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && *p == ' ') ++p;
  while (end > p && end[-1] == ' ') --end;
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  if (p == end || end - p > 15) return std::nullopt;
  long value = 0;
  for (; p < end; ++p) {
    const unsigned digit = unsigned(static_cast<unsigned char>(*p)) - unsigned('0');
    if (digit > 9) return std::nullopt;
    value = value * 10 + long(digit);
  }
  return negative ? -value : value;
}

struct AccountRecord {
  std::string bytes = std::string(kAccountRecordLength, ' ');
  std::string_view id() const { return field(bytes, 1, 2); }
  bool empty() const { return id() == "  "; }
  std::string_view number() const { return field(bytes, 3, 22); }
  std::string_view description() const { return field(bytes, 23, 38); }
  // The balance field: slots 1 to 5 at bytes 137-146, 6 to 15 at 92-101.
  std::string_view balanceField(int slot) const {
    return slot <= 5 ? field(bytes, 137, 146) : field(bytes, 92, 101);
  }
};

struct DistributionGroup {
  std::string_view amount;  // 7 bytes of cents, right-aligned
  std::string_view code;    // 4 bytes: category and subcategory, 2 digits each
};

// A transaction record's fields where its 128 bytes are, in a record or in
// a read buffer.
struct TransactionView {
  std::string_view bytes;
  char cleared() const { return bytes[0]; }
  std::string_view accountId() const { return field(bytes, 2, 3); }
  std::string_view reference() const { return field(bytes, 4, 8); }
  std::string_view date() const { return field(bytes, 9, 14); }
  std::string_view month() const { return field(bytes, 9, 10); }
  std::string_view day() const { return field(bytes, 11, 12); }
  std::string_view year() const { return field(bytes, 13, 14); }
  std::string_view description() const { return field(bytes, 15, 44); }
  std::string_view amount() const { return field(bytes, 45, 51); }
  std::string_view balance() const { return field(bytes, 52, 60); }
  // Group i of 1 to 6 at bytes 61, 72, 83, 94, 105, 116.
  DistributionGroup group(int i) const {
    int p = 61 + (i - 1) * 11;
    return {field(bytes, p, p + 6), field(bytes, p + 7, p + 10)};
  }
  char flag() const { return bytes[127]; }
};

struct TransactionRecord {
  std::string bytes = std::string(kTransactionRecordLength, ' ');
  TransactionView view() const { return {bytes}; }
  char cleared() const { return view().cleared(); }
  std::string_view accountId() const { return view().accountId(); }
  std::string_view reference() const { return view().reference(); }
  std::string_view date() const { return view().date(); }
  std::string_view month() const { return view().month(); }
  std::string_view day() const { return view().day(); }
  std::string_view year() const { return view().year(); }
  std::string_view description() const { return view().description(); }
  std::string_view amount() const { return view().amount(); }
  std::string_view balance() const { return view().balance(); }
  DistributionGroup group(int i) const { return view().group(i); }
  char flag() const { return view().flag(); }
};

// An empty distribution group: four blanks and seven zeros.
inline const std::string kEmptyGroup = "    0000000";

// TRECORD.CNT and ARECORD.CNT: three 2-byte little-endian integers.
std::string encodeCount(std::int16_t first, std::int16_t second, std::int16_t third);
// The first integer of the record; nothing when the record is short.
std::optional<std::int16_t> decodeCount(std::string_view record);

}  // namespace formats

namespace formats {

// ---- Records of a new transaction disk

// A zero amount and a balance below 1 cent, as the records hold them.
inline const std::string kZeroAmount = "    000";
inline const std::string kNoBalance = "      000";
inline const std::string kTransferredBalance = "Transferred Balance";
constexpr int kNewDiskRecords = 100;  // the most a second disk starts with

// The account's stored balance in cents as 9 characters: the 7 digits and
// the 2 cent digits of its balance field, the separator left out.
std::string balanceDigits(const AccountRecord& account, int slot);

// A balance in cents for bytes 52-60: its decimal text right-aligned in 12
// characters, of which the last 9 are kept; below 1 it is kNoBalance.
std::string balanceText(double cents);

// The record that opens an account on a second disk: cleared, reference
// "b", dated `monthDayYear` (6 digits), amount zero, six empty groups and
// the flag "T".
std::string transferredBalanceRecord(std::string_view id, std::string_view monthDayYear,
                                     std::string_view balance);

// ---- what a record does to its account's balance (the one rule)

// A deposit (reference "d...") raises the balance by its amount; a balance
// record ("b...") states the balance after it in its own balance field
// (bytes 52-60), as a second disk's "Transferred Balance" records do; every
// other record lowers the balance by its amount.
enum class BalanceEffect { Raises, Lowers, Sets };
inline BalanceEffect balanceEffect(const TransactionView& record) {
  const char first = record.bytes.size() > 3 ? record.bytes[3] : ' ';
  return first == 'd' ? BalanceEffect::Raises : first == 'b' ? BalanceEffect::Sets : BalanceEffect::Lowers;
}
inline BalanceEffect balanceEffect(const TransactionRecord& record) { return balanceEffect(record.view()); }

// The record's amount in cents as it moves the balance: above zero for a
// deposit and for a balance record (whose stated balance includes its
// amount: the carry-over finds the balance before it so), below zero for
// the others. Nothing when the amount does not read.
inline std::optional<long> signedAmount(const TransactionView& record) {
  const std::optional<long> cents = fieldNumber(record.amount());
  if (!cents) return std::nullopt;
  return balanceEffect(record) == BalanceEffect::Lowers ? -*cents : *cents;
}

// The account's balance after the record, from the balance before it;
// fields that do not read count as 0.
inline long balanceAfter(const TransactionView& record, long before) {
  if (balanceEffect(record) == BalanceEffect::Sets) return fieldNumber(record.balance()).value_or(0);
  return before + signedAmount(record).value_or(0);
}

// The old disk's copy of a record moved to a second disk: the description
// becomes kTransferredMark and the flag "A".
std::string markedTransferred(std::string_view record);

}  // namespace formats
