// The budview module.
#pragma once

#include "common/session.h"

namespace modules::budview {

inline constexpr common::ModuleTraits kTraits{"budview", true, false};
void run(common::Session& s);

}  // namespace modules::budview
