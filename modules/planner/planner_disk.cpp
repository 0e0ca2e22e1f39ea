#include "modules/planner/planner_disk.h"

#include <cstdlib>
#include <optional>

#include "common/keys.h"
#include "common/prompts.h"

namespace modules::planner {

namespace {

using common::Session;
namespace key = common::key;

constexpr const char* kProbeFile = "acval.dat";

enum class Read { Ok, Missing, Failed };

Read readOne(Session& s, const char* name, std::string& out) {
  const platform::DosError e = s.machine.drives().readFile(s.state.dataLetter(), name, out);
  if (e == platform::kFileNotFound) return Read::Missing;
  return s.trap.check(e) ? Read::Ok : Read::Failed;
}

// Y: the files start empty; N or Esc: nothing is written.
bool offerEmptyFiles(Session& s, const std::string& fault, const formats::PlannerBytes* current) {
  s.screen.clearWorkArea(3);
  s.screen.setAlertColors();
  s.screen.printAt(4, 3, fault.substr(0, 76));
  s.screen.setNormalColors();
  const common::Answer a = common::askYesNo(s, "THE PLANNER FILES CANNOT BE READ. START THEM EMPTY?(Y/N)",
                                            {common::keyline::kMenu, false});
  if (a != common::Answer::Yes) return false;
  s.screen.clearWorkArea(3);
  formats::PlannerBook empty;
  empty.diskMark = formats::diskMarkOf(*current);
  return savePlanner(s, empty);
}

}  // namespace

core::Day today(const Session& s) {
  const std::string& d = s.state.todayDate;
  core::Day out{2000, 1, 1};
  if (d.size() == 10) {
    const int m = std::atoi(d.substr(0, 2).c_str());
    const int day = std::atoi(d.substr(3, 2).c_str());
    const int y = std::atoi(d.substr(6, 4).c_str());
    if (m >= 1 && m <= 12 && y >= 1900 && day >= 1 && day <= core::daysInMonth(y, m)) out = {y, m, day};
  }
  return out;
}

bool loadPlanner(Session& s, formats::PlannerBook& book) {
  // A disk that holds the files: read, or offered to start empty.
  std::optional<bool> offered;
  const common::DiskRequest request{common::kBudgetDisk, s.state.dataLetter(), common::keyline::kMenu};
  const bool found = common::withDiskPrompt(s, request, [&] {
    if (!s.trap.check(s.machine.drives().probe(s.state.dataLetter(), kProbeFile))) return false;
    formats::PlannerBytes b;
    std::string missing;
    for (const formats::PlannerFile& f : formats::plannerFiles(b)) {
      const Read r = readOne(s, f.name, *f.bytes);
      if (r == Read::Failed) return false;
      if (r == Read::Missing && missing.empty()) missing = f.name;
    }
    if (!missing.empty())
      offered = offerEmptyFiles(s, "THE BUDGET DATA DISK HAS NO " + missing, &b);
    else if (auto fault = formats::decodePlanner(b, book))
      offered = offerEmptyFiles(s, *fault, &b);
    return true;
  });
  return found && offered.value_or(true);
}

bool savePlanner(Session& s, formats::PlannerBook& book) {
  const formats::PlannerBytes b = formats::encodePlanner(book);
  // ws.inf, the list, goes last: a save cut short after the records keeps
  // the old list, which never names a record the new files lack when a
  // plan was added.
  const std::vector<platform::FileImage> images = {{formats::kPlanHeaderFile, b.headers},
                                                   {formats::kPlanFiguresFile, b.figures},
                                                   {formats::kPlanItemsFile, b.items},
                                                   {formats::kPlanTextFile, b.text},
                                                   {formats::kPlanListFile, b.list}};
  platform::Drives& drives = s.machine.drives();
  // The disk holds the plans the book was read from (a missing ws.inf or
  // ws.dat reads as empty: the files the user agreed to start).
  auto sameDisk = [&] {
    std::string list, headers;
    drives.readFile(s.state.dataLetter(), formats::kPlanListFile, list);
    drives.readFile(s.state.dataLetter(), formats::kPlanHeaderFile, headers);
    return list + headers == book.diskMark;
  };
  if (s.machine.ending()) {
    if (drives.probe(s.state.dataLetter(), kProbeFile) == platform::kOk && sameDisk() &&
        drives.writeFiles(s.state.dataLetter(), images) == platform::kOk)
      book.diskMark = formats::diskMarkOf(b);
    return true;
  }
  // No way out but finishing, as every save of the budget data disk, but
  // from the prompt for the disk the plans came from.
  bool otherDisk = false;
  common::DiskRequest request{common::kBudgetDisk, s.state.dataLetter()};
  request.clearKeyLine = true;
  request.escapable = false;
  for (;;) {
    common::withDiskPrompt(s, request, [&] {
      if (!s.trap.check(drives.probe(s.state.dataLetter(), kProbeFile))) return false;
      if (!sameDisk()) return otherDisk = true;
      return s.trap.check(drives.writeFiles(s.state.dataLetter(), images));
    });
    if (!otherDisk) break;
    otherDisk = false;
    common::showKeyLine(s, common::keyline::kEscape);
    common::showPrompt(s, "THESE ARE NOT THE PLANS THAT WERE READ: PUT THEIR DISK IN DRIVE " +
                              std::string(1, s.state.dataLetter()) + " (ESC: NOT SAVED)");
    if (common::key::isEsc(s.keyboard.readKey())) {
      s.screen.clearPromptLine();
      return false;
    }
  }
  book.diskMark = formats::diskMarkOf(b);
  return true;
}

}  // namespace modules::planner
