/*
 * Builds the records of a second transaction disk from the old disk's accounts and transactions,
 * with balances in cents. The constructor lays down the transferred balances, addCash may add one
 * for cash, offer appends the uncleared records, and newRecords fills in the balances. The calls
 * must keep that order, because newRecords finds the accounts of slots 1 to 5 at the front of the
 * list and the carried records by counting back from its end.
 */
#include "modules/diskinit/carry_over.h"

#include <algorithm>
#include <optional>

#include "formats/transaction_book.h"
#include "formats/transaction_records.h"

namespace modules::diskinit {

using formats::TransactionRecord;

namespace {

// What the record did to its account's balance, in cents; nothing when its
// amount cannot be read.
std::optional<double> effect(const TransactionRecord& record) {
  const std::optional<long> cents = formats::signedAmount(record.view());
  if (!cents) return std::nullopt;
  return double(*cents);
}

}  // namespace

CarryOver::CarryOver(const std::vector<std::string>& accounts, std::string_view monthDayYear) {
  for (int slot = 1; slot <= int(accounts.size()) && slot <= formats::kAccountSlots; ++slot) {
    formats::AccountRecord account{accounts[std::size_t(slot - 1)]};
    account.bytes.resize(formats::kAccountRecordLength, ' ');
    if (account.empty()) continue;
    std::string balance = formats::balanceDigits(account, slot);
    // A balance that is not a number starts at nothing.
    double cents = double(formats::fieldNumber(balance).value_or(0));
    // For slots 1 to 5 newRecords writes the balance field anew from balances_, so this text
    // matters for the later slots.
    if (cents < 1) balance = formats::kNoBalance;
    // ids_, balances_ and the front of records_ share one index. Empty slots leave no gap: with
    // slot 2 empty, slot 3 takes index 1 in all three.
    if (slot <= 5) {
      ids_.emplace_back(account.id());
      balances_.push_back(cents);
    }
    records_.push_back(formats::transferredBalanceRecord(account.id(), monthDayYear, balance));
  }
}

void CarryOver::addCash(const std::vector<std::string>& oldRecords, std::string_view monthDayYear) {
  std::vector<TransactionRecord> cash;
  for (const std::string& bytes : oldRecords) {
    TransactionRecord r{bytes};
    r.bytes.resize(formats::kTransactionRecordLength, ' ');
    if (r.accountId() == "  ") cash.push_back(std::move(r));
  }
  if (cash.empty()) return;
  // The register's order: balance records first, then by date, a day's
  // records in file order.
  std::stable_sort(cash.begin(), cash.end(), [](const TransactionRecord& a, const TransactionRecord& b) {
    const bool aSets = formats::isBalanceRecord(a), bSets = formats::isBalanceRecord(b);
    if (aSets != bSets) return aSets;
    return formats::dateKey(a) < formats::dateKey(b);
  });
  long balance = 0;
  for (const TransactionRecord& r : cash) {
    // A balance record sets the sum instead of adding to it: 10000, then a deposit of 2500 and a
    // payment of 4000, leaves 8500.
    if (formats::isBalanceRecord(r)) balance = formats::centsOf(r.balance());
    else if (formats::isDeposit(r)) balance += formats::centsOf(r.amount());
    else balance -= formats::centsOf(r.amount());
  }
  // Cash gets no entry in ids_ or balances_, so newRecords leaves this balance as it is.
  records_.push_back(formats::transferredBalanceRecord("  ", monthDayYear, formats::balanceText(double(balance))));
}

int CarryOver::accountPosition(std::string_view id) const {
  for (std::size_t j = 0; j < ids_.size(); ++j)
    if (ids_[j] == id) return int(j) + 1;
  return 0;
}

void CarryOver::offer(int number, const std::string& bytes) {
  TransactionRecord record{bytes};
  record.bytes.resize(formats::kTransactionRecordLength, ' ');
  if (record.cleared() == 'R') return;
  int j = accountPosition(record.accountId());
  // The limit counts the transferred balances too, so they reduce the room for carried records.
  if (j == 0 || int(records_.size()) >= formats::kNewDiskRecords) return;
  // A record whose amount cannot be read stays on the old disk, unmarked,
  // like the records beyond the hundredth.
  std::optional<double> change = effect(record);
  if (!change) return;
  // Taking the effect off works back to the balance before the record; newRecords adds it again.
  balances_[std::size_t(j - 1)] -= *change;
  records_.push_back(record.bytes);
  carried_.push_back({number, record.bytes});
}

// Works on copies, so the running balances stay as offer left them. With an old balance of 50000
// and carried effects of +10000 and -3000, offer has brought it to 43000: the transferred balance
// shows 43000 and the carried records 53000 and 50000.
std::vector<std::string> CarryOver::newRecords() const {
  std::vector<std::string> records = records_;
  std::vector<double> balances = balances_;
  for (std::size_t j = 0; j < ids_.size(); ++j)
    formats::setField(records[j], 52, 60, formats::balanceText(balances[j]));
  for (std::size_t i = records.size() - carried_.size(); i < records.size(); ++i) {
    TransactionRecord record{records[i]};
    // The position cannot be 0 here, since offer lets in only records whose account is in ids_.
    double& balance = balances[std::size_t(accountPosition(record.accountId()) - 1)];
    balance += effect(record).value_or(0);
    formats::setField(records[i], 52, 60, formats::balanceText(balance));
  }
  return records;
}

}  // namespace modules::diskinit
