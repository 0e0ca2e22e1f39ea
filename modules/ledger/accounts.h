// The ACCOUNTS menu: open an account in a free slot, change its number and
// description, close it.
#pragma once

#include "common/session.h"

namespace modules::ledger {

void openAccount(common::Session& s);
void changeAccount(common::Session& s);
void closeAccount(common::Session& s);
void viewAccounts(common::Session& s);

}  // namespace modules::ledger
