// A transaction disk for the register's tests: CH in slot 1 (opening
// 1000.00), SV in slot 7 (opening 500.00), the template's category titles.
#pragma once

#include <string>
#include <vector>

#include "core/text.h"
#include "formats/auto_transactions.h"
#include "formats/transaction_book.h"
#include "formats/transaction_files.h"
#include "platform/key.h"
#include "tests/support/test_machine.h"

namespace register_fixture {

using testing_support::Outcome;
using testing_support::TestMachine;
namespace kw = platform::keys;

using core::trimmed;

// Builds one account record of 146 bytes. Positions count from 1 and include both ends, so the
// balance in 39 to 48 has room for exactly ten characters, such as "0001000.00".
inline std::string accountBytes(const std::string& id, const std::string& number, const std::string& description,
                                int slot, const std::string& balance) {
  formats::AccountRecord a;
  formats::setField(a.bytes, 1, 2, id);
  formats::setField(a.bytes, 3, 22, number);
  formats::setField(a.bytes, 23, 38, description);
  formats::setField(a.bytes, 39, 48, balance);
  // The balance is stored a second time, at a place that depends on the slot: slot 1 puts it in
  // 137 to 146, slot 7 in 92 to 101.
  formats::setField(a.bytes, slot <= 5 ? 137 : 92, slot <= 5 ? 146 : 101, balance);
  return a.bytes;
}

inline formats::TransactionFields fields(const std::string& id, const std::string& ref, const std::string& date,
                                         const std::string& description, long cents, const std::string& code,
                                         bool cleared = false) {
  formats::TransactionFields f;
  f.cleared = cleared;
  f.accountId = id;
  f.reference = ref;
  f.date = date;
  f.description = description;
  f.amount = cents;
  // The whole amount goes to a single split, so the splits add up to the transaction.
  f.splits[0] = {cents, code};
  return f;
}

inline std::string record(const formats::TransactionFields& f) {
  formats::TransactionRecord r = formats::recordOf(f);
  // Whatever recordOf put in bytes 52 to 60, the record goes to disk marked as having no balance.
  formats::setField(r.bytes, 52, 60, formats::kNoBalance);
  return r.bytes;
}

// `autos` false: no AUTOTR.DAT, as a disk from before automatic
// transactions.
inline void writeDisk(TestMachine& t, const std::vector<std::string>& records, bool autos = true) {
  // Slot n is at index n - 1, and slots without an account stay blank.
  std::vector<std::string> slots(15, std::string(146, ' '));
  slots[0] = accountBytes("CH", "12-3456", "Checking", 1, "0001000.00");
  slots[6] = accountBytes("SV", "998877", "Savings", 7, "0000500.00");
  t.writeFile('B', "GENERAL.INF", formats::joinRecords(slots, 146));
  t.writeFile('B', "TRANSACT.DAT", formats::joinRecords(records, 128));
  // The count has to agree with the number of records just written to TRANSACT.DAT.
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(std::int16_t(records.size()), 1, 0));
  // Room for 24 automatic transactions of 128 bytes, all blank.
  if (autos) t.writeFile('B', "AUTOTR.DAT", std::string(24 * 128, ' '));
  t.writeFile('B', "trcat.dat", t.readFile('A', "bucat.dat"));
}

// Replaces the whole of AUTOTR.DAT, so call it after writeDisk, which would otherwise write the
// blank file over these entries.
inline void writeAutos(TestMachine& t, const std::vector<formats::AutoTransaction>& autos) {
  formats::AutoFile f;
  for (std::size_t i = 0; i < autos.size(); ++i) f.put(int(i), autos[i]);
  t.writeFile('B', "AUTOTR.DAT", formats::encodeAutoFile(f));
}

// Monthly on `day` from `first`, `cents` out of CH coded 0201 (or in, with
// a reference starting with "d").
inline formats::AutoTransaction monthlyAuto(const std::string& reference, const std::string& description,
                                            long cents, formats::Day first, int day, const std::string& id = "CH") {
  formats::AutoTransaction a;
  a.schedule.kind = formats::AutoKind::Monthly;
  a.schedule.next = first;
  a.schedule.dayOfMonth = day;
  a.accountId = id;
  a.reference = reference;
  a.description = description;
  a.amount = cents;
  // Only the first character decides: "dep" gives 0101, "101" gives 0201. An empty reference also
  // gives 0201, since index 0 of an empty string reads as a null character.
  a.splits[0] = {cents, reference[0] == 'd' ? "0101" : "0201"};
  return a;
}

inline TestMachine& fromMainMenu(TestMachine& t) {
  t.state.lastMenu = 2;
  t.state.lastItem = 1;
  return t;
}

// Menu m (1 to 4), item i of the ledger's menu bar, which opens on ACCOUNTS.
inline TestMachine& choose(TestMachine& t, int menu, int item) {
  // The bar opens on menu 1 and a menu on its first item, so one key fewer is needed than the
  // number: menu 3, item 2 is two rights, Enter, one down, Enter.
  t.right(menu - 1).enter().down(item - 1).enter();
  return t;
}

inline formats::TransactionBook loadBook(TestMachine& t) {
  formats::TransactionBook book;
  // Opens the machine's folder afresh, so the book shows what is on disk after a run.
  platform::Drives drives(t.folder);
  formats::TransactionBook::load(drives, 'B', book);
  return book;
}

}  // namespace register_fixture
