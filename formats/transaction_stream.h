// TRANSACT.DAT read in record order, a chunk at a time, as far as
// TRECORD.CNT counts: the transfer and the carry-over go through a disk of
// 32,767 records in the memory of one chunk, by the count's rules of the
// book (readStoredDisk): not below zero, and never past the file's end.
#pragma once

#include <array>

#include "formats/transaction_records.h"
#include "platform/drives.h"

namespace formats {

// TRECORD.CNT opened as a record file and its first integer read.
struct RecordCount {
  platform::DosError error = platform::kOk;
  bool opened = false;  // false: no record file by that name (error says why)
  int count = 0;        // 0 where the record holds no count
};
RecordCount readRecordCount(const platform::Drives& drives, char drive);

class TransactionStream {
 public:
  static constexpr int kChunkRecords = 512;

  // Opens TRANSACT.DAT for records 1 to `count` (nothing to open for 0):
  // a negative count fails with 63, a file holding fewer records with 62.
  platform::DosError open(const platform::Drives& drives, char drive, int count);
  // Reads the next chunk; size() is 0 at the end.
  platform::DosError next();
  int first() const { return first_; }  // the number of the chunk's first record
  int size() const { return size_; }
  TransactionView record(int i) const {
    return {std::string_view(chunk_.data() + std::size_t(i) * kTransactionRecordLength, kTransactionRecordLength)};
  }

 private:
  platform::RecordFile file_;
  int count_ = 0;
  int first_ = 1;
  int size_ = 0;
  std::array<char, std::size_t(kChunkRecords) * kTransactionRecordLength> chunk_;
};

}  // namespace formats
