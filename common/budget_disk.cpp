#include "common/budget_disk.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/keys.h"
#include "common/prompts.h"
#include "formats/budget_files.h"

namespace common {

using formats::encodeAmounts;
using formats::encodeTitles;
using formats::encodeYear;

namespace {

constexpr const char* kTitlesFile = "bucat.dat";
constexpr const char* kBudgetFile = "buval.dat";
constexpr const char* kActualFile = "acval.dat";
constexpr const char* kYearFile = "year.dat";
constexpr std::string_view kSaving = "SAVING BUDGET/ACTUAL DATA";

// The disk-present probe: acval.dat is on every budget data disk.
bool budgetDiskPresent(Session& s) {
  return s.trap.check(s.machine.drives().probe(s.state.dataLetter(), kActualFile));
}

void showActivityLine(Session& s, std::string_view text) {
  s.screen.setNormalColors();
  s.screen.clearPromptLine();
  s.screen.printAt(2, 27, text);
  s.machine.show();  // seen while the work runs, before any key wait
}

// How a procedure asks for the disk after a failure.
struct DiskPromptStyle {
  std::string_view keyLine;  // empty: the key line is cleared
  bool escapable = false;    // Esc at the prompt gives up
};

DiskRequest budgetDisk(Session& s, const DiskPromptStyle& style) {
  return {.disk = kBudgetDisk,
          .drive = s.state.dataLetter(),
          .keyLine = style.keyLine,
          .clearKeyLine = true,
          .escapable = style.escapable};
}

struct FileImage {
  const char* name;
  std::string bytes;
};

struct SaveStyle {
  DiskPromptStyle prompt;
  bool activityLine = false;
  bool clearKeyLine = false;  // before the activity line
};

// Every save: probe, then each file replaced whole; any failure asks for
// the disk and starts again from the first file. False only when an
// escapable prompt was escaped.
bool writeBudgetFiles(Session& s, const std::vector<FileImage>& files,
                      const SaveStyle& style) {
  // All files flushed, then renamed, then the folder flushed once.
  std::vector<platform::FileImage> images;
  for (const FileImage& f : files) images.push_back({f.name, f.bytes});
  platform::Drives& drives = s.machine.drives();
  // Ending on a hang-up: one try, no prompt, no error box, and only onto
  // the budget data disk; a failure leaves the old files whole.
  if (s.machine.ending())
    return drives.probe(s.state.dataLetter(), kActualFile) == platform::kOk &&
           drives.writeFiles(s.state.dataLetter(), images) == platform::kOk;
  return withDiskPrompt(s, budgetDisk(s, style.prompt), [&] {
    if (!budgetDiskPresent(s)) return false;
    if (style.clearKeyLine) s.screen.paintKeyBar();
    if (style.activityLine) showActivityLine(s, kSaving);
    return s.trap.check(drives.writeFiles(s.state.dataLetter(), images));
  });
}

// The four files into `data`, in their order; the trap has the first
// failure.
bool readAllBudgetFiles(Session& s, core::BudgetData& data) {
  const core::Status read = formats::readBudgetFiles(s.machine.drives(), s.state.dataLetter(), formats::kAllBudgetFiles, data);
  return read || s.trap.check(platform::DosError(read.dosError()));
}

}  // namespace

bool loadBudgetData(Session& s) {
  if (s.state.budgetLoaded == 1) return true;
  const DiskPromptStyle prompt{keyline::kMenu, true};
  return withDiskPrompt(s, budgetDisk(s, prompt), [&] {
    s.screen.clearWorkArea(4);
    showActivityLine(s, "LOADING");
    s.screen.print(" BUDGET/ACTUAL DATA");
    s.machine.show();
    if (!budgetDiskPresent(s)) return false;
    // Decoded into a copy: a damaged file leaves the data set as it was.
    core::BudgetData loaded = s.state.budget;
    if (!readAllBudgetFiles(s, loaded)) return false;
    s.state.budget = std::move(loaded);
    s.state.budgetLoaded = 1;
    return true;
  });
}

void saveTitlesAndBudget(Session& s) {
  const core::BudgetData& data = s.state.budget;
  writeBudgetFiles(s,
                   {{kTitlesFile, encodeTitles(data)}, {kBudgetFile, encodeAmounts(data.budgetAmounts)}},
                   {{}, true, false});
}

void saveBudgetAmounts(Session& s) {
  writeBudgetFiles(s, {{kBudgetFile, encodeAmounts(s.state.budget.budgetAmounts)}}, {{}, false, false});
}

void saveTitles(Session& s) {
  writeBudgetFiles(s, {{kTitlesFile, encodeTitles(s.state.budget)}}, {{}, true, false});
}

bool saveActualAmounts(Session& s, const std::array<float, core::kAmounts>& actual,
                       const std::string& year) {
  return writeBudgetFiles(s, {{kActualFile, encodeAmounts(actual)}, {kYearFile, encodeYear(year)}},
                          {{keyline::kMenu, true}, true, true});
}

}  // namespace common
