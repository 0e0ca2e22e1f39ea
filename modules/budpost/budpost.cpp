#include "modules/budpost/budpost.h"

#include "common/budget_disk.h"
#include "common/prompts.h"
#include "modules/budpost/account_selection.h"
#include "modules/budpost/budget_load.h"
#include "modules/budpost/transfer_pass.h"
#include "modules/budpost/transfer_run.h"

namespace modules::budpost {

namespace {

// The account selection and the passes; true when the amounts are to be
// saved.
bool transfer(common::Session& s, TransferRun& run) {
  for (common::Retry first = common::Retry::Now;;) {
    if (!chooseAccounts(s, run, first)) return false;
    switch (transferPasses(s, run)) {
      case PassesEnd::Finished:
        return run.saveFlag;
      case PassesEnd::Escaped:
        return false;
      case PassesEnd::ChooseAccountsAgain:
        // TRECORD.CNT was no record file: the disk is asked for first.
        first = common::Retry::AfterDiskPrompt;
        break;
    }
  }
}

// The main menu hands over its FUNCTIONS menu; budmenu its own first menu,
// which a save also sets to go back there.
bool startedFromMainMenu(const common::Session& s) {
  return s.state.lastMenu == core::last_menu::kMainFunctions;
}

// acval.dat and year.dat first; the data set takes the new amounts and year
// only once both are written.
void save(common::Session& s, const TransferRun& run) {
  const std::array<float, core::kAmounts> amounts = run.totals.amounts();
  // A hang-up at the save's disk prompt still writes the transfer's result.
  platform::SaveOnHangUp onHangUp(
      s.machine, [&] { common::saveActualAmounts(s, amounts, run.year.fourDigits); });
  if (!common::saveActualAmounts(s, amounts, run.year.fourDigits)) return;
  s.budget().actualAmounts = amounts;
  s.budget().year = run.year.fourDigits;
  s.state.lastMenu = core::last_menu::kBudgetFunctions;
}

void loadTransferAndSave(common::Session& s) {
  if (startedFromMainMenu(s) && !loadTitlesAndBudget(s)) return;
  TransferRun run(s);
  if (transfer(s, run)) save(s, run);
}

}  // namespace

void run(common::Session& s) {
  s.moduleStart();
  for (;;) {
    loadTransferAndSave(s);
    const std::string next = startedFromMainMenu(s) ? "mainmenu" : "budmenu";
    // Esc at the program-disk prompt starts the run again.
    s.startWithRetry(next, "PROGRAM DISK 1", common::keyline::kEscape, [] { return true; });
  }
}

}  // namespace modules::budpost
