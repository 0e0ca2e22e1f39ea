// The hub of the budget volume: loads the budget data set once, then
// starts the module of each function or does it here.
#include "modules/budmenu/budmenu.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "common/directory_view.h"
#include "common/keys.h"
#include "common/leaving_dialogs.h"
#include "common/menu.h"
#include "common/prompts.h"
#include "common/budget_disk.h"
#include "modules/budmenu/category_list_print.h"
#include "modules/budmenu/copy_budget.h"

namespace modules::budmenu {

namespace {

using common::Session;
namespace key = common::key;
using common::keyline::kMenu;

constexpr std::string_view kProgramDisk1 = "PROGRAM DISK 1";

common::MenuTable menuTable() {
  common::MenuTable t;
  t.moduleTitle = " Budgeting ";
  t.menus[0] = {" FUNCTIONS ", 5, 5, 26,
                {" Modify Budget Amounts  ", " Modify Category Titles ", " Print Category Amounts ",
                 " Copy Budget Amounts    ", " Update Actual Amounts  ", " View Directory         "}};
  t.menus[1] = {" BUDGET/ACTUAL ", 18, 18, 20, {" View by Month    ", " View by Category "}};
  t.menus[2] = {" GRAPHICS ", 35, 35, 14, {" Bar Charts ", " X-Charts   "}};
  t.menus[3] = {" EXIT ", 47, 47, 24,
                {" Return to Main Menu  ", " Load Another Program ", " Return to System     "}};
  return t;
}

// Starts `module` with the menu and item just chosen; returns when Esc
// abandoned the program-disk prompt.
void startFromMenu(Session& s, const std::string& module) {
  const std::int16_t menu = s.state.lastMenu;
  const std::int16_t item = s.state.lastItem;
  s.startWithRetry(module, kProgramDisk1, kMenu, [&] {
    s.state.lastMenu = menu;
    s.state.lastItem = item;
    return true;
  });
}

void returnToMainMenu(Session& s) {
  s.startWithRetry("mainmenu", kProgramDisk1, kMenu, [&] {
    s.state.lastMenu = 2;
    return true;
  });
  // The menu bar stays on EXIT.
  s.state.lastMenu = 4;
}

void dispatch(Session& s, int action) {
  switch (action) {
    case 1:
    case 2:
      return startFromMenu(s, "budedit");
    case 3:
      return printCategoryAmounts(s);
    case 4:
      return copyBudgetAmounts(s);
    case 5:
      return startFromMenu(s, "budpost");
    case 6:
      return common::viewDirectory(s);
    case 7:
    case 8:
      return startFromMenu(s, "budview");
    case 9:
      return startFromMenu(s, "barchart");
    case 10:
      return startFromMenu(s, "xchart");
    case 11:
      return returnToMainMenu(s);
    case 12:
      return common::loadAnotherProgram(s);
    case 13:
      return common::returnToSystem(s, "xchart.mdl");
    default:
      return;
  }
}

}  // namespace

void run(Session& s) {
  s.moduleStart();
  s.hideCursor();
  const common::MenuTable table = menuTable();
  s.trap.errorsShown = 0;
  // Without a data set the menu would offer to save an empty one over the
  // disk: when the main menu cannot be started either, ask for the disk again.
  while (!common::loadBudgetData(s)) returnToMainMenu(s);
  s.trap.errorsShown = 1;
  s.clearPromptLine();
  s.clearWorkArea(4);
  common::menuBarLoop(s, table, [&s](int action) { dispatch(s, action); });
}

}  // namespace modules::budmenu
