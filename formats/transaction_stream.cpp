/*
 * Reads the record count, then walks that many records in chunks. open() settles the bounds,
 * next() replaces the chunk, and the walk is over when size() is 0 without an error; views from
 * record() point into the chunk, so they hold only until the next read.
 */
#include "formats/transaction_stream.h"

#include <algorithm>

namespace formats {

RecordCount readRecordCount(const platform::Drives& drives, char drive) {
  RecordCount out;
  platform::RecordFile file;
  out.error = file.open(drives, drive, "TRECORD.CNT", kCountRecordLength);
  if (out.error != platform::kOk) return out;
  out.opened = true;
  std::string record;
  out.error = file.read(1, record);
  if (out.error == platform::kOk) out.count = decodeCount(record).value_or(0);
  return out;
}

platform::DosError TransactionStream::open(const platform::Drives& drives, char drive, int count) {
  count_ = 0;
  first_ = 1;
  size_ = 0;
  // A count of 0 succeeds even where TRANSACT.DAT is missing.
  if (count == 0) return platform::kOk;
  if (platform::DosError e = file_.open(drives, drive, "TRANSACT.DAT", kTransactionRecordLength)) return e;
  if (count < 0) return platform::kBadRecordNumber;
  if (file_.recordCount() < count) return platform::kInputPastEnd;
  count_ = count;
  return platform::kOk;
}

platform::DosError TransactionStream::next() {
  // A failed read leaves size_ at 0, so calling again retries the same chunk. For 600 records the
  // chunks start at 1 and 513.
  first_ += size_;
  size_ = 0;
  if (first_ > count_) return platform::kOk;
  const int records = std::min(kChunkRecords, count_ - first_ + 1);
  if (platform::DosError e = file_.readRecords(first_, records, chunk_.data())) return e;
  size_ = records;
  return platform::kOk;
}

}  // namespace formats
