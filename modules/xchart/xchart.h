// The xchart module.
#pragma once

#include "common/session.h"

namespace modules::xchart {

inline constexpr common::ModuleTraits kTraits{"xchart", true, false};
void run(common::Session& s);

}  // namespace modules::xchart
