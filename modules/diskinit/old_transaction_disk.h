// The old (full) transaction disk behind a second one: what is read from
// it, and the marks put on it once the new disk holds the carried records.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/session.h"
#include "formats/transaction_records.h"
#include "modules/diskinit/carry_over.h"
#include "modules/diskinit/disk_steps.h"

namespace modules::diskinit {

// Everything a new transaction disk is written from.
struct TransactionDisk {
  std::vector<std::string> accounts =
      std::vector<std::string>(formats::kAccountSlots, std::string(formats::kAccountRecordLength, ' '));
  std::vector<std::string> autoRecords =
      std::vector<std::string>(formats::kAutoRecords, std::string(formats::kAutoRecordLength, ' '));
  std::vector<std::string> transactions;
  std::vector<CarriedRecord> carried;  // to be marked on the old disk
  // The new disk went onto the old disk itself: the carried records' old
  // copies are gone, so there is nothing left to mark.
  bool oldCopiesReplaced = false;
  Templates templates;
  // RULES.TXT, CSVMAPS.TXT, FITIDS.TXT and STMTINFO.TXT of the old disk, as found there.
  std::vector<std::pair<std::string, std::string>> householdFiles;
};

enum class OldDisk { Read, Abandoned, Failed };

// Reads the accounts, automatic transactions, titles and asset/liability
// table of the old disk in the data drive and works out the new disk's
// records. Nothing on the old disk is changed. Failed: a read failed and the
// initialization starts again.
OldDisk readOldDisk(common::Session& s, TransactionDisk& disk);

// The old disk, its carried records still unmarked, is in the data drive.
// Asked without the error trap.
bool oldDiskInDataDrive(common::Session& s, const TransactionDisk& disk);

// Marks the carried records "transferred" on the old disk, asking for it
// until every one is marked. A record is marked only while it still holds
// the bytes that were carried, so another disk is never written.
void markCarriedRecords(common::Session& s, const TransactionDisk& disk);

}  // namespace modules::diskinit
