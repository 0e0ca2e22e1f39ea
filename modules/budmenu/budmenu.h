// The budmenu module.
#pragma once

#include "common/session.h"

namespace modules::budmenu {

inline constexpr common::ModuleTraits kTraits{"budmenu", true, false};
void run(common::Session& s);

}  // namespace modules::budmenu
