// The configuration program: shows the settings of cnfg.lx1, lets the user
// change them (F1) and stores them (F2).
#pragma once

#include "common/session.h"

namespace setup {

inline constexpr common::ModuleTraits kTraits{"setup", false, false};

// Runs the dialogue; it ends only by returning to the operating system.
[[noreturn]] void run(common::Session& s);

}  // namespace setup
