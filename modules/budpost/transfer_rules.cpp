/*
 * Sorts a transaction record, or one distribution group, by a chain of tests that stops at the
 * first one to settle the matter. A default decision, returned as {}, means Ignored for a record
 * and Empty for a group. The account and the marks are tested before the date, so a bad date
 * matters just for a record not already ruled out.
 */
#include "modules/budpost/transfer_rules.h"

#include <optional>

namespace modules::budpost {

namespace {

bool allBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

RecordDecision decideRecord(const formats::TransactionRecord& record, const AccountTable& accounts,
                            int year) {
  if (!accounts.includes(record.accountId())) return {};
  if (record.description() == formats::kTransferredMark) return {};
  if (record.reference().substr(0, 1) == "b") return {};
  std::optional<long> recordYear = formats::fieldNumber(record.year());
  if (!recordYear) return {RecordKind::Undated, 0};
  // A readable other year ends the matter here, so an unreadable month gives Undated for the
  // chosen year only.
  if (*recordYear != year) return {};
  std::optional<long> month = formats::fieldNumber(record.month());
  if (!month) return {RecordKind::Undated, 0};
  if (*month < 1 || *month > 12) return {};
  return {RecordKind::Counted, int(*month)};
}

GroupDecision decideGroup(const formats::DistributionGroup& group) {
  // A blank amount holds no money, like "    000".
  if (allBlank(group.amount)) return {};
  std::optional<long> cents = formats::fieldNumber(group.amount);
  if (!cents) return {GroupKind::NonTransferable};
  if (*cents == 0) return {};
  GroupDecision d{GroupKind::NonTransferable, *cents};
  std::optional<long> category = formats::fieldNumber(formats::field(group.code, 1, 2));
  if (!category) return d;
  d.category = int(*category);
  // Tested before the subcategory, so category 25 is skipped even when its subcategory cannot be
  // read.
  if (d.category >= 20 && d.category <= 39) {
    d.kind = GroupKind::Skipped;
    return d;
  }
  std::optional<long> subcategory = formats::fieldNumber(formats::field(group.code, 3, 4));
  if (!subcategory) return d;
  d.subcategory = int(*subcategory);
  // Category 14 with subcategory 10 passes; 14 with 11 stays NonTransferable and keeps its cents.
  if (d.category >= 1 && d.category <= 14 && d.subcategory >= 1 && d.subcategory <= 10)
    d.kind = GroupKind::Transferable;
  return d;
}

}  // namespace modules::budpost
