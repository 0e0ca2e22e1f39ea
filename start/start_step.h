// What the suite holds before its first module runs.
#pragma once

#include <string>

#include "core/shared_state.h"
#include "platform/machine.h"

namespace start {

// Reads cnfg.lx1 of the machine folder (the defaults when there is none),
// sets today's date and fills the error table and the calculator keypad.
// Returns false with one clear line when cnfg.lx1 has a bad field.
bool initialState(const platform::Machine& machine, core::SharedState& out,
                  std::string& error);

}  // namespace start
