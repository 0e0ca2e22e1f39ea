// Leaving a report module: budmenu is started again from the program disk.
#pragma once

#include "common/session.h"

namespace reports {

// Starts budmenu; when it cannot be started, asks for PROGRAM DISK 1 and
// tries again on any key. Returns only after Esc at that prompt, with the
// prompt line cleared, so that the module starts its view again.
void returnToBudgetMenu(common::Session& s);

}  // namespace reports
