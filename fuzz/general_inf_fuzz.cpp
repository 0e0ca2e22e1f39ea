// GENERAL.INF, the account file of a transaction disk, any bytes: as the
// transfer chooses its accounts and as the second-disk initialization
// carries the balances over.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/transaction_disk_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string general(reinterpret_cast<const char*>(data), size);
  {
    testing_support::TestMachine t;
    fuzz_disk::writeSoundDisk(t);
    t.writeFile('B', "GENERAL.INF", general);
    fuzz_disk::transfer(t);
  }
  {
    testing_support::TestMachine t;
    fuzz_disk::writeSoundDisk(t);
    t.writeFile('B', "GENERAL.INF", general);
    fuzz_disk::secondDisk(t);
  }
  return 0;
}
