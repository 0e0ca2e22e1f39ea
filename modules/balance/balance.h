// The balance module: the balance sheet, printed by its template.
#pragma once

#include "common/session.h"

namespace modules::balance {

inline constexpr common::ModuleTraits kTraits{"balance", true, false, false};
void run(common::Session& s);

}  // namespace modules::balance
