// The income module: the income statement of a run of months, printed by its template.
#pragma once

#include "common/session.h"

namespace modules::income {

inline constexpr common::ModuleTraits kTraits{"income", true, false, false};
void run(common::Session& s);

}  // namespace modules::income
