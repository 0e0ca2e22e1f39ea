/*
 * Brings the budget disk's figures into a run that did not get them from budmenu. The titles and
 * budget amounts are required, so a failure leads to the disk prompt; the earlier actual amounts
 * are optional and fail silently.
 */
#include "modules/budpost/budget_load.h"

#include "common/keys.h"
#include "common/prompts.h"
#include "formats/budget_files.h"

namespace modules::budpost {

bool loadTitlesAndBudget(common::Session& s) {
  const common::DiskRequest request{
      .disk = common::kBudgetDisk, .drive = s.state.dataLetter(), .keyLine = common::keyline::kMenu};
  return common::withDiskPrompt(s, request, [&] {
    if (!s.trap.check(s.machine.drives().probe(s.state.dataLetter(), "buval.dat"))) return false;
    common::showPrompt(s, common::kStandBy);
    s.screen.paintKeyBar();
    // Reading into a copy keeps the session's data whole when the second file fails after the
    // first was read.
    core::BudgetData loaded = s.state.budget;
    const core::Status read = formats::readBudgetFiles(s.machine.drives(), s.state.dataLetter(),
                                                       {formats::BudgetFile::Budget, formats::BudgetFile::Titles}, loaded);
    if (!read) return s.trap.check(platform::DosError(read.dosError()));
    // Just these two parts are taken over; the actual amounts and the year change at the save.
    s.state.budget.budgetAmounts = loaded.budgetAmounts;
    s.state.budget.titleSlots = loaded.titleSlots;
    s.state.budgetLoaded = 1;
    return true;
  });
}

HeldActuals readHeldActuals(common::Session& s) {
  HeldActuals held;
  std::string bytes;
  platform::Drives& drives = s.machine.drives();
  // The steps share one buffer, so each file is decoded before the next is read. Amounts without a
  // readable year are dropped too, since nobody could tell which year they belong to.
  if (drives.readFile(s.state.dataLetter(), "acval.dat", bytes) != platform::kOk ||
      formats::decodeAmounts(bytes, held.amounts) != formats::ItemStatus::Ok ||
      drives.readFile(s.state.dataLetter(), "year.dat", bytes) != platform::kOk ||
      formats::decodeYear(bytes, held.year) != formats::ItemStatus::Ok)
    return {};
  return held;
}

}  // namespace modules::budpost
