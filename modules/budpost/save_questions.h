// The questions before the save that keep a run from wiping actual amounts
// without a word: a year of which no record was found, and a continuing
// disk read without the disk it continues (the amounts are rebuilt from
// zero, so the months that only the earlier disk holds would become zero).
#pragma once

#include <optional>

#include "common/session.h"
#include "formats/transaction_records.h"
#include "modules/budpost/transfer_run.h"

namespace modules::budpost {

// The disk a pass read: a continuing disk starts with the transferred
// balances of the disk before it, dated the day it was made. Nothing for a
// disk that starts a chain (or whose first record's date does not read).
std::optional<DiskStart> continuingStart(formats::TransactionView firstRecord, int todayYear);

enum class BeforeSave { Save, ReadEarlierDisk, Cancel };

// Asks what the passes of the run call for; sets run.keptMonths for a
// continuing disk whose earlier months are to stay as they were.
BeforeSave askBeforeSaving(common::Session& s, TransferRun& run);

}  // namespace modules::budpost
