// The mainmenu module.
#pragma once

#include "common/session.h"

namespace modules::mainmenu {

inline constexpr common::ModuleTraits kTraits{"mainmenu", false, true};
void run(common::Session& s);

}  // namespace modules::mainmenu
