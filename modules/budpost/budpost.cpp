#include "modules/budpost/budpost.h"

#include "common/budget_disk.h"
#include "common/prompts.h"
#include "modules/budpost/account_selection.h"
#include "modules/budpost/budget_load.h"
#include "modules/budpost/save_questions.h"
#include "modules/budpost/transfer_pass.h"
#include "modules/budpost/transfer_run.h"

namespace modules::budpost {

namespace {

// The account selection and the passes; true when the amounts are to be
// saved.
bool transfer(common::Session& s, TransferRun& run) {
  for (common::Retry first = common::Retry::Now;; first = common::Retry::AfterDiskPrompt) {
    if (!chooseAccounts(s, run, first)) return false;
    for (bool anotherDisk = false;;) {
      const PassesEnd end = transferPasses(s, run, anotherDisk);
      if (end == PassesEnd::Escaped) return false;
      // TRECORD.CNT was no record file: the disk is asked for first.
      if (end == PassesEnd::ChooseAccountsAgain) break;
      if (!run.saveFlag) return false;
      const BeforeSave next = askBeforeSaving(s, run);
      if (next != BeforeSave::ReadEarlierDisk) return next == BeforeSave::Save;
      anotherDisk = true;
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
  std::array<float, core::kAmounts> amounts = run.totals.amounts();
  // The months before a continuing disk that was read alone stay as they were.
  for (int c = 1; c <= core::kCategories; ++c)
    for (int m = 1; m <= run.keptMonths; ++m)
      for (int sub = 1; sub <= core::kSubcategories; ++sub) {
        const std::size_t i = std::size_t(core::BudgetData::amountIndex(c, m, sub));
        amounts[i] = run.held.amounts[i];
      }
  // A hang-up at the save's disk prompt still writes the transfer's result.
  platform::SaveOnHangUp onHangUp(
      s.machine, [&] { common::saveActualAmounts(s, amounts, run.year.fourDigits); });
  if (!common::saveActualAmounts(s, amounts, run.year.fourDigits)) return;
  s.state.budget.actualAmounts = amounts;
  s.state.budget.year = run.year.fourDigits;
  s.state.lastMenu = core::last_menu::kBudgetFunctions;
}

void loadTransferAndSave(common::Session& s) {
  if (startedFromMainMenu(s) && !loadTitlesAndBudget(s)) return;
  TransferRun run(s);
  run.held = startedFromMainMenu(s) ? readHeldActuals(s)
                                    : HeldActuals{s.state.budget.actualAmounts, s.state.budget.year};
  if (transfer(s, run)) save(s, run);
}

}  // namespace

void run(common::Session& s) {
  s.moduleStart();
  for (;;) {
    loadTransferAndSave(s);
    const std::string next = startedFromMainMenu(s) ? "mainmenu" : "budmenu";
    // Esc at the program-disk prompt starts the run again.
    s.chain.startWithRetry(next, "PROGRAM DISK 1", common::keyline::kEscape, [] { return true; });
  }
}

}  // namespace modules::budpost
