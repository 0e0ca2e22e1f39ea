// The diskinit module.
#pragma once

#include "common/session.h"

namespace modules::diskinit {

inline constexpr common::ModuleTraits kTraits{"diskinit", false, true};
void run(common::Session& s);

}  // namespace modules::diskinit
