// The hub of the budget volume: loads the budget data set once, then
// starts the module of each function or does it here.
#include "modules/budmenu/budmenu.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "common/budget_disk.h"
#include "common/directory_view.h"
#include "common/keys.h"
#include "common/leaving_dialogs.h"
#include "common/menu.h"
#include "common/prompts.h"
#include "modules/budmenu/category_list_print.h"
#include "modules/budmenu/copy_budget.h"

namespace modules::budmenu {

namespace {

using common::Session;
namespace key = common::key;
using common::keyline::kMenu;

constexpr std::string_view kProgramDisk1 = "PROGRAM DISK 1";

// Starts `module` with the menu and item just chosen; returns when Esc
// abandoned the program-disk prompt.
void startFromMenu(Session& s, const std::string& module) {
  const std::int16_t menu = s.state.lastMenu;
  const std::int16_t item = s.state.lastItem;
  s.chain.startWithRetry(module, kProgramDisk1, kMenu, [&] {
    s.state.lastMenu = menu;
    s.state.lastItem = item;
    return true;
  });
}

void returnToMainMenu(Session& s) {
  common::returnToMainMenu(s, core::last_menu::kMainFunctions);
  // The menu bar stays on EXIT.
  s.state.lastMenu = core::last_menu::kBudgetExit;
}

common::MenuTable menuTable(Session& s) {
  // budedit and budview tell their two items apart by lastItem.
  auto start = [&s](const char* module) { return [&s, module] { startFromMenu(s, module); }; };
  common::MenuTable t;
  t.moduleTitle = " Budgeting ";
  t.menus[0] = {" FUNCTIONS ", 5, 5, 26,
                {{" Modify Budget Amounts  ", start("budedit")},
                 {" Modify Category Titles ", start("budedit")},
                 {" Print Category Amounts ", [&s] { printCategoryAmounts(s); }},
                 {" Copy Budget Amounts    ", [&s] { copyBudgetAmounts(s); }},
                 {" Update Actual Amounts  ", start("budpost")},
                 {" View Directory         ", [&s] { common::viewDirectory(s); }}}};
  t.menus[1] = {" BUDGET/ACTUAL ", 18, 18, 20,
                {{" View by Month    ", start("budview")},
                 {" View by Category ", start("budview")}}};
  t.menus[2] = {" GRAPHICS ", 35, 35, 14,
                {{" Bar Charts ", start("barchart")}, {" X-Charts   ", start("xchart")}}};
  t.menus[3] = common::exitMenu(s, 47, [&s] { returnToMainMenu(s); });
  return t;
}

}  // namespace

void run(Session& s) {
  s.moduleStart();
  s.screen.hideCursor();
  const common::MenuTable table = menuTable(s);
  s.trap.errorsShown = 0;
  // Without a data set the menu would offer to save an empty one over the
  // disk: when the main menu cannot be started either, ask for the disk again.
  while (!common::loadBudgetData(s)) returnToMainMenu(s);
  s.trap.errorsShown = 1;
  s.screen.clearPromptLine();
  s.screen.clearWorkArea(4);
  common::menuBarLoop(s, table);
}

}  // namespace modules::budmenu
