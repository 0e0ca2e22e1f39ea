// The record files of a transaction data disk, damaged any way, under the
// actual-amount transfer and the initialization of a second disk.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/transaction_records.h"
#include "tests/support/test_machine.h"

namespace {

// Accounts 1 and 2 in use; the first input byte moves the record count
// off the file's true size (a count larger or smaller than the file); the
// rest is TRANSACT.DAT.
void writeDisk(testing_support::TestMachine& t, std::string_view in) {
  std::string accounts;
  for (int slot = 1; slot <= formats::kAccountSlots; ++slot) {
    formats::AccountRecord a;
    if (slot <= 2) formats::setField(a.bytes, 1, 2, slot == 1 ? "01" : "02");
    formats::setField(a.bytes, 137, 146, "0001000.00");
    accounts += a.bytes;
  }
  t.writeFile('B', "GENERAL.INF", accounts);
  int shift = in.empty() ? 0 : int(static_cast<unsigned char>(in[0]) % 5) - 2;
  std::string_view records = in.empty() ? in : in.substr(1);
  int count = int(records.size() / formats::kTransactionRecordLength) + shift;
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(std::int16_t(count), 1, 0));
  t.writeFile('B', "TRANSACT.DAT", std::string(records));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  {
    testing_support::TestMachine t;
    writeDisk(t, in);
    t.state.budgetLoaded = 1;
    t.state.lastMenu = 1;
    t.f(2).type("26").enter().type("n").type("n");
    t.run("budpost");
  }
  {
    testing_support::TestMachine t;
    writeDisk(t, in);
    t.state.lastMenu = 1;
    t.state.lastItem = 1;
    t.type("y").type("n").enter().enter().enter();
    t.run("diskinit");
  }
  return 0;
}
