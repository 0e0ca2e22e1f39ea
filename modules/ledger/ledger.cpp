// Transaction entry: the accounts of a transaction data disk, the register
// of each account and of cash, and the import of bank statements.
#include "modules/ledger/ledger.h"

#include <string>
#include <string_view>

#include "common/keys.h"
#include "common/leaving_dialogs.h"
#include "common/menu.h"
#include "common/prompts.h"
#include "modules/ledger/accounts.h"
#include "modules/ledger/auto_screen.h"
#include "modules/ledger/import_screen.h"
#include "modules/ledger/reconcile_screen.h"
#include "modules/ledger/register_view.h"
#include "modules/ledger/rules_screen.h"
#include "modules/ledger/search_screen.h"
#include "modules/ledger/transaction_disk.h"
#include "modules/ledger/transfer_screen.h"

namespace modules::ledger {

namespace {

using common::Session;
using common::keyline::kMenu;

void returnToMainMenu(Session& s) {
  common::returnToMainMenu(s, core::last_menu::kMainFunctions);
  s.state.lastMenu = 4;
}

// The transaction disk is in the data drive: GENERAL.INF opens there. The
// disk prompt after a failure; Esc goes back to the main menu.
void probeTransactionDisk(Session& s) {
  const common::DiskRequest request{.disk = kTransactionDisk, .drive = s.state.dataLetter(), .keyLine = kMenu};
  // The main menu's start returns only when it failed: then the disk again.
  while (!common::withDiskPrompt(s, request, [&] {
    return s.trap.check(s.machine.drives().probe(s.state.dataLetter(), "GENERAL.INF"));
  }))
    returnToMainMenu(s);
}

common::MenuTable menuTable(Session& s) {
  common::MenuTable t;
  t.moduleTitle = " Transaction Entry ";
  t.menus[0] = {" ACCOUNTS ", 5, 5, 18,
                {{" View Accounts  ", [&s] { viewAccounts(s); }},
                 {" Open Account   ", [&s] { openAccount(s); }},
                 {" Change Account ", [&s] { changeAccount(s); }},
                 {" Close Account  ", [&s] { closeAccount(s); }}}};
  t.menus[1] = {" TRANSACTIONS ", 18, 18, 26,
                {{" Register               ", [&s] { accountRegister(s); }},
                 {" Automatic Transactions ", [&s] { automaticTransactions(s); }},
                 {" Post what is due       ", [&s] { postWhatIsDue(s); }},
                 {" Transfer               ", [&s] { transferBetweenAccounts(s); }},
                 {" Reconcile              ", [&s] { reconcileAccount(s); }},
                 {" Search                 ", [&s] { searchRecords(s); }}}};
  t.menus[2] = {" IMPORT ", 35, 35, 20,
                {{" Bank Statement   ", [&s] { importStatement(s); }},
                 {" Rules            ", [&s] { manageRules(s); }}}};
  t.menus[3] = {" EXIT ", 46, 46, 23, {{" Return to Main Menu ", [&s] { returnToMainMenu(s); }}}};
  return t;
}

}  // namespace

void run(Session& s) {
  s.moduleStart();
  s.state.budgetLoaded = 0;
  s.screen.hideCursor();
  s.trap.errorsShown = 1;
  probeTransactionDisk(s);
  s.screen.clearPromptLine();
  s.screen.clearWorkArea(3);
  if (std::string due = dueNotice(s); !due.empty()) s.screen.printAt(12, 41 - int(due.size()) / 2, due);
  // The menu bar opens on ACCOUNTS whatever menu started the module.
  s.state.lastMenu = 1;
  const common::MenuTable table = menuTable(s);
  common::menuBarLoop(s, table, [&s] { s.screen.clearWorkArea(3); });
}

}  // namespace modules::ledger
