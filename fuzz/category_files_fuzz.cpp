// trcat.dat and alcat.dat, the category and asset templates of a
// transaction disk, any bytes (the first input byte picks the file): as the
// second-disk initialization copies them and as the title editor updates
// trcat.dat.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/budget_files.h"
#include "fuzz/transaction_disk_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string name = data[0] % 2 ? "alcat.dat" : "trcat.dat";
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  {
    testing_support::TestMachine t;
    fuzz_disk::writeSoundDisk(t);
    t.writeFile('B', name, bytes);
    fuzz_disk::secondDisk(t);
  }
  {
    // The titles changed, bucat.dat saved, then Y: trcat.dat replaced.
    testing_support::TestMachine t;
    fuzz_disk::writeSoundDisk(t);
    t.writeFile('B', "ACVAL.DAT", "0\r\n");
    t.writeFile('B', name, bytes);
    t.state.budgetLoaded = 1;
    t.state.lastItem = 2;
    t.type("Wages").enter().esc().type("y").enter();
    t.run("budedit");
    std::string after;
    if (name == "trcat.dat" &&
        t.machine->drives().readFile('B', "trcat.dat", after) == platform::kOk && after != bytes) {
      // Rewritten: it must read back as the titles the editor holds.
      core::BudgetData back;
      if (formats::decodeTitles(after, back) != formats::ItemStatus::Ok) __builtin_trap();
    }
  }
  return 0;
}
