/*
 * Settles a machine folder's drive letters, finds the budget data disk a statement is drawn from,
 * and loads the template that lays it out. The three public functions run in that order, since
 * findBudgetDisk needs the drives machineDisks set up and incomeTemplate needs the results of
 * both. Failures come back inside core::Expected as finished messages, which name the disk by its
 * shown text.
 */
#include "commands/income_statement_disks.h"

#include <algorithm>
#include <vector>

#include "core/text.h"
#include "formats/budget_files.h"
#include "formats/config_file.h"
#include "formats/income_statement.h"

namespace commands {

namespace {

namespace fs = std::filesystem;

// Probes for the files before reading, so that an absent file is reported as the wrong disk and an
// unreadable one as damage. Only kFileNotFound counts as absent; after another probe error the
// read decides.
core::Expected<core::BudgetData> readBudgetDisk(const FoundDisk& disk) {
  for (const char* name : formats::kBudgetFileNames)
    if (disk.drives.probe(disk.letter, name) == platform::kFileNotFound)
      return core::fail(disk.shown + " is not a budget data disk: " + name + " is missing");
  core::BudgetData d;
  const core::Status read = formats::readBudgetFiles(disk.drives, disk.letter, formats::kAllBudgetFiles, d);
  if (!read) return core::fail(disk.shown + ": " + read.where() + " is damaged or cut short");
  return d;
}

}  // namespace

core::Expected<MachineDisks> machineDisks(const std::string& folderArg) {
  std::error_code ec;
  const fs::path folder = fs::absolute(folderArg, ec);
  if (ec || folderArg.empty() || !fs::is_directory(folder, ec))
    return core::fail("there is no machine folder " + folderArg);
  // Read as the suite reads it; without one, B where it exists, else A.
  formats::Configuration defaults;
  defaults.dataDrive = fs::is_directory(folder / "B", ec) ? 'B' : 'A';
  const core::Expected<formats::Configuration> c = formats::readConfiguration(folder, defaults);
  if (!c) return core::fail(c.message());
  return MachineDisks{folder, platform::Drives(folder), c->dataDrive, c->programDrive};
}

core::Expected<FoundDisk> findBudgetDisk(const MachineDisks& m, const std::optional<std::string>& year) {
  FoundDisk own{m.drives, m.dataDrive,
                "drive " + std::string(1, m.dataDrive) + " (" + m.drives.driveFolder(m.dataDrive).string() + ")", {}};
  // Without a year there is one candidate, so its own failure is the answer. With a year, a disk
  // that does not read is just passed over.
  if (!year) {
    if (!m.drives.hasDiskette(m.dataDrive)) return core::fail(own.shown + " holds no disk");
    core::Expected<core::BudgetData> data = readBudgetDisk(own);
    if (!data) return core::fail(data.message());
    own.data = std::move(*data);
    return own;
  }
  std::vector<FoundDisk> candidates{own};
  std::vector<fs::path> shelf;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(m.folder / "disks", ec))
    if (entry.is_directory(ec)) shelf.push_back(entry.path());
  // directory_iterator promises no order; sorting makes the same diskette win each time when two
  // carry the same year.
  std::sort(shelf.begin(), shelf.end());
  for (const fs::path& p : shelf) candidates.push_back({m.drives.withDiskette(m.dataDrive, p), m.dataDrive, p.string(), {}});
  for (FoundDisk& c : candidates) {
    core::Expected<core::BudgetData> data = readBudgetDisk(c);
    // The year stored on the disk decides, not the folder's name, and blanks around it do not
    // count.
    if (!data || core::trimmed(data->year) != *year) continue;
    c.data = std::move(*data);
    // c refers into the vector, so a plain return would copy the whole data set.
    return std::move(c);
  }
  return core::fail("no budget data disk of " + *year + " in " + own.shown + " or " + (m.folder / "disks").string());
}

core::Expected<formats::StatementTemplate> incomeTemplate(const MachineDisks& m, const FoundDisk& disk) {
  struct Source {
    const platform::Drives& drives;
    char letter;
    std::string shown;
  };
  const Source sources[] = {
      {disk.drives, disk.letter, disk.shown},
      {m.drives, m.programDrive,
       "the program disk in drive " + std::string(1, m.programDrive) + " (" +
           m.drives.driveFolder(m.programDrive).string() + ")"}};
  for (const Source& from : sources) {
    std::string text, index;
    const bool hasText = from.drives.readFile(from.letter, "in.st", text) == platform::kOk;
    const bool hasIndex = from.drives.readFile(from.letter, "in.idx", index) == platform::kOk;
    // A source with neither file passes the search on, but half a pair ends it, so the text of one
    // disk is never joined to the index of another.
    if (!hasText && !hasIndex) continue;
    if (!hasText || !hasIndex) return core::fail(from.shown + ": " + (hasText ? "in.idx" : "in.st") + " is missing");
    formats::StatementTemplate t;
    std::string error;
    if (!formats::parseStatementTemplate(text, index, t, error)) return core::fail(from.shown + ": " + error);
    if (std::optional<std::string> fault = formats::incomeTemplateFault(t)) return core::fail(from.shown + ": " + *fault);
    return t;
  }
  return core::fail("no in.st and in.idx on " + disk.shown + " or on " + sources[1].shown);
}

}  // namespace commands
