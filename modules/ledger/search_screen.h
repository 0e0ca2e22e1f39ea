// TRANSACTIONS > Search: records of every account found by text, amount,
// date range and index code, listed with their account; Enter opens one in
// its register. LSTSEARC.DAT keeps the last search's criteria.
#pragma once

#include "common/session.h"

namespace modules::ledger {

void searchRecords(common::Session& s);

}  // namespace modules::ledger
