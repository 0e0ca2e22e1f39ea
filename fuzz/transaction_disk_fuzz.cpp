// The record files of a transaction data disk, damaged any way, under the
// actual-amount transfer and the initialization of a second disk.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/support/test_machine.h"

namespace {

// The input in three parts: GENERAL.INF, TRECORD.CNT, TRANSACT.DAT.
void writeDisk(testing_support::TestMachine& t, std::string_view in) {
  std::size_t a = in.size() / 3, b = 2 * in.size() / 3;
  t.writeFile('B', "GENERAL.INF", std::string(in.substr(0, a)));
  t.writeFile('B', "TRECORD.CNT", std::string(in.substr(a, std::min<std::size_t>(b - a, 6))));
  t.writeFile('B', "TRANSACT.DAT", std::string(in.substr(b)));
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
