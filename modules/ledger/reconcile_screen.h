// TRANSACTIONS > Reconcile: the register checked against the bank's
// statement. The records not yet cleared up to the statement's date are
// marked with Space as the statement shows them; the reconciliation ends
// when the cleared balance equals the statement's (or, on the user's word,
// with an adjustment record for the difference): the marked records get
// "R" and RECONCIL.TXT keeps the date and the balance.
#pragma once

#include "common/session.h"

namespace modules::ledger {

void reconcileAccount(common::Session& s);

}  // namespace modules::ledger
