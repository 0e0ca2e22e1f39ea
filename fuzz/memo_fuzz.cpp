// memo.dat as the memo pad reads it: any bytes are shown as far as they
// read, and a save writes the file in its form of 11 lines of 42.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/popups.h"
#include "tests/support/test_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing_support::TestMachine t;
  t.writeFile('B', "MEMO.DAT", std::string(reinterpret_cast<const char*>(data), size));
  common::Session s = t.session();
  s.moduleStart();
  t.type("x").esc().esc();
  try {
    common::openMemoPad(s);
  } catch (const testing_support::KeysExhausted&) {
  }
  std::string after;
  if (t.machine->drives().readFile('B', "memo.dat", after) == platform::kOk && after.size() != 484 &&
      after != std::string(reinterpret_cast<const char*>(data), size))
    __builtin_trap();
  return 0;
}
