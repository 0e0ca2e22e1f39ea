// The budedit module.
#pragma once

#include "common/session.h"

namespace modules::budedit {

inline constexpr common::ModuleTraits kTraits{"budedit", true, false};
void run(common::Session& s);

}  // namespace modules::budedit
