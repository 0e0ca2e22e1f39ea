/*
 * Hands control to budmenu, and clears the prompt line if the start call comes back.
 */
#include "modules/reports/return_to_menu.h"

#include "common/prompts.h"

namespace reports {

void returnToBudgetMenu(common::Session& s) {
  s.chain.startWithRetry("budmenu", "PROGRAM DISK 1", common::keyline::kEscape, [] { return true; });
  s.screen.clearPromptLine();
}

}  // namespace reports
