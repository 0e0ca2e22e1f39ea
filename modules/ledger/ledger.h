// The ledger module: transaction entry on the transaction data disk.
#pragma once

#include "common/session.h"

namespace modules::ledger {

inline constexpr common::ModuleTraits kTraits{"ledger", true, false, true};
void run(common::Session& s);

}  // namespace modules::ledger
