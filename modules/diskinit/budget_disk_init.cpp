// A budget data disk: the budget files, the statement pages of PROGRAM
// DISK 3, the planner's empty files, the year and a fresh memo pad.
#include <string>
#include <vector>

#include "common/keys.h"
#include "common/prompts.h"
#include "formats/budget_files.h"
#include "formats/transaction_files.h"
#include "modules/diskinit/disk_steps.h"
#include "modules/diskinit/initializations.h"

namespace modules::diskinit {

namespace {

using common::Session;
namespace key = common::key;

// A statement's page and its index are both copied as exactly this many text items.
constexpr int kStatementLines = 66;

// Gives one line of 0 for each of the kAmounts amounts; the same text fills buval.dat and
// acval.dat, so both start with equal length.
std::string zeroAmounts() {
  std::string out;
  for (int i = 0; i < core::kAmounts; ++i) out += formats::numberLine(0);
  return out;
}

// The bound is inclusive: 51 lines, 0 to 50, one more than the 50 blank records written to ws.dat.
std::string plannerIndex() {
  std::string out;
  for (int i = 0; i <= 50; ++i) out += formats::numberLine(i);
  return out;
}

// Each line is 80 characters before its ending: 23 stars, 34 of text, 23 stars. The file gets its
// full 1200 lines at once.
std::string plannerPlan() {
  const std::string stars(23, '*');
  const std::string line = formats::plainLine(stars + " ALLOCATED FOR THE FINANCIAL PLAN " + stars);
  std::string out;
  out.reserve(line.size() * 1200);
  for (int i = 0; i < 1200; ++i) out += line;
  return out;
}

// Fails when the file holds fewer than 66 items; whatever follows the 66th is not looked at. The
// copy is cleared first, so a new try after a failure does not append to a half-read one.
bool readStatementFile(Session& s, const std::string& name, std::string& copy) {
  std::string bytes;
  if (!readDriveFile(s, s.state.programLetter(), name, bytes)) return false;
  formats::ItemReader reader(bytes);
  copy.clear();
  for (int i = 0; i < kStatementLines; ++i) {
    std::string line;
    if (!itemsRead(s, reader.readText(line))) return false;
    copy += formats::quotedLine(line);
  }
  return true;
}

// One statement's page and index (in.st and in.idx, or ba.st and ba.idx),
// read from PROGRAM DISK 3 and written on the budget disk. With one drive
// for both the user swaps the disks in between.
Written copyStatement(Session& s, const std::string& name) {
  const bool oneDrive = s.state.programLetter() == s.state.dataLetter();
  std::string page;
  std::string index;
  // With one drive the program disk is asked for before the first try too.
  const common::DiskRequest request{.disk = "PROGRAM DISK 3",
                                    .drive = s.state.programLetter(),
                                    .keyLine = common::keyline::kMenu,
                                    .first = oneDrive ? common::Retry::AfterDiskPrompt : common::Retry::Now};
  // Both files are read into memory in one round, before the budget disk is needed. If the index
  // fails, the next round reads the page again too.
  if (!common::withDiskPrompt(s, request, [&] {
        common::showPrompt(s, common::kStandBy);
        s.screen.paintKeyBar();
        return readStatementFile(s, name + ".st", page) && readStatementFile(s, name + ".idx", index);
      }))
    return Written::Abandoned;
  // With two drives the budget disk is still in its own drive, so no swap is asked for.
  if (oneDrive) {
    if (key::isEsc(common::budgetDiskPrompt(s))) return Written::Abandoned;
  }
  showInitializing(s);
  if (!writeDataFile(s, name + ".st", page) || !writeDataFile(s, name + ".idx", index))
    return Written::Failed;
  return Written::Done;
}

// Writes the files in a fixed order and stops at the first failure. The caller then starts over
// from bucat.dat, so a Failed run leaves nothing to resume; Abandoned from a statement copy is
// passed up unchanged.
Written writeBudgetFiles(Session& s, const Templates& t) {
  const std::string zeros = zeroAmounts();
  if (!writeDataFile(s, "bucat.dat", formats::encodeTitles(t.titles)) ||
      !writeDataFile(s, "buval.dat", zeros) || !writeDataFile(s, "acval.dat", zeros))
    return Written::Failed;
  for (const char* statement : {"in", "ba"})
    if (Written w = copyStatement(s, statement); w != Written::Done) return w;
  const std::string& date = s.state.todayDate;
  // The last four characters are the year: "03-15-1988" gives "1988". A shorter date is taken
  // whole, since size() - 4 would wrap around.
  const std::string year = date.size() >= 4 ? date.substr(date.size() - 4) : date;
  bool written = writeDataFile(s, "ws.inf", plannerIndex()) &&
                 writeDataFile(s, "ws.dat", formats::blankRecords(50, 105)) &&
                 writeDataFile(s, "gi.dat", formats::blankRecords(50, 363)) &&
                 writeDataFile(s, "ii.dat", formats::blankRecords(50, 200)) &&
                 writeDataFile(s, "plan", plannerPlan()) &&
                 writeDataFile(s, "year.dat", formats::encodeYear(year)) &&
                 writeDataFile(s, "memo.dat", freshMemo());
  return written ? Written::Done : Written::Failed;
}

}  // namespace

void initializeBudgetDisk(Session& s) {
  if (!askYes(s, "DO YOU WANT TO INITIALIZE A BUDGET DATA DISK?(Y/N)")) {
    s.screen.clearPromptLine();
    return;
  }
  Templates templates;
  if (!loadTemplates(s, templates)) return;
  // Only Failed comes round again, with the templates already in memory; Done and Abandoned both
  // end here.
  for (bool failed = false;; failed = true) {
    if (!blankDiskReady(s, "bucat.dat", "BUDGET FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)",
                        failed))
      return;
    if (writeBudgetFiles(s, templates) != Written::Failed) return;
  }
}

}  // namespace modules::diskinit
