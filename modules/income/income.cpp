#include "modules/income/income.h"

#include "common/prompts.h"

namespace modules::income {

// Not built yet: straight back to the main menu.
void run(common::Session& s) {
  s.moduleStart();
  s.startWithRetry("mainmenu", "PROGRAM DISK 1", common::keyline::kMenu, [&] {
    s.state.lastMenu = 3;
    return true;
  });
}

}  // namespace modules::income
