#include "modules/planner/planner_disk.h"

#include <cstdlib>

#include "common/keys.h"
#include "common/prompts.h"

namespace modules::planner {

namespace {

using common::Session;
namespace key = common::key;

constexpr const char* kProbeFile = "acval.dat";

enum class Read { Ok, Missing, Failed };

Read readOne(Session& s, const char* name, std::string& out) {
  const platform::DosError e = s.machine.drives().readFile(s.dataDrive(), name, out);
  if (e == platform::kFileNotFound) return Read::Missing;
  return s.check(e) ? Read::Ok : Read::Failed;
}

// Y: the files start empty; N or Esc: nothing is written.
bool offerEmptyFiles(Session& s, const std::string& fault) {
  s.clearWorkArea(3);
  s.setAlertColors();
  s.printAt(4, 3, fault.substr(0, 76));
  s.setNormalColors();
  if (common::askYesNo(s, "THE PLANNER FILES CANNOT BE READ. START THEM EMPTY?(Y/N)", {common::keyline::kMenu}) !=
      common::Answer::Yes)
    return false;
  s.clearWorkArea(3);
  savePlanner(s, formats::PlannerBook{});
  return true;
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
  bool loaded = false;
  const common::DiskRequest request{
      .disk = common::kBudgetDisk, .drive = s.dataDrive(), .keyLine = common::keyline::kMenu};
  common::withDiskPrompt(s, request, [&] {
    if (!s.check(s.machine.drives().probe(s.dataDrive(), kProbeFile))) return false;
    formats::PlannerBytes b;
    const struct {
      const char* name;
      std::string* bytes;
    } files[] = {{formats::kPlanListFile, &b.list},
                 {formats::kPlanHeaderFile, &b.headers},
                 {formats::kPlanFiguresFile, &b.figures},
                 {formats::kPlanItemsFile, &b.items},
                 {formats::kPlanTextFile, &b.text}};
    std::string missing;
    bool failed = false;
    for (const auto& f : files) {
      const Read r = readOne(s, f.name, *f.bytes);
      if (r == Read::Failed) failed = true;
      if (r == Read::Missing && missing.empty()) missing = f.name;
      if (failed) break;
    }
    if (failed) return false;
    if (!missing.empty())
      loaded = offerEmptyFiles(s, "THE BUDGET DATA DISK HAS NO " + missing);
    else if (auto fault = formats::decodePlanner(b, book))
      loaded = offerEmptyFiles(s, *fault);
    else
      loaded = true;
    return true;
  });
  return loaded;
}

void savePlanner(Session& s, const formats::PlannerBook& book) {
  const formats::PlannerBytes b = formats::encodePlanner(book);
  const std::vector<platform::FileImage> images = {{formats::kPlanListFile, b.list},
                                                   {formats::kPlanHeaderFile, b.headers},
                                                   {formats::kPlanFiguresFile, b.figures},
                                                   {formats::kPlanItemsFile, b.items},
                                                   {formats::kPlanTextFile, b.text}};
  platform::Drives& drives = s.machine.drives();
  if (s.machine.ending()) {
    if (drives.probe(s.dataDrive(), kProbeFile) == platform::kOk) drives.writeFiles(s.dataDrive(), images);
    return;
  }
  const common::DiskRequest request{
      .disk = common::kBudgetDisk, .drive = s.dataDrive(), .clearKeyLine = true, .escapable = false};
  common::withDiskPrompt(s, request, [&] {
    return s.check(drives.probe(s.dataDrive(), kProbeFile)) && s.check(drives.writeFiles(s.dataDrive(), images));
  });
}

}  // namespace modules::planner
