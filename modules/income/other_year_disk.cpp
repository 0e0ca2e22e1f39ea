#include "modules/income/other_year_disk.h"

#include <string>

#include "common/keys.h"
#include "common/prompts.h"
#include "core/text.h"
#include "formats/budget_files.h"

namespace modules::income {

namespace {

namespace key = common::key;
using common::Session;

constexpr const char* kOtherDisk = "ANOTHER YEAR'S BUDGET DATA DISK";

using core::trimmed;

enum class DiskRead { Read, Unreadable, Damaged };

// The four files into `out`; Unreadable when the drive failed (the trap
// has said why), Damaged when a file does not decode.
DiskRead readBudgetDisk(Session& s, core::BudgetData& out) {
  const platform::Drives& drives = s.machine.drives();
  const char drive = s.dataDrive();
  if (!s.trap.check(drives.probe(drive, "acval.dat"))) return DiskRead::Unreadable;
  std::string titles, budget, actual, year;
  if (!s.trap.check(drives.readFile(drive, "bucat.dat", titles)) || !s.trap.check(drives.readFile(drive, "buval.dat", budget)) ||
      !s.trap.check(drives.readFile(drive, "acval.dat", actual)) || !s.trap.check(drives.readFile(drive, "year.dat", year)))
    return DiskRead::Unreadable;
  core::BudgetData d;
  const bool whole = formats::decodeTitles(titles, d) == formats::ItemStatus::Ok &&
                     formats::decodeAmounts(budget, d.budgetAmounts) == formats::ItemStatus::Ok &&
                     formats::decodeAmounts(actual, d.actualAmounts) == formats::ItemStatus::Ok &&
                     formats::decodeYear(year, d.year) == formats::ItemStatus::Ok;
  if (!whole) return DiskRead::Damaged;
  out = std::move(d);
  return DiskRead::Read;
}

common::Key sayAndWait(Session& s, const std::string& text) {
  common::showKeyLine(s, common::keyline::kMenu);
  common::showPrompt(s, text);
  s.machine.tone(440, 10);
  return s.keyboard.readKey();
}

// The user's own disk back in the drive: its year.dat reads `year`. Esc
// leaves whatever is in the drive.
void askForOwnDisk(Session& s, const std::string& year) {
  const common::DiskRequest request{.disk = common::kBudgetDisk,
                                    .drive = s.dataDrive(),
                                    .keyLine = common::keyline::kEscape,
                                    .first = common::Retry::AfterDiskPrompt};
  common::withDiskPrompt(s, request, [&] {
    std::string bytes, found;
    return s.machine.drives().readFile(s.dataDrive(), "year.dat", bytes) == platform::kOk &&
           formats::decodeYear(bytes, found) == formats::ItemStatus::Ok && trimmed(found) == year;
  });
}

}  // namespace

std::optional<core::BudgetData> readOtherYearDisk(Session& s) {
  const std::string year = trimmed(s.budget().year);
  for (;;) {
    common::showKeyLine(s, common::keyline::kMenu);
    if (key::isEsc(common::diskPrompt(s, kOtherDisk, s.dataDrive()))) {
      s.screen.clearPromptLine();
      return std::nullopt;
    }
    core::BudgetData other;
    const DiskRead read = readBudgetDisk(s, other);
    if (read == DiskRead::Unreadable) continue;
    common::Key k{};
    if (read == DiskRead::Damaged)
      k = sayAndWait(s, "THIS BUDGET DATA DISK IS DAMAGED - PRESS ANY KEY TO CONTINUE");
    else if (trimmed(other.year) == year)
      k = sayAndWait(s, "THIS DISK HOLDS " + year.substr(0, 4) + " AS YOURS DOES - PRESS ANY KEY TO CONTINUE");
    else {
      askForOwnDisk(s, year);
      s.screen.clearPromptLine();
      return other;
    }
    if (key::isEsc(k)) {
      s.screen.clearPromptLine();
      return std::nullopt;
    }
  }
}

}  // namespace modules::income
