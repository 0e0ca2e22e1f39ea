#include "modules/planner/planner.h"

#include "common/prompts.h"

namespace modules::planner {

// Not built yet: straight back to the main menu.
void run(common::Session& s) {
  s.moduleStart();
  s.startWithRetry("mainmenu", "PROGRAM DISK 1", common::keyline::kMenu, [&] {
    s.state.lastMenu = 2;
    return true;
  });
}

}  // namespace modules::planner
