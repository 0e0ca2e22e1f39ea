// The barchart module.
#pragma once

#include "common/session.h"

namespace modules::barchart {

inline constexpr common::ModuleTraits kTraits{"barchart", true, false};
void run(common::Session& s);

}  // namespace modules::barchart
