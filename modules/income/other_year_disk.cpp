#include "modules/income/other_year_disk.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/box.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "core/text.h"
#include "formats/budget_files.h"
#include "modules/reports/boxes.h"
#include "platform/cp437.h"

namespace modules::income {

namespace {

namespace fs = std::filesystem;
namespace key = common::key;
using common::Session;

constexpr const char* kOtherDisk = "ANOTHER YEAR'S BUDGET DATA DISK";
constexpr int kTop = 6;
constexpr int kLeft = 16;
constexpr int kInner = 34;
constexpr int kMostShelved = 12;

enum class DiskRead { Read, Unreadable, Damaged };

// The four files of the disk in `drive` of `drives` into `out`. Unreadable
// when the drive failed (the trap has said why), Damaged when a file is cut
// short or does not decode.
DiskRead readBudgetDisk(Session& s, const platform::Drives& drives, char drive, core::BudgetData& out) {
  if (!s.trap.check(drives.probe(drive, "acval.dat"))) return DiskRead::Unreadable;
  core::BudgetData d;
  const core::Status read = formats::readBudgetFiles(drives, drive, formats::kAllBudgetFiles, d);
  if (!read) {
    if (read.dosError() == platform::kInputPastEnd || read.dosError() == platform::kDiskMediaError)
      return DiskRead::Damaged;
    s.trap.check(platform::DosError(read.dosError()));
    return DiskRead::Unreadable;
  }
  out = std::move(d);
  return DiskRead::Read;
}

common::Key sayAndWait(Session& s, const std::string& text) {
  common::showKeyLine(s, common::keyline::kMenu);
  common::showPrompt(s, text);
  s.machine.tone(440, 10);
  return s.keyboard.readKey();
}

// Read, or said why not: the key that answered (Esc gives up).
struct Outcome {
  std::optional<core::BudgetData> data;
  bool gaveUp = false;
};

Outcome checked(Session& s, DiskRead read, core::BudgetData&& other) {
  const std::string own = core::trimmed(s.state.budget.year);
  common::Key k{};
  if (read == DiskRead::Unreadable) return {};
  if (read == DiskRead::Damaged)
    k = sayAndWait(s, "THIS BUDGET DATA DISK IS DAMAGED - PRESS ANY KEY TO CONTINUE");
  else if (core::trimmed(other.year) == own)
    k = sayAndWait(s, "THIS DISK HOLDS " + own.substr(0, 4) + " AS YOURS DOES - PRESS ANY KEY TO CONTINUE");
  else
    return {std::move(other), false};
  return {std::nullopt, key::isEsc(k)};
}

// The user's own disk back in the drive: its year.dat reads `year`. Esc
// leaves whatever is in the drive.
void askForOwnDisk(Session& s, const std::string& year) {
  const common::DiskRequest request{.disk = common::kBudgetDisk,
                                    .drive = s.state.dataLetter(),
                                    .keyLine = common::keyline::kEscape,
                                    .first = common::Retry::AfterDiskPrompt};
  common::withDiskPrompt(s, request, [&] {
    core::BudgetData found;
    return formats::readBudgetFiles(s.machine.drives(), s.state.dataLetter(), {formats::BudgetFile::Year}, found) &&
           core::trimmed(found.year) == year;
  });
}

std::optional<core::BudgetData> fromTheDrive(Session& s) {
  for (;;) {
    common::showKeyLine(s, common::keyline::kMenu);
    if (key::isEsc(common::diskPrompt(s, kOtherDisk, s.state.dataLetter()))) return std::nullopt;
    core::BudgetData other;
    const DiskRead read = readBudgetDisk(s, s.machine.drives(), s.state.dataLetter(), other);
    Outcome o = checked(s, read, std::move(other));
    if (o.data) {
      askForOwnDisk(s, core::trimmed(s.state.budget.year));
      return o.data;
    }
    if (o.gaveUp) return std::nullopt;
  }
}

struct Shelved {
  fs::path folder;
  std::string name, year;
};

// The diskettes of disks/ whose year.dat reads a year other than this
// disk's, by name; at most as many as the list shows.
std::vector<Shelved> shelvedOtherYears(Session& s) {
  const platform::Drives& drives = s.machine.drives();
  const std::string own = core::trimmed(s.state.budget.year);
  std::vector<fs::path> folders;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(drives.machineFolder() / "disks", ec))
    if (e.is_directory(ec)) folders.push_back(e.path());
  std::sort(folders.begin(), folders.end());
  std::vector<Shelved> out;
  for (const fs::path& f : folders) {
    core::BudgetData d;
    const platform::Drives with = drives.withDiskette(s.state.dataLetter(), f);
    if (!formats::readBudgetFiles(with, s.state.dataLetter(), {formats::BudgetFile::Year}, d)) continue;
    const std::string year = core::trimmed(d.year);
    if (year.empty() || year == own) continue;
    // A folder's name is UTF-8; the screen shows code page 437.
    out.push_back({f, platform::cp437::fromUtf8(f.filename().string(), '?'), year});
    if (int(out.size()) == kMostShelved) break;
  }
  return out;
}

// The list over rows 6 on: each diskette with its year, then the drive.
// The chosen index (shelf.size() for the drive), or nothing after Esc.
std::optional<int> pickShelved(Session& s, const std::vector<Shelved>& shelf) {
  const int items = int(shelf.size()) + 1;
  auto text = [&](int i) {
    if (i == int(shelf.size())) return core::padded(" The disk in drive " + std::string(1, s.state.dataLetter()), kInner);
    const std::string year = " " + shelf[std::size_t(i)].year.substr(0, 4) + " ";
    return core::padded(" " + shelf[std::size_t(i)].name, kInner - year.size()) + year;
  };
  reports::SavedCells under(s, kTop, kLeft, kInner + 2, items + 2);
  common::drawBox(s.screen, kTop, kLeft, kInner, items);
  for (int i = 0; i < items; ++i) s.screen.printAt(kTop + 1 + i, kLeft + 1, text(i));
  common::showPrompt(s, common::kUseCommandKeys);
  common::showKeyLine(s, "<Esc> MENU  <" + s.screen.upDownArrows + "> SELECT DISK  <Enter> ENTER DISK");
  int cursor = 0;
  for (;;) {
    reports::showHighlighted(s, kTop + 1 + cursor, kLeft + 1, text(cursor));
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k) || key::isEnter(k)) {
      under.restore();
      if (key::isEsc(k)) return std::nullopt;
      return cursor;
    }
    if (!key::isUp(k) && !key::isDown(k)) continue;
    s.screen.printAt(kTop + 1 + cursor, kLeft + 1, text(cursor));
    cursor = (cursor + (key::isUp(k) ? items - 1 : 1)) % items;
  }
}

}  // namespace

std::optional<core::BudgetData> readOtherYearDisk(Session& s) {
  std::optional<core::BudgetData> result;
  for (;;) {
    const std::vector<Shelved> shelf = shelvedOtherYears(s);
    if (shelf.empty()) {
      result = fromTheDrive(s);
      break;
    }
    const std::optional<int> chosen = pickShelved(s, shelf);
    if (!chosen) break;
    if (*chosen == int(shelf.size())) {
      result = fromTheDrive(s);
      break;
    }
    // Read where it lies, as if it were in the drive: the drives stay as
    // they are.
    const platform::Drives with = s.machine.drives().withDiskette(s.state.dataLetter(), shelf[std::size_t(*chosen)].folder);
    core::BudgetData other;
    Outcome o = checked(s, readBudgetDisk(s, with, s.state.dataLetter(), other), std::move(other));
    if (o.data) {
      result = std::move(o.data);
      break;
    }
    if (o.gaveUp) break;
  }
  s.screen.clearPromptLine();
  return result;
}

}  // namespace modules::income
