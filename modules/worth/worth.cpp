// Assets and liabilities: the items of the asset/liability data disk with
// their values, loans with their schedules, items linked to accounts of
// the transaction disk, and the net worth month by month.
#include "modules/worth/worth.h"

#include "common/keys.h"
#include "common/leaving_dialogs.h"
#include "common/menu.h"
#include "common/prompts.h"
#include "modules/worth/asset_disk.h"
#include "modules/worth/history_view.h"
#include "modules/worth/item_actions.h"
#include "modules/worth/linked_accounts.h"
#include "modules/worth/loan_screen.h"

namespace modules::worth {

namespace {

using common::Session;

void returnToMainMenu(Session& s) {
  s.screen.clearWorkArea(3);
  common::returnToMainMenu(s, core::last_menu::kMainFunctions);
  s.state.lastMenu = 4;
}

// The disk is in the data drive when its files open; Esc at the prompt
// goes back to the main menu.
void openAssetDisk(Session& s) {
  formats::AssetLiabilityDisk disk;
  if (!loadAssets(s, disk)) returnToMainMenu(s);
}

common::MenuTable menuTable(Session& s) {
  common::MenuTable t;
  t.moduleTitle = " Assets/Liabilities ";
  t.menus[0] = {" ITEMS ", 5, 5, 18,
                {{" View Items     ", [&s] { showItems(s); }},
                 {" Add Item       ", [&s] { addItem(s); }},
                 {" Revalue Item   ", [&s] { revalueItem(s); }},
                 {" Rename Item    ", [&s] { renameItem(s); }},
                 {" Delete Item    ", [&s] { deleteItem(s); }}}};
  t.menus[1] = {" LOANS/LINKS ", 15, 15, 32,
                {{" Loan Terms                   ", [&s] { loanTerms(s); }},
                 {" Payment Schedule             ", [&s] { paymentSchedule(s); }},
                 {" Link to Account              ", [&s] { linkAccount(s); }},
                 {" Update from Transaction Disk ", [&s] { updateFromTransactionDisk(s); }}}};
  t.menus[2] = {" NET WORTH ", 31, 31, 17,
                {{" History Table ", [&s] { historyTable(s); }}, {" History Chart ", [&s] { historyChart(s); }}}};
  t.menus[3] = {" EXIT ", 45, 45, 23, {{" Return to Main Menu ", [&s] { returnToMainMenu(s); }}}};
  return t;
}

}  // namespace

void run(Session& s) {
  s.moduleStart();
  s.state.budgetLoaded = 0;
  s.screen.hideCursor();
  s.trap.errorsShown = 1;
  openAssetDisk(s);
  s.screen.clearPromptLine();
  s.screen.clearWorkArea(3);
  // The menu bar opens on ITEMS whatever menu started the module.
  s.state.lastMenu = core::last_menu::kOwnFirstMenu;
  const common::MenuTable table = menuTable(s);
  common::menuBarLoop(s, table, [&s] { s.screen.clearWorkArea(3); });
}

}  // namespace modules::worth
