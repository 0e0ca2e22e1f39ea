#include "commands/export_command.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/export_csv.h"
#include "commands/export_journal.h"
#include "core/text.h"
#include "formats/budget_files.h"
#include "formats/config_file.h"
#include "formats/text_items.h"
#include "platform/drives.h"

namespace commands {

namespace {

using core::trimmed;

namespace fs = std::filesystem;

constexpr std::size_t kLargestFile = 64u << 20;

int fail(const std::string& message) {
  std::fprintf(stderr, "budget export: %s\n", message.c_str());
  return 2;
}

const char kUsage[] = "usage: budget export FOLDER --csv [--year YYYY] | --journal [DISK]...";

std::optional<std::string> slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, std::size_t(in.gcount()));
    if (bytes.size() > kLargestFile) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

// A drive folder's files by their names, matched without regard to case.
class Disk {
 public:
  explicit Disk(fs::path folder) : folder_(std::move(folder)) {}
  const fs::path& folder() const { return folder_; }
  fs::path find(const std::string& name) const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
      std::string found = entry.path().filename().string();
      if (found.size() != name.size()) continue;
      bool same = true;
      for (std::size_t i = 0; i < name.size() && same; ++i)
        same = std::tolower(static_cast<unsigned char>(found[i])) ==
               std::tolower(static_cast<unsigned char>(name[i]));
      if (same && entry.is_regular_file(ec)) return entry.path();
    }
    return {};
  }
  // The names of `names` that the disk lacks, as "a, b".
  std::string missing(const std::vector<std::string>& names) const {
    std::string out;
    for (const std::string& n : names)
      if (find(n).empty()) out += (out.empty() ? "" : ", ") + n;
    return out;
  }
  std::optional<std::string> read(const std::string& name) const {
    fs::path p = find(name);
    return p.empty() ? std::nullopt : slurp(p);
  }

 private:
  fs::path folder_;
};

// The data drive of cnfg.lx1; without one, B where it exists, else A.
bool dataDrive(const fs::path& folder, char& out, std::string& error) {
  std::error_code ec;
  if (auto bytes = slurp(folder / "cnfg.lx1")) {
    formats::Configuration c;
    formats::ConfigurationFault fault = formats::decodeConfiguration(*bytes, c);
    if (fault != formats::ConfigurationFault::None) {
      error = "cnfg.lx1: " + formats::describeFault(fault);
      return false;
    }
    out = c.dataDrive;
    return true;
  }
  out = fs::is_directory(folder / "B", ec) ? 'B' : 'A';
  return true;
}

const std::vector<std::string> kBudgetFiles = {"bucat.dat", "buval.dat", "acval.dat", "year.dat"};
const std::vector<std::string> kTransactionFiles = {"GENERAL.INF", "TRECORD.CNT", "TRANSACT.DAT",
                                                    "trcat.dat"};

// Reads the four budget files of a disk; false with the fault in `error`.
bool readBudgetDisk(const Disk& disk, const std::string& shown, core::BudgetData& out,
                    std::string& error) {
  std::string missing = disk.missing(kBudgetFiles);
  if (!missing.empty()) {
    error = shown + " is not a budget data disk: " + missing + " missing";
    return false;
  }
  core::BudgetData d;
  auto damaged = [&](const std::string& name) {
    error = shown + ": " + name + " is damaged or cut short";
    return false;
  };
  std::optional<std::string> bytes;
  if (!(bytes = disk.read("bucat.dat")) || formats::decodeTitles(*bytes, d) != formats::ItemStatus::Ok)
    return damaged("bucat.dat");
  if (!(bytes = disk.read("buval.dat")) ||
      formats::decodeAmounts(*bytes, d.budgetAmounts) != formats::ItemStatus::Ok)
    return damaged("buval.dat");
  if (!(bytes = disk.read("acval.dat")) ||
      formats::decodeAmounts(*bytes, d.actualAmounts) != formats::ItemStatus::Ok)
    return damaged("acval.dat");
  if (!(bytes = disk.read("year.dat")) || formats::decodeYear(*bytes, d.year) != formats::ItemStatus::Ok)
    return damaged("year.dat");
  out = std::move(d);
  return true;
}

int exportCsv(const fs::path& folder, const Disk& dataDisk, const std::string& shown,
              const std::optional<std::string>& year) {
  core::BudgetData data;
  std::string error;
  if (!year) {
    if (!readBudgetDisk(dataDisk, shown, data, error)) return fail(error);
    std::fputs(budgetCsv(data).c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail("cannot write to standard output");
  }
  // The disk of that year: the one in the data drive, else one of disks/.
  std::vector<fs::path> candidates{dataDisk.folder()};
  std::error_code ec;
  std::vector<fs::path> shelf;
  for (const auto& entry : fs::directory_iterator(folder / "disks", ec))
    if (entry.is_directory(ec)) shelf.push_back(entry.path());
  std::sort(shelf.begin(), shelf.end());
  candidates.insert(candidates.end(), shelf.begin(), shelf.end());
  std::string firstError;
  for (const fs::path& c : candidates) {
    Disk disk(c);
    if (!readBudgetDisk(disk, c == dataDisk.folder() ? shown : c.string(), data, error)) {
      if (firstError.empty()) firstError = error;
      continue;
    }
    if (trimmed(data.year) != *year) continue;
    std::fputs(budgetCsv(data).c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail("cannot write to standard output");
  }
  return fail("no budget data disk of " + *year + " in " + shown + " or " +
              (folder / "disks").string() + (firstError.empty() ? "" : " (" + firstError + ")"));
}

// The files of a transaction disk; false with the fault in `error`.
bool readTransactionDisk(const Disk& disk, const std::string& shown, TransactionDisk& t, std::string& error) {
  std::string missing = disk.missing(kTransactionFiles);
  if (!missing.empty()) {
    error = shown + " is not a transaction data disk: " + missing + " missing";
    return false;
  }
  auto damaged = [&](const std::string& name) {
    error = shown + ": " + name + " is damaged or cut short";
    return false;
  };
  std::optional<std::string> general = disk.read("GENERAL.INF");
  if (!general || general->size() < std::size_t(formats::kAccountSlots * formats::kAccountRecordLength))
    return damaged("GENERAL.INF");
  for (int slot = 0; slot < formats::kAccountSlots; ++slot)
    t.accounts[std::size_t(slot)].bytes =
        general->substr(std::size_t(slot * formats::kAccountRecordLength), formats::kAccountRecordLength);
  std::optional<std::string> countBytes = disk.read("TRECORD.CNT");
  std::optional<std::int16_t> count = countBytes ? formats::decodeCount(*countBytes) : std::nullopt;
  std::optional<std::string> records = disk.read("TRANSACT.DAT");
  if (!count || *count < 0) return damaged("TRECORD.CNT");
  if (!records || records->size() < std::size_t(*count) * formats::kTransactionRecordLength)
    return damaged("TRANSACT.DAT");
  for (int i = 0; i < *count; ++i)
    t.records.push_back({records->substr(std::size_t(i) * formats::kTransactionRecordLength,
                                         formats::kTransactionRecordLength)});
  std::optional<std::string> titles = disk.read("trcat.dat");
  if (!titles || formats::decodeTitles(*titles, t.titles) != formats::ItemStatus::Ok)
    return damaged("trcat.dat");
  // alcat.dat only names the asset and liability codes; without it they
  // are named by their codes.
  if (std::optional<std::string> assets = disk.read("alcat.dat")) {
    formats::ItemReader in(*assets);
    double rows = 0;
    if (in.readNumber(rows) == formats::ItemStatus::Ok && rows >= 0 && rows <= 50)
      for (int i = 0; i < int(rows) * 10; ++i) {
        std::string entry;
        if (in.readText(entry) != formats::ItemStatus::Ok) break;
        t.assetEntries.push_back(entry);
      }
  }
  if (std::optional<std::string> info = disk.read("STMTINFO.TXT")) readStatementCurrencies(*info, t);
  if (std::optional<std::string> kept = disk.read(formats::kReconciliationFile))
    t.reconciliations = formats::decodeReconciliations(*kept, &t.reconciliationProblem);
  // AUTOTR.DAT's kept records become periodic transactions; a disk without
  // the file has none.
  if (std::optional<std::string> autos = disk.read(formats::kAutoFileName)) {
    const formats::AutoFile file = formats::decodeAutoFile(*autos);
    for (const formats::AutoSlot& slot : file.slots)
      if (slot.kept()) t.automatic.push_back(slot.entry);
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  t.today = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  return true;
}

int thisYear() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

int printed(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : fail("cannot write to standard output");
}

int exportJournal(const Disk& disk, const std::string& shown) {
  TransactionDisk t;
  std::string error;
  if (!readTransactionDisk(disk, shown, t, error)) return fail(error);
  return printed(journal(t, thisYear()));
}

// The named diskettes of disks/ as one journal. A name is a diskette's
// folder name there, nothing more: no path reaches out of disks/.
int exportChain(const fs::path& folder, const std::vector<std::string>& names) {
  std::vector<NamedDisk> disks;
  std::error_code ec;
  for (const std::string& name : names) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
      return fail("a DISK is the name of a diskette in " + (folder / "disks").string() + ", not " + name);
    const fs::path path = folder / "disks" / name;
    if (!fs::is_directory(path, ec)) return fail("there is no diskette " + name + " in " + (folder / "disks").string());
    NamedDisk d{name, {}};
    std::string error;
    if (!readTransactionDisk(Disk(path), "diskette " + name, d.disk, error)) return fail(error);
    disks.push_back(std::move(d));
  }
  return printed(chainJournal(std::move(disks), thisYear()));
}

}  // namespace

int exportCommand(int argc, char** argv) {
  if (argc < 1) return fail(std::string("needs a FOLDER; ") + kUsage);
  std::string folderArg = argv[0];
  bool csv = false, journalWanted = false;
  std::optional<std::string> year;
  std::vector<std::string> chain;  // the diskettes after --journal
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--csv") {
      csv = true;
    } else if (a == "--journal") {
      journalWanted = true;
      while (i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--") chain.push_back(argv[++i]);
    } else if (a == "--year" && i + 1 < argc) {
      year = argv[++i];
      if (year->size() != 4 || year->find_first_not_of("0123456789") != std::string::npos)
        return fail("--year takes four digits, as 2026");
    } else {
      return fail("unknown argument " + a + "; " + kUsage);
    }
  }
  if (csv == journalWanted) return fail(std::string("takes --csv or --journal; ") + kUsage);
  if (year && !csv) return fail("--year goes with --csv");
  std::error_code ec;
  fs::path folder = fs::absolute(folderArg, ec);
  if (ec || folderArg.empty() || !fs::is_directory(folder, ec))
    return fail("there is no machine folder " + folderArg);
  if (!chain.empty()) return exportChain(folder, chain);
  char drive = 'B';
  std::string error;
  if (!dataDrive(folder, drive, error)) return fail(error);
  fs::path driveFolder = folder / std::string(1, drive);
  std::string shown = "drive " + std::string(1, drive) + " (" + driveFolder.string() + ")";
  if (!fs::is_directory(driveFolder, ec)) return fail(shown + " holds no disk");
  Disk disk(driveFolder);
  return csv ? exportCsv(folder, disk, shown, year) : exportJournal(disk, shown);
}

}  // namespace commands
