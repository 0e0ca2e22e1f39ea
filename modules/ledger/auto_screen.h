// TRANSACTIONS > Automatic Transactions and Post what is due: the rent and
// the salary kept once in AUTOTR.DAT with their schedule, posted as records
// of the register when they fall due.
#pragma once

#include <string>

#include "common/session.h"
#include "formats/auto_transactions.h"

namespace modules::ledger {

// The list of the 24 slots: F1 adds, Enter changes, Del deletes.
void automaticTransactions(common::Session& s);
// Every occurrence due up to a date (today unless the user types another),
// shown for confirmation, then posted.
void postWhatIsDue(common::Session& s);
// What the module says at its start about the automatic transactions: how
// many are due today, or that AUTOTR.DAT is damaged; empty when none is kept.
std::string dueNotice(common::Session& s);

// Today's date of the shared state.
formats::Day today(const common::Session& s);

}  // namespace modules::ledger
