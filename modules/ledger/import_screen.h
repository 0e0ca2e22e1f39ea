// The IMPORT menu: a bank statement of the machine folder's imports/
// folder, previewed with the index code of every transaction, written to
// the disk only once the user confirms.
#pragma once

#include "common/session.h"

namespace modules::ledger {

void importStatement(common::Session& s);

}  // namespace modules::ledger
