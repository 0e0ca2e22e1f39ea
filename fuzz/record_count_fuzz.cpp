// TRECORD.CNT with any count against a TRANSACT.DAT of any size: the first
// two input bytes are the count, the third cuts or pads the count file, the
// fourth repeats the rest (1 to 8 times) as TRANSACT.DAT. The transfer and
// the second-disk initialization read them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/transaction_disk_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const auto count = std::int16_t(data[0] | (data[1] << 8));
  std::string countFile = formats::encodeCount(count, 1, 0);
  countFile.resize(std::size_t(data[2] % 10), '\0');  // 6 is whole
  const std::string piece(reinterpret_cast<const char*>(data) + 4, size - 4);
  std::string records;
  for (int i = 0; i <= data[3] % 8; ++i) records += piece;
  for (int reader = 0; reader < 2; ++reader) {
    testing_support::TestMachine t;
    fuzz_disk::writeSoundDisk(t);
    t.writeFile('B', "TRECORD.CNT", countFile);
    t.writeFile('B', "TRANSACT.DAT", records);
    if (reader == 0)
      fuzz_disk::transfer(t);
    else
      fuzz_disk::secondDisk(t);
  }
  return 0;
}
