// The tables every run starts from.
#pragma once

#include "core/shared_state.h"

namespace common {

// The values the start step puts in before the first module runs: the
// error table, the error hint and the calculator keypad.
void fillSuiteTables(core::SharedState& state);

}  // namespace common
