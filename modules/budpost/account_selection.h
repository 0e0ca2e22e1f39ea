// Choosing what is transferred: the accounts of GENERAL.INF, the year and
// whether the non-transferable index codes are printed.
#pragma once

#include "common/session.h"
#include "modules/budpost/transfer_run.h"

namespace modules::budpost {

// Reads the account table when it is not loaded (asking for the
// transaction data disk after a failure, and before the first try when
// `first` says so), then the keys of the table, the year and the printout
// question; false on Esc.
bool chooseAccounts(common::Session& s, TransferRun& run, common::Retry first);

}  // namespace modules::budpost
