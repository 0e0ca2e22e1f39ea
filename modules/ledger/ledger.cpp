// Transaction entry: the accounts of a transaction data disk, the register
// of each account and of cash, and the import of bank statements.
#include "modules/ledger/ledger.h"

#include <string_view>

#include "common/keys.h"
#include "common/menu.h"
#include "common/prompts.h"
#include "modules/ledger/accounts.h"
#include "modules/ledger/import_screen.h"
#include "modules/ledger/register_view.h"
#include "modules/ledger/transaction_disk.h"

namespace modules::ledger {

namespace {

using common::Session;
using common::keyline::kMenu;

constexpr std::string_view kProgramDisk1 = "PROGRAM DISK 1";

common::MenuTable menuTable() {
  common::MenuTable t;
  t.moduleTitle = " Transaction Entry ";
  t.menus[0] = {" ACCOUNTS ", 5, 5, 18,
                {" View Accounts  ", " Open Account   ", " Change Account ", " Close Account  "}};
  t.menus[1] = {" TRANSACTIONS ", 18, 18, 12, {" Register "}};
  t.menus[2] = {" IMPORT ", 35, 35, 20, {" Bank Statement   "}};
  t.menus[3] = {" EXIT ", 46, 46, 23, {" Return to Main Menu "}};
  return t;
}

void returnToMainMenu(Session& s) {
  s.startWithRetry("mainmenu", kProgramDisk1, kMenu, [&] {
    s.state.lastMenu = 2;  // the main menu opens on FUNCTIONS
    return true;
  });
  s.state.lastMenu = 4;
}

// The transaction disk is in the data drive: GENERAL.INF opens there. The
// disk prompt after a failure; Esc goes back to the main menu.
void probeTransactionDisk(Session& s) {
  for (common::Retry next = common::Retry::Now;; next = common::Retry::AfterDiskPrompt) {
    if (next == common::Retry::AfterDiskPrompt) {
      common::showKeyLine(s, kMenu);
      if (common::key::isEsc(common::diskPrompt(s, kTransactionDisk, s.dataDrive()))) returnToMainMenu(s);
    }
    if (s.check(s.machine.drives().probe(s.dataDrive(), "GENERAL.INF"))) return;
  }
}

void dispatch(Session& s, int action) {
  switch (action) {
    case 1: return viewAccounts(s);
    case 2: return openAccount(s);
    case 3: return changeAccount(s);
    case 4: return closeAccount(s);
    case 5: return accountRegister(s);
    case 6: return importStatement(s);
    case 7: return returnToMainMenu(s);
    default: return;
  }
}

}  // namespace

void run(Session& s) {
  s.moduleStart();
  s.state.budgetLoaded = 0;
  s.hideCursor();
  s.trap.errorsShown = 1;
  probeTransactionDisk(s);
  s.clearPromptLine();
  s.clearWorkArea(3);
  // The menu bar opens on ACCOUNTS whatever menu started the module.
  s.state.lastMenu = 1;
  const common::MenuTable table = menuTable();
  common::menuBarLoop(s, table, [&s](int action) { dispatch(s, action); },
                      [&s] { s.clearWorkArea(3); });
}

}  // namespace modules::ledger
