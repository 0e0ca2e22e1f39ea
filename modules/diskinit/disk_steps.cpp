/*
 * Carries out the steps the initializations have in common: asking, reading templates, waiting for
 * a usable disk and writing whole files. Reads and writes go through the session's error trap and
 * come back as a plain bool. Inside a disk prompt a false result brings the prompt and another
 * try; elsewhere the caller decides. blankDiskReady has to come before the first writeDataFile,
 * because writing itself does not look at what the disk holds.
 */
#include "modules/diskinit/disk_steps.h"

#include "common/keys.h"
#include "common/prompts.h"
#include "formats/budget_files.h"

namespace modules::diskinit {

using common::Session;
namespace key = common::key;

bool askYes(Session& s, std::string_view question) {
  return common::askYesNo(s, question, {common::keyline::kMenu, true}) == common::Answer::Yes;
}

void showInitializing(Session& s) {
  s.screen.clearPromptLine();
  s.screen.printAt(2, 34, "INITIALIZING");
  s.machine.show();  // seen while the work runs, before any key wait
  s.screen.paintKeyBar();
}

bool readFromProgramDisk1(Session& s, const std::function<bool()>& read) {
  const common::DiskRequest request{
      .disk = "PROGRAM DISK 1", .drive = s.state.programLetter(), .keyLine = common::keyline::kMenu};
  return common::withDiskPrompt(s, request, [&] {
    common::showPrompt(s, common::kStandBy);
    s.screen.paintKeyBar();
    // The probe comes first because alcat.dat is also on transaction disks and bucat.dat on budget
    // disks; without it their tables could be read as the program disk's.
    return s.trap.check(s.machine.drives().probe(s.state.programLetter(), "xchart.mdl")) && read();
  });
}

bool itemsRead(Session& s, formats::ItemStatus status) {
  if (status == formats::ItemStatus::Ok) return true;
  // Any status but Ok is reported as the same input-past-end error, and the result is false
  // whatever the trap returns.
  s.trap.check(platform::kInputPastEnd);
  return false;
}

bool readDriveFile(Session& s, char drive, std::string_view name, std::string& bytes) {
  return s.trap.check(s.machine.drives().readFile(drive, name, bytes));
}

bool readAssetTemplate(Session& s, char drive, formats::AssetTemplate& assets) {
  std::string bytes;
  return readDriveFile(s, drive, "alcat.dat", bytes) && itemsRead(s, formats::decodeAssetTemplate(bytes, assets));
}

// The titles' file name depends on the disk: bucat.dat on PROGRAM DISK 1, trcat.dat on an old
// transaction disk. If the titles fail, the asset table is not read.
bool readTemplates(Session& s, char drive, std::string_view titlesFile, Templates& t) {
  std::string titles;
  return readDriveFile(s, drive, titlesFile, titles) && itemsRead(s, formats::decodeTitles(titles, t.titles)) &&
         readAssetTemplate(s, drive, t.assets);
}

bool loadAssetTemplate(Session& s, formats::AssetTemplate& assets) {
  return readFromProgramDisk1(s, [&] { return readAssetTemplate(s, s.state.programLetter(), assets); });
}

bool loadTemplates(Session& s, Templates& t) {
  return readFromProgramDisk1(s, [&] { return readTemplates(s, s.state.programLetter(), "bucat.dat", t); });
}

namespace {

// Only a disk on which the marker file is not found may be initialized.
bool markerAbsent(Session& s) {
  // A marker that opens and a drive error both give false, and blankDiskReady then asks for a disk
  // again.
  platform::DosError e = s.machine.drives().probe(s.state.dataLetter(), "tavorin");
  s.trap.check(e);
  return e == platform::kFileNotFound;
}

// The marker files of the suite's data disks, and what each question calls
// their files.
struct DataDiskKind {
  std::string_view marker;
  std::string_view files;
};
// Each marker is a file that kind's own initialization writes.
constexpr DataDiskKind kDataDisks[] = {
    {"acval.dat", "BUDGET"}, {"TRECORD.CNT", "TRANSACTION"}, {"ARECORD.CNT", "ASSET/LIAB"}};

// The wording must match the questions the initializations pass to blankDiskReady letter for
// letter, because otherKindsWrittenOver knows its own kind by comparing the texts. A difference
// would ask the user twice about the same files.
std::string overwriteQuestion(std::string_view files) {
  return std::string(files) + " FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)";
}

// The disk of another kind is written over only when the user says so:
// its memo pad would go, and its other files would look like this kind's.
bool otherKindsWrittenOver(Session& s, std::string_view ownQuestion) {
  for (const DataDiskKind& kind : kDataDisks) {
    const std::string question = overwriteQuestion(kind.files);
    if (question == ownQuestion) continue;
    // Asked without the trap, as a missing marker is the usual case here.
    if (s.machine.drives().probe(s.state.dataLetter(), kind.marker) != platform::kOk) continue;
    if (!askYes(s, question)) return false;
  }
  return true;
}

}  // namespace

bool blankDiskReady(Session& s, std::string_view testFile, std::string_view question,
                    bool afterFailedWrite) {
  // After a failed write the first prompt comes with the bare key bar.
  const common::DiskRequest request{.disk = "A BLANK, FORMATTED DISK",
                                    .drive = s.state.dataLetter(),
                                    .first = common::Retry::AfterDiskPrompt,
                                    .eachRound = [&] {
                                      // The flag is this function's own copy, cleared after the
                                      // first round, so later prompts show the menu key line
                                      // again.
                                      if (afterFailedWrite)
                                        s.screen.paintKeyBar();
                                      else
                                        common::showKeyLine(s, common::keyline::kMenu);
                                      afterFailedWrite = false;
                                    }};
  // A "no" is kept here while the callback still returns true; returning false would bring the
  // disk prompt again instead of giving up.
  bool writeOver = true;
  if (!common::withDiskPrompt(s, request, [&] {
        if (!markerAbsent(s)) return false;
        // No files to write over is the usual case, not a failure.
        if (s.trap.check(s.machine.drives().probe(s.state.dataLetter(), testFile))) writeOver = askYes(s, question);
        return true;
      }))
    return false;
  if (!writeOver) return false;
  // Runs after the disk prompt has ended, so a "no" to another kind's question also gives up.
  if (!otherKindsWrittenOver(s, question)) return false;
  showInitializing(s);
  return true;
}

bool writeDataFile(Session& s, std::string_view name, std::string_view bytes) {
  return s.trap.check(s.machine.drives().writeFile(s.state.dataLetter(), name, bytes));
}

// The heading is 32 blanks and 10 characters of text, 42 in all, as wide as the blank lines below
// it.
std::string freshMemo() {
  std::string memo = formats::plainLine(std::string(32, ' ') + " MEMO PAD:");
  for (int i = 0; i < 10; ++i) memo += formats::plainLine(std::string(42, ' '));
  return memo;
}

std::string todayMonthDayYear(const Session& s) {
  const std::string& date = s.state.todayDate;  // MM-DD-YYYY
  // Takes two characters from a position, or "00" when the date is too short: "03-15-1988" gives
  // "03", "15" and "88", so "031588".
  auto part = [&](std::size_t from) { return from + 2 <= date.size() ? date.substr(from, 2) : std::string("00"); };
  return part(0) + part(3) + part(8);
}

}  // namespace modules::diskinit
