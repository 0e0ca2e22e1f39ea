// The month box of the amount editor: the twelve month names with a bar
// that wraps from December to January and back.
#pragma once

#include "common/session.h"

namespace modules::budedit {

// The month chosen with Enter (1 to 12), or 0 after Esc. The screen under
// the box is restored either way.
int chooseMonth(common::Session& s);

}  // namespace modules::budedit
