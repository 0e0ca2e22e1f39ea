// The worth module: assets and liabilities on the asset/liability data disk.
#pragma once

#include "common/session.h"

namespace modules::worth {

inline constexpr common::ModuleTraits kTraits{"worth", true, false, false, true};
void run(common::Session& s);

}  // namespace modules::worth
