// A transaction data disk: a first one with empty files, or a second one
// that continues a full disk with its accounts, balances and uncleared
// records.
#include <string>

#include "common/keys.h"
#include "common/prompts.h"
#include "formats/budget_files.h"
#include "formats/transaction_files.h"
#include "formats/transaction_records.h"
#include "modules/diskinit/disk_steps.h"
#include "modules/diskinit/initializations.h"
#include "modules/diskinit/old_transaction_disk.h"

namespace modules::diskinit {

namespace {

using common::Session;
namespace key = common::key;

// None stands for Esc at the question and ends the initialization.
enum class DiskKind { First, Second, None };

DiskKind askFirstDisk(Session& s) {
  switch (common::askYesNo(s, "IS THIS YOUR FIRST TRANSACTION DATA DISK?(Y/N)")) {
    case common::Answer::Yes:
      return DiskKind::First;
    case common::Answer::No:
      return DiskKind::Second;
    case common::Answer::Escape:
      break;
  }
  return DiskKind::None;
}

// A failure before anything was written to it; the rest fail while writing.
bool failedToOpen(platform::DosError e) {
  return e != platform::kDiskFull && e != platform::kDeviceIoError;
}

Written writeTransactionFiles(Session& s, TransactionDisk& disk) {
  using namespace formats;
  // A first disk has no transactions, so its count is 0.
  const int n = int(disk.transactions.size());
  // Must be asked before anything is written: once TRANSACT.DAT is replaced, the old disk can no
  // longer be recognized. For a first disk nothing is carried and the answer is false.
  const bool overTheOldDisk = oldDiskInDataDrive(s, disk);
  if (!writeDataFile(s, "GENERAL.INF", joinRecords(disk.accounts, kAccountRecordLength)) ||
      !writeDataFile(s, "AUTOTR.DAT", joinRecords(disk.autoRecords, kAutoRecordLength)))
    return Written::Failed;
  showInitializing(s);
  if (!writeDataFile(s, "TRANSACT.DAT", joinRecords(disk.transactions, kTransactionRecordLength)))
    return Written::Failed;
  // Set but never cleared. If a later file fails and the user tries again, the disk now begins
  // with the new transferred balance and is not taken for the old one, yet the old copies are
  // still gone.
  if (overTheOldDisk) disk.oldCopiesReplaced = true;
  showInitializing(s);
  if (!writeDataFile(s, "TRECORD.CNT", encodeCount(std::int16_t(n), 1, 0))) return Written::Failed;
  // Written without writeDataFile because the error code itself is needed: a full disk or a device
  // error goes back to the blank-disk prompt, any other error to the first question.
  platform::DosError e =
      s.machine.drives().writeFile(s.state.dataLetter(), "LSTSEARC.DAT", blankRecords(kSearchRecords, kSearchRecordLength));
  if (!s.trap.check(e)) return failedToOpen(e) ? Written::Restart : Written::Failed;
  bool written = writeDataFile(s, "trcat.dat", encodeTitles(disk.templates.titles)) &&
                 writeDataFile(s, "alcat.dat", encodeAssetTemplate(disk.templates.assets)) &&
                 writeDataFile(s, "memo.dat", freshMemo());
  // After a failure the remaining files are passed over, as written stays false.
  for (const auto& [name, bytes] : disk.householdFiles) written = written && writeDataFile(s, name, bytes);
  return written ? Written::Done : Written::Failed;
}

// The records stay in memory between tries, so a failed write does not need the old disk to be
// read again.
Written writeTransactionDisk(Session& s, TransactionDisk& disk) {
  for (bool failed = false;; failed = true) {
    if (!blankDiskReady(s, "TRECORD.CNT",
                        "TRANSACTION FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)", failed))
      return Written::Abandoned;
    if (Written w = writeTransactionFiles(s, disk); w != Written::Failed) return w;
  }
}

}  // namespace

void initializeTransactionDisk(Session& s) {
  for (;;) {
    if (!askYes(s, "DO YOU WANT TO INITIALIZE A TRANSACTION DATA DISK?(Y/N)")) {
      s.screen.clearPromptLine();
      return;
    }
    DiskKind kind = askFirstDisk(s);
    if (kind == DiskKind::None) return;
    // Made anew on each pass, so a restart does not keep accounts or records from a half-read old
    // disk.
    TransactionDisk disk;
    if (kind == DiskKind::First) {
      // False means Esc at the program disk prompt; read failures are tried again inside.
      if (!loadTemplates(s, disk.templates)) return;
    } else {
      OldDisk old = readOldDisk(s, disk);
      if (old == OldDisk::Abandoned) return;
      if (old == OldDisk::Failed) continue;
    }
    Written w = writeTransactionDisk(s, disk);
    if (w == Written::Restart) continue;
    // The carried records leave the old disk only now that the new one
    // holds them.
    if (w == Written::Done && !disk.oldCopiesReplaced) markCarriedRecords(s, disk);
    // Abandoned ends here as well, with no marks put on the old disk.
    return;
  }
}

}  // namespace modules::diskinit
