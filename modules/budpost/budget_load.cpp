#include "modules/budpost/budget_load.h"

#include "common/keys.h"
#include "common/prompts.h"
#include "formats/budget_files.h"

namespace modules::budpost {

namespace {

// A file cut short fails as input past its end; garbage where an item
// belongs as a damaged disk.
bool decoded(common::Session& s, formats::ItemStatus status) {
  switch (status) {
    case formats::ItemStatus::Ok:
      return true;
    case formats::ItemStatus::PastEnd:
      return s.check(platform::kInputPastEnd);
    default:
      return s.check(platform::kDiskMediaError);
  }
}

bool readFile(common::Session& s, const char* name, std::string& bytes) {
  return s.check(s.machine.drives().readFile(s.dataDrive(), name, bytes));
}

}  // namespace

bool loadTitlesAndBudget(common::Session& s) {
  const common::DiskRequest request{
      .disk = common::kBudgetDisk, .drive = s.dataDrive(), .keyLine = common::keyline::kMenu};
  return common::withDiskPrompt(s, request, [&] {
    if (!s.check(s.machine.drives().probe(s.dataDrive(), "buval.dat"))) return false;
    common::showPrompt(s, common::kStandBy);
    s.paintKeyBar();
    core::BudgetData loaded = s.budget();
    std::string bytes;
    if (!readFile(s, "buval.dat", bytes) ||
        !decoded(s, formats::decodeAmounts(bytes, loaded.budgetAmounts)) ||
        !readFile(s, "bucat.dat", bytes) || !decoded(s, formats::decodeTitles(bytes, loaded)))
      return false;
    s.budget().budgetAmounts = loaded.budgetAmounts;
    s.budget().titleSlots = loaded.titleSlots;
    s.state.budgetLoaded = 1;
    return true;
  });
}

HeldActuals readHeldActuals(common::Session& s) {
  HeldActuals held;
  std::string bytes;
  platform::Drives& drives = s.machine.drives();
  if (drives.readFile(s.dataDrive(), "acval.dat", bytes) != platform::kOk ||
      formats::decodeAmounts(bytes, held.amounts) != formats::ItemStatus::Ok ||
      drives.readFile(s.dataDrive(), "year.dat", bytes) != platform::kOk ||
      formats::decodeYear(bytes, held.year) != formats::ItemStatus::Ok)
    return {};
  return held;
}

}  // namespace modules::budpost
