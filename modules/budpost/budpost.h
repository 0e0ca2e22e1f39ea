// The budpost module.
#pragma once

#include "common/session.h"

namespace modules::budpost {

inline constexpr common::ModuleTraits kTraits{"budpost", true, false};
void run(common::Session& s);

}  // namespace modules::budpost
