#include "commands/income_statement_disks.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <vector>

#include "core/text.h"
#include "formats/budget_files.h"
#include "formats/config_file.h"
#include "formats/income_statement.h"

namespace commands {

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 16u << 20;

bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A plain file of the folder by its name in any case, as the drives match
// it; links, pipes and devices are not read (they could point anywhere or
// block).
std::optional<std::string> readNamed(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (!sameName(entry.path().filename().string(), name)) continue;
    if (entry.symlink_status(ec).type() != fs::file_type::regular) return std::nullopt;
    if (entry.file_size(ec) > kLargestFile || ec) return std::nullopt;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
  }
  return std::nullopt;
}

using core::trimmed;

bool readBudgetDisk(const fs::path& folder, core::BudgetData& out, std::string& error) {
  core::BudgetData d;
  struct File {
    const char* name;
    formats::ItemStatus (*decode)(std::string_view, core::BudgetData&);
  };
  static const File files[] = {
      {"bucat.dat", [](std::string_view b, core::BudgetData& x) { return formats::decodeTitles(b, x); }},
      {"buval.dat", [](std::string_view b, core::BudgetData& x) { return formats::decodeAmounts(b, x.budgetAmounts); }},
      {"acval.dat", [](std::string_view b, core::BudgetData& x) { return formats::decodeAmounts(b, x.actualAmounts); }},
      {"year.dat", [](std::string_view b, core::BudgetData& x) { return formats::decodeYear(b, x.year); }},
  };
  for (const File& f : files) {
    std::optional<std::string> bytes = readNamed(folder, f.name);
    if (!bytes) {
      error = folder.string() + " is not a budget data disk: " + f.name + " cannot be read";
      return false;
    }
    if (f.decode(*bytes, d) != formats::ItemStatus::Ok) {
      error = folder.string() + ": " + f.name + " is damaged or cut short";
      return false;
    }
  }
  out = std::move(d);
  return true;
}

}  // namespace

bool machineDisks(const std::string& folderArg, MachineDisks& out, std::string& error) {
  std::error_code ec;
  const fs::path folder = fs::absolute(folderArg, ec);
  if (ec || folderArg.empty() || !fs::is_directory(folder, ec)) {
    error = "there is no machine folder " + folderArg;
    return false;
  }
  formats::Configuration c;
  if (fs::exists(fs::symlink_status(folder / "cnfg.lx1", ec))) {
    std::optional<std::string> bytes = readNamed(folder, "cnfg.lx1");
    const formats::ConfigurationFault fault =
        bytes ? formats::decodeConfiguration(*bytes, c) : formats::ConfigurationFault::Unreadable;
    if (fault != formats::ConfigurationFault::None) {
      error = "cnfg.lx1: " + formats::describeFault(fault);
      return false;
    }
  }
  out.folder = folder;
  out.dataDrive = folder / std::string(1, c.dataDrive);
  out.programDrive = folder / std::string(1, c.programDrive);
  return true;
}

bool findBudgetDisk(const MachineDisks& m, const std::optional<std::string>& year, FoundDisk& out,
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

bool incomeTemplate(const MachineDisks& m, const fs::path& disk, formats::StatementTemplate& out,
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

}  // namespace commands
