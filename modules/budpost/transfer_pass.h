// The passes over TRECORD.CNT and TRANSACT.DAT of one or more transaction
// data disks, adding up the actual amounts of the chosen accounts and year.
#pragma once

#include "common/session.h"
#include "modules/budpost/transfer_run.h"

namespace modules::budpost {

enum class PassesEnd {
  Finished,             // no further disk: the totals are to be saved
  Escaped,              // Esc at a question: nothing is saved
  ChooseAccountsAgain,  // TRECORD.CNT could not be opened as a record file:
                        // the disk is asked for before the table is read
};

// `anotherDisk`: the passes start at the disk prompt and add to the totals
// held (the earlier disk of a continuing one).
PassesEnd transferPasses(common::Session& s, TransferRun& run, bool anotherDisk = false);

}  // namespace modules::budpost
