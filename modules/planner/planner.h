// The planner module: savings goals, debts, retirement and the months ahead.
#pragma once

#include "common/session.h"

namespace modules::planner {

inline constexpr common::ModuleTraits kTraits{"planner", true, false, false};
void run(common::Session& s);

}  // namespace modules::planner
