// The planner's files and a one-account transaction disk in drive B, for
// the tests and benchmarks of the planner and of budget plan.
#pragma once

#include <string>
#include <vector>

#include "formats/auto_transactions.h"
#include "formats/planner_files.h"
#include "formats/transaction_files.h"
#include "formats/transaction_records.h"
#include "tests/support/test_machine.h"

namespace testing_support {

inline void putPlannerFiles(TestMachine& t, const formats::PlannerBytes& b) {
  t.writeFile('B', "WS.INF", b.list);
  t.writeFile('B', "WS.DAT", b.headers);
  t.writeFile('B', "GI.DAT", b.figures);
  t.writeFile('B', "II.DAT", b.items);
  t.writeFile('B', "PLAN", b.text);
}

inline formats::PlannerBytes plannerFilesOf(TestMachine& t) {
  return {t.readFile('B', "WS.INF"), t.readFile('B', "WS.DAT"), t.readFile('B', "GI.DAT"), t.readFile('B', "II.DAT"),
          t.readFile('B', "PLAN")};
}

// CH "Checking" alone, opened at 1,500.00, no records, and `autos`.
inline void putCheckingDisk(TestMachine& t, const formats::AutoFile& autos) {
  formats::AccountRecord a;
  formats::setField(a.bytes, 1, 2, "CH");
  formats::setField(a.bytes, 23, 38, "Checking");
  formats::setField(a.bytes, 39, 48, "0001500.00");
  formats::setField(a.bytes, 137, 146, "0001500.00");
  std::vector<std::string> slots(15, std::string(146, ' '));
  slots[0] = a.bytes;
  t.writeFile('B', "GENERAL.INF", formats::joinRecords(slots, 146));
  t.writeFile('B', "TRANSACT.DAT", "");
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(0, 1, 0));
  t.writeFile('B', "AUTOTR.DAT", formats::encodeAutoFile(autos));
}

}  // namespace testing_support
