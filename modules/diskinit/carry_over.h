// A second transaction disk's records: a "Transferred Balance" record for
// every account, then the uncleared records of accounts 1 to 5 carried
// over from the old disk, with the balances worked back and forth.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace modules::diskinit {

// A record of the old disk moved to the new one, as it stands on the old
// disk (so that it can be marked there once the new disk is written).
struct CarriedRecord {
  int number = 0;
  std::string bytes;
};

class CarryOver {
 public:
  // The 15 account records of the old GENERAL.INF, slots 1 to 15.
  CarryOver(const std::vector<std::string>& accounts, std::string_view monthDayYear);

  // Cash has no account slot: when the old disk's records (all of them, as
  // counted) name cash, it gets a transferred balance too, after the
  // accounts', holding the balance its records leave. Called before the
  // records are offered.
  void addCash(const std::vector<std::string>& oldRecords, std::string_view monthDayYear);

  // Offers record `number` of the old TRANSACT.DAT, in file order.
  void offer(int number, const std::string& record);

  // The new disk's records: the transferred balances hold each account's
  // balance before its carried records, each carried record the balance
  // after it.
  std::vector<std::string> newRecords() const;
  const std::vector<CarriedRecord>& carried() const { return carried_; }

 private:
  int accountPosition(std::string_view id) const;  // 1-based; 0 when absent

  std::vector<std::string> ids_;        // accounts of slots 1 to 5, in slot order
  std::vector<double> balances_;        // their running balances in cents
  std::vector<std::string> records_;    // transferred balances, then carried records
  std::vector<CarriedRecord> carried_;
};

}  // namespace modules::diskinit
