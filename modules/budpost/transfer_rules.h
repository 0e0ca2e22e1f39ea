// Which transaction records count, and what each of their six distribution
// groups does. Fields that do not hold digits where the layout has digits
// are never guessed at: such a group (or a counted record whose date cannot
// be read) goes to the non-transferable list.
//
// The pass decides every record of a full disk: these are inline, and read
// a record where it lies.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "formats/transaction_records.h"
#include "modules/budpost/account_table.h"

namespace modules::budpost {

// The account IDs whose transactions count, taken from the table once for
// a pass: two bytes each, so a record's ID is matched without a string
// comparison.
class CountedAccounts {
 public:
  explicit CountedAccounts(const AccountTable& table) {
    for (const AccountRow& row : table.rows)
      if (row.included && row.id.size() == 2) keys_[std::size_t(size_++)] = key(row.id);
  }
  bool includes(std::string_view id) const {
    if (id.size() != 2) return false;
    const std::uint16_t k = key(id);
    for (int i = 0; i < size_; ++i)
      if (keys_[std::size_t(i)] == k) return true;
    return false;
  }

 private:
  static std::uint16_t key(std::string_view id) {
    return std::uint16_t(static_cast<unsigned char>(id[0]) | static_cast<unsigned char>(id[1]) << 8);
  }
  std::array<std::uint16_t, kAccountRows> keys_{};
  int size_ = 0;
};

// The numeric value of a 2-byte field: two digits at once, anything else
// by the field's full rules.
inline std::optional<long> twoByteNumber(std::string_view field) {
  if (field.size() == 2) {
    const unsigned tens = unsigned(static_cast<unsigned char>(field[0])) - unsigned('0');
    const unsigned units = unsigned(static_cast<unsigned char>(field[1])) - unsigned('0');
    if (tens <= 9 && units <= 9) return long(tens * 10 + units);
  }
  return formats::fieldNumber(field);
}

enum class RecordKind {
  Ignored,  // another account, another year, no month, a balance record...
  Counted,  // its groups are transferred
  Undated,  // it counts but its date cannot be read: groups are listed
};

struct RecordDecision {
  RecordKind kind = RecordKind::Ignored;
  int month = 0;
};

inline RecordDecision decideRecord(formats::TransactionView record, const CountedAccounts& accounts,
                                   int year) {
  if (!accounts.includes(record.accountId())) return {};
  const std::string_view description = record.description();
  if (!description.empty() && description[0] == formats::kTransferredMark[0] &&
      description == formats::kTransferredMark)
    return {};
  if (record.reference().substr(0, 1) == "b") return {};
  const std::optional<long> recordYear = twoByteNumber(record.year());
  if (!recordYear) return {RecordKind::Undated, 0};
  if (*recordYear != year) return {};
  const std::optional<long> month = twoByteNumber(record.month());
  if (!month) return {RecordKind::Undated, 0};
  if (*month < 1 || *month > 12) return {};
  return {RecordKind::Counted, int(*month)};
}

enum class GroupKind {
  Empty,            // no amount
  Skipped,          // categories 20 to 39, not budget categories
  NonTransferable,  // listed
  Transferable,
};

struct GroupDecision {
  GroupKind kind = GroupKind::Empty;
  std::int64_t cents = 0;
  int category = 0;
  int subcategory = 0;
};

inline GroupDecision decideGroup(const formats::DistributionGroup& group) {
  const std::optional<long> cents = formats::fieldNumber(group.amount);
  if (!cents) {
    // A blank amount holds no money, like "    000".
    const bool blank = group.amount.find_first_not_of(' ') == std::string_view::npos;
    return {blank ? GroupKind::Empty : GroupKind::NonTransferable};
  }
  if (*cents == 0) return {};
  GroupDecision d{GroupKind::NonTransferable, *cents};
  const std::optional<long> category = twoByteNumber(formats::field(group.code, 1, 2));
  if (!category) return d;
  d.category = int(*category);
  if (d.category >= 20 && d.category <= 39) {
    d.kind = GroupKind::Skipped;
    return d;
  }
  const std::optional<long> subcategory = twoByteNumber(formats::field(group.code, 3, 4));
  if (!subcategory) return d;
  d.subcategory = int(*subcategory);
  if (d.category >= 1 && d.category <= 14 && d.subcategory >= 1 && d.subcategory <= 10)
    d.kind = GroupKind::Transferable;
  return d;
}

// Money coming back lowers what it is coded to: a deposit (reference "d")
// coded to an expense category is less spending, money out coded to income
// is less income. Every other group adds its amount as it stands.
inline std::int64_t countedCents(const GroupDecision& d, formats::TransactionView record) {
  const bool moneyIn = record.reference().substr(0, 1) == "d";
  const bool income = d.category == 1;
  return moneyIn != income ? -d.cents : d.cents;
}

}  // namespace modules::budpost
