// A sound transaction data disk for the fuzz targets, one of whose files a
// target then replaces with the fuzzer's bytes, and the two readers of such
// a disk: the actual-amount transfer and the second-disk initialization.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/transaction_records.h"
#include "tests/support/test_machine.h"

namespace fuzz_disk {

// Accounts 1 and 2 in use with balances.
inline std::string accounts() {
  std::string out;
  for (int slot = 1; slot <= formats::kAccountSlots; ++slot) {
    formats::AccountRecord a;
    if (slot <= 2) formats::setField(a.bytes, 1, 2, slot == 1 ? "01" : "02");
    formats::setField(a.bytes, 137, 146, "0001000.00");
    out += a.bytes;
  }
  return out;
}

// Two uncleared records of account 1, dated in 2026.
inline std::string transactions() {
  std::string out;
  for (int n = 1; n <= 2; ++n) {
    std::string r(formats::kTransactionRecordLength, ' ');
    r.replace(1, 2, "01");
    r.replace(8, 6, "060126");
    r.replace(14, 9, "Groceries");
    r.replace(44, 7, "   1250");
    r.replace(51, 9, "   100000");
    r.replace(60, 7, "   1250");
    r.replace(67, 4, "0301");
    out += r;
  }
  return out;
}

inline std::string titles() {
  std::string out;
  for (int i = 1; i <= 154; ++i) out += "\"Title " + std::to_string(i) + "\"\r\n";
  return out;
}

inline std::string assetTemplate() {
  std::string out = " 1 \r\n";
  for (int i = 0; i < 3; ++i) out += "\"1010 Cash\"\r\n";
  for (int i = 0; i < 7; ++i) out += "\"\"\r\n";
  return out;
}

inline void writeSoundDisk(testing_support::TestMachine& t) {
  t.writeFile('B', "GENERAL.INF", accounts());
  t.writeFile('B', "AUTOTR.DAT", std::string(24 * 128, ' '));
  t.writeFile('B', "TRANSACT.DAT", transactions());
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(2, 1, 0));
  t.writeFile('B', "LSTSEARC.DAT", std::string(6000, ' '));
  t.writeFile('B', "trcat.dat", titles());
  t.writeFile('B', "alcat.dat", assetTemplate());
}

// The transfer over every account, year 26, no printout, no further data.
inline void transfer(testing_support::TestMachine& t) {
  t.state.budgetLoaded = 1;
  t.state.lastMenu = 1;
  t.f(2).type("26").enter().type("n").type("n");
  t.run("budpost");
}

// A second transaction disk made from the one in drive B, written over it.
inline void secondDisk(testing_support::TestMachine& t) {
  t.state.lastMenu = 1;
  t.state.lastItem = 1;
  t.type("yn").enter().enter().enter();
  t.run("diskinit");
}

}  // namespace fuzz_disk
