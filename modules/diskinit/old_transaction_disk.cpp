#include "modules/diskinit/old_transaction_disk.h"

#include "common/keys.h"
#include "common/prompts.h"
#include "formats/transaction_stream.h"
#include "platform/drives.h"

namespace modules::diskinit {

using common::Session;
namespace key = common::key;

namespace {

constexpr std::string_view kOldDisk = "YOUR OLD TRANSACTION DATA DISK";

// GENERAL.INF opens on the disk in the data drive; the old-disk prompt
// after a failure (`next` says whether one came before). False on Esc.
bool oldDiskInDrive(Session& s, common::Retry first) {
  return common::withDiskPrompt(s, {.disk = kOldDisk, .drive = s.state.dataLetter(), .first = first}, [&] {
    common::showPrompt(s, common::kStandBy);
    return s.trap.check(s.machine.drives().probe(s.state.dataLetter(), "GENERAL.INF"));
  });
}

bool openRecords(Session& s, platform::RecordFile& file, std::string_view name, int length) {
  return s.trap.check(file.open(s.machine.drives(), s.state.dataLetter(), name, length));
}

bool readRecords(Session& s, std::string_view name, int length, std::vector<std::string>& out) {
  platform::RecordFile file;
  if (!openRecords(s, file, name, length)) return false;
  for (std::size_t n = 1; n <= out.size(); ++n)
    if (!s.trap.check(file.read(int(n), out[n - 1]))) return false;
  return true;
}

// Offers every record of the old TRANSACT.DAT, as TRECORD.CNT counts them.
bool offerOldRecords(Session& s, CarryOver& carry) {
  const formats::RecordCount counted = formats::readRecordCount(s.machine.drives(), s.state.dataLetter());
  if (!s.trap.check(counted.error)) return false;
  // A count below 1 carries nothing over.
  if (counted.count < 1) return true;
  formats::TransactionStream stream;
  if (!s.trap.check(stream.open(s.machine.drives(), s.state.dataLetter(), counted.count))) return false;
  std::vector<std::string> all;
  all.reserve(std::size_t(counted.count));
  for (;;) {
    if (!s.trap.check(stream.next())) return false;
    if (stream.size() == 0) break;
    for (int i = 0; i < stream.size(); ++i) all.emplace_back(stream.record(i).bytes);
  }
  carry.addCash(all, todayMonthDayYear(s));
  for (int n = 1; n <= int(all.size()); ++n) carry.offer(n, all[std::size_t(n - 1)]);
  return true;
}

// The household's own files of the import (its rules, the remembered CSV
// mappings, the FITIDs imported, the accounts' date orders and currencies),
// which belong to no one disk. A disk
// without them is no failure.
bool readHouseholdFiles(Session& s, TransactionDisk& disk) {
  disk.householdFiles.clear();
  for (const char* name : {"RULES.TXT", "CSVMAPS.TXT", "FITIDS.TXT", "STMTINFO.TXT"}) {
    std::string bytes;
    platform::DosError e = s.machine.drives().readFile(s.state.dataLetter(), name, bytes);
    if (e == platform::kFileNotFound) continue;
    if (!s.trap.check(e)) return false;
    disk.householdFiles.push_back({name, std::move(bytes)});
  }
  return true;
}

}  // namespace

OldDisk readOldDisk(Session& s, TransactionDisk& disk) {
  for (common::Retry next = common::Retry::Now;; next = common::Retry::AfterDiskPrompt) {
    if (!oldDiskInDrive(s, next)) return OldDisk::Abandoned;
    if (!readRecords(s, "GENERAL.INF", formats::kAccountRecordLength, disk.accounts)) return OldDisk::Failed;
    if (!s.trap.check(s.machine.drives().probe(s.state.dataLetter(), "AUTOTR.DAT"))) continue;
    if (!readRecords(s, "AUTOTR.DAT", formats::kAutoRecordLength, disk.autoRecords) ||
        !readTemplates(s, s.state.dataLetter(), "trcat.dat", disk.templates))
      return OldDisk::Failed;
    CarryOver carry(disk.accounts, todayMonthDayYear(s));
    if (!offerOldRecords(s, carry) || !readHouseholdFiles(s, disk)) return OldDisk::Failed;
    disk.transactions = carry.newRecords();
    disk.carried = carry.carried();
    return OldDisk::Read;
  }
}

namespace {

// The disk holds the carried records as they were read, and it is not the
// new disk (whose first record is its first transferred balance). `read`
// gets record n of the disk's TRANSACT.DAT.
template <typename Read>
bool holdsCarriedRecords(const TransactionDisk& disk, std::size_t firstUnmarked, Read read) {
  std::string record;
  if (!read(1, record)) return false;
  if (!disk.transactions.empty() && record == disk.transactions.front()) return false;
  for (std::size_t i = firstUnmarked; i < disk.carried.size(); ++i) {
    if (!read(disk.carried[i].number, record)) return false;
    if (record != disk.carried[i].bytes) return false;
  }
  return true;
}

bool isTheOldDisk(Session& s, const platform::RecordFile& file, const TransactionDisk& disk,
                  std::size_t firstUnmarked) {
  return holdsCarriedRecords(disk, firstUnmarked,
                             [&](int n, std::string& record) { return s.trap.check(file.read(n, record)); });
}

}  // namespace

bool oldDiskInDataDrive(Session& s, const TransactionDisk& disk) {
  if (disk.carried.empty()) return false;
  // Quietly: a blank disk has no TRANSACT.DAT, and that is no failure.
  platform::RecordFile file;
  if (file.open(s.machine.drives(), s.state.dataLetter(), "TRANSACT.DAT", formats::kTransactionRecordLength) !=
      platform::kOk)
    return false;
  return holdsCarriedRecords(disk, 0, [&](int n, std::string& record) {
    return file.read(n, record) == platform::kOk;
  });
}

void markCarriedRecords(Session& s, const TransactionDisk& disk) {
  std::size_t next = 0;  // the first carried record not yet marked
  if (disk.carried.empty()) return;
  // The old disk is asked for first (the new one is in the drive), and
  // again after any failure until every record is marked.
  const common::DiskRequest request{.disk = kOldDisk,
                                    .drive = s.state.dataLetter(),
                                    .clearKeyLine = true,
                                    .escapable = false,
                                    .first = common::Retry::AfterDiskPrompt};
  common::withDiskPrompt(s, request, [&] {
    common::showPrompt(s, common::kStandBy);
    platform::RecordFile file;
    if (!openRecords(s, file, "TRANSACT.DAT", formats::kTransactionRecordLength) ||
        !isTheOldDisk(s, file, disk, next))
      return false;
    for (; next < disk.carried.size(); ++next) {
      const CarriedRecord& r = disk.carried[next];
      if (!s.trap.check(file.write(r.number, formats::markedTransferred(r.bytes)))) return false;
    }
    return true;
  });
}

}  // namespace modules::diskinit
