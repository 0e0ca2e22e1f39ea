// Which transaction records count, and what each of their six distribution
// groups does. Fields that do not hold digits where the layout has digits
// are never guessed at: such a group (or a counted record whose date cannot
// be read) goes to the non-transferable list.
#pragma once

#include <cstdint>

#include "formats/transaction_records.h"
#include "modules/budpost/account_table.h"

namespace modules::budpost {

enum class RecordKind {
  Ignored,  // another account, another year, no month, a balance record...
  Counted,  // its groups are transferred
  Undated,  // it counts but its date cannot be read: groups are listed
};

struct RecordDecision {
  RecordKind kind = RecordKind::Ignored;
  int month = 0;
};

RecordDecision decideRecord(const formats::TransactionRecord& record, const AccountTable& accounts,
                            int year);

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

GroupDecision decideGroup(const formats::DistributionGroup& group);

}  // namespace modules::budpost
