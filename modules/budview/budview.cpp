/*
 * Shows the month view when the menu's last item is 1 and the category view otherwise, then goes
 * back to the budget menu. Should that call return, the item is read again.
 */
#include "modules/budview/budview.h"

#include "modules/budview/views.h"
#include "modules/reports/return_to_menu.h"

namespace modules::budview {

void run(common::Session& s) {
  s.moduleStart();
  for (;;) {
    s.screen.clearPromptLine();
    if (s.state.lastItem == 1)
      viewByMonth(s);
    else
      viewByCategory(s);
    s.screen.clearPromptLine();
    reports::returnToBudgetMenu(s);
  }
}

}  // namespace modules::budview
