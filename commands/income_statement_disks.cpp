#include "commands/income_statement_disks.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "commands/disk_files.h"
#include "core/text.h"
#include "formats/budget_files.h"
#include "formats/config_file.h"
#include "formats/income_statement.h"

namespace commands {

namespace {

namespace fs = std::filesystem;

// A plain file of the folder by its name in any case, as the drives read it.
std::optional<std::string> readNamed(const fs::path& folder, const std::string& name) {
  return readDiskFile(folder, name);
}

using core::trimmed;

bool readBudgetDisk(const fs::path& folder, core::BudgetData& out, std::string& error) {
  core::BudgetData d;
  const core::Status read = formats::readBudgetFiles(diskFolderDrives(folder), 'A', formats::kAllBudgetFiles, d);
  if (!read) {
    // 62 and 72: the file is there but does not decode.
    const bool damaged = read.dosError() == platform::kInputPastEnd || read.dosError() == platform::kDiskMediaError;
    error = damaged ? folder.string() + ": " + read.where() + " is damaged or cut short"
                    : folder.string() + " is not a budget data disk: " + read.where() + " cannot be read";
    return false;
  }
  out = std::move(d);
  return true;
}


bool machineDisksInto(const std::string& folderArg, MachineDisks& out, std::string& error) {
  std::error_code ec;
  const fs::path folder = fs::absolute(folderArg, ec);
  if (ec || folderArg.empty() || !fs::is_directory(folder, ec)) {
    error = "there is no machine folder " + folderArg;
    return false;
  }
  const core::Expected<formats::Configuration> read = formats::readConfiguration(folder, formats::Configuration{});
  if (!read) {
    error = read.message();  // the line names cnfg.lx1
    return false;
  }
  const formats::Configuration& c = *read;
  out.folder = folder;
  out.dataDrive = folder / std::string(1, c.dataDrive);
  out.programDrive = folder / std::string(1, c.programDrive);
  return true;
}

bool findBudgetDiskInto(const MachineDisks& m, const std::optional<std::string>& year, FoundDisk& out,
                        std::string& error) {
  if (!year) {
    out.folder = m.dataDrive;
    return readBudgetDisk(m.dataDrive, out.data, error);
  }
  std::vector<fs::path> candidates{m.dataDrive}, shelf;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(m.folder / "disks", ec))
    if (entry.is_directory(ec)) shelf.push_back(entry.path());
  std::sort(shelf.begin(), shelf.end());
  candidates.insert(candidates.end(), shelf.begin(), shelf.end());
  for (const fs::path& c : candidates) {
    core::BudgetData d;
    std::string ignored;
    if (!readBudgetDisk(c, d, ignored) || trimmed(d.year) != *year) continue;
    out = {c, std::move(d)};
    return true;
  }
  error = "no budget data disk of " + *year + " in " + m.dataDrive.string() + " or " + (m.folder / "disks").string();
  return false;
}

bool incomeTemplateInto(const MachineDisks& m, const fs::path& disk, formats::StatementTemplate& out,
                        std::string& error) {
  for (const fs::path& folder : {disk, m.programDrive}) {
    std::optional<std::string> text = readNamed(folder, "in.st"), index = readNamed(folder, "in.idx");
    if (!text && !index) continue;
    const std::string where = folder.string() + ": ";
    if (!text || !index) {
      error = where + (text ? "in.idx" : "in.st") + " is missing";
      return false;
    }
    formats::StatementTemplate t;
    if (!formats::parseStatementTemplate(*text, *index, t, error)) {
      error = where + error;
      return false;
    }
    if (std::optional<std::string> fault = formats::incomeTemplateFault(t)) {
      error = where + *fault;
      return false;
    }
    out = std::move(t);
    return true;
  }
  error = "no in.st and in.idx on " + disk.string() + " or on the program disk " + m.programDrive.string();
  return false;
}

}  // namespace

core::Expected<MachineDisks> machineDisks(const std::string& folder) {
  MachineDisks m;
  std::string error;
  if (!machineDisksInto(folder, m, error)) return core::fail(error);
  return m;
}

core::Expected<FoundDisk> findBudgetDisk(const MachineDisks& m, const std::optional<std::string>& year) {
  FoundDisk found;
  std::string error;
  if (!findBudgetDiskInto(m, year, found, error)) return core::fail(error);
  return found;
}

core::Expected<formats::StatementTemplate> incomeTemplate(const MachineDisks& m, const fs::path& disk) {
  formats::StatementTemplate t;
  std::string error;
  if (!incomeTemplateInto(m, disk, t, error)) return core::fail(error);
  return t;
}

}  // namespace commands
