// The F6 window: lists the drives and the diskettes of the machine folder
// and puts the one chosen into a drive. It reads its keys itself (no hot
// keys inside it) and puts the screen back as it was.
#pragma once

#include "platform/machine.h"

namespace common {

void showDisketteWindow(platform::Machine& machine);

}  // namespace common
