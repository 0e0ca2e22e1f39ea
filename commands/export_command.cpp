#include "commands/export_command.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "commands/export_csv.h"
#include "commands/export_journal.h"
#include "core/text.h"
#include "formats/asset_records.h"
#include "formats/budget_files.h"
#include "formats/config_file.h"
#include "formats/text_items.h"
#include "formats/transaction_book.h"
#include "platform/drives.h"

namespace commands {

namespace {

using core::trimmed;

namespace fs = std::filesystem;

int fail(const std::string& message) {
  std::fprintf(stderr, "budget export: %s\n", message.c_str());
  return 2;
}

const char kUsage[] = "usage: budget export FOLDER --csv [--year YYYY] | --journal [DISK]...";

// A disk as the export reads it: through the suite's drives (plain files of
// the folder only, never a link, never stuck on a FIFO), in the data drive
// or, for a folder of disks/, put into a drive.
struct Disk {
  platform::Drives drives;
  char letter;
  std::string shown;  // how the messages name it

  // The names of `names` that the disk lacks, as "a, b".
  std::string missing(const std::vector<std::string>& names) const {
    std::string out;
    for (const std::string& n : names)
      if (drives.probe(letter, n) == platform::kFileNotFound) out += (out.empty() ? "" : ", ") + n;
    return out;
  }
  std::optional<std::string> read(const std::string& name) const {
    std::string bytes;
    if (drives.readFile(letter, name, bytes) != platform::kOk) return std::nullopt;
    return bytes;
  }
  std::string damaged(const std::string& file) const { return shown + ": " + file + " is damaged or cut short"; }
  // The same drives with the folder `diskette` in this disk's drive.
  Disk with(const fs::path& diskette, std::string name) const {
    return {drives.withDiskette(letter, diskette), letter, std::move(name)};
  }
};

const std::vector<std::string> kBudgetFiles = {"bucat.dat", "buval.dat", "acval.dat", "year.dat"};
const std::vector<std::string> kTransactionFiles = {"GENERAL.INF", "TRECORD.CNT", "TRANSACT.DAT",
                                                    "trcat.dat"};

// The four budget files of a disk.
core::Expected<core::BudgetData> readBudgetDisk(const Disk& disk) {
  std::string missing = disk.missing(kBudgetFiles);
  if (!missing.empty()) return core::fail(disk.shown + " is not a budget data disk: " + missing + " missing");
  core::BudgetData d;
  const core::Status read = formats::readBudgetFiles(disk.drives, disk.letter, formats::kAllBudgetFiles, d);
  if (!read) return core::fail(disk.damaged(read.where()));
  return d;
}

int exportCsv(const fs::path& folder, const Disk& dataDisk, const std::optional<std::string>& year) {
  if (!year) {
    const core::Expected<core::BudgetData> data = readBudgetDisk(dataDisk);
    if (!data) return fail(data.message());
    std::fputs(budgetCsv(*data).c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail("cannot write to standard output");
  }
  // The disk of that year: the one in the data drive, else one of disks/.
  std::vector<Disk> candidates{dataDisk};
  std::error_code ec;
  std::vector<fs::path> shelf;
  for (const auto& entry : fs::directory_iterator(folder / "disks", ec))
    if (entry.is_directory(ec)) shelf.push_back(entry.path());
  std::sort(shelf.begin(), shelf.end());
  for (const fs::path& p : shelf) candidates.push_back(dataDisk.with(p, p.string()));
  std::string firstError;
  for (const Disk& disk : candidates) {
    const core::Expected<core::BudgetData> data = readBudgetDisk(disk);
    if (!data) {
      if (firstError.empty()) firstError = data.message();
      continue;
    }
    if (trimmed(data->year) != *year) continue;
    std::fputs(budgetCsv(*data).c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail("cannot write to standard output");
  }
  return fail("no budget data disk of " + *year + " in " + dataDisk.shown + " or " + (folder / "disks").string() +
              (firstError.empty() ? "" : " (" + firstError + ")"));
}

// The files of a transaction disk.
core::Expected<TransactionDisk> readTransactionDisk(const Disk& disk) {
  std::string missing = disk.missing(kTransactionFiles);
  if (!missing.empty()) return core::fail(disk.shown + " is not a transaction data disk: " + missing + " missing");
  core::Expected<formats::StoredTransactionDisk> stored = formats::readStoredDisk(disk.drives, disk.letter);
  if (!stored) return core::fail(disk.damaged(stored.where()));
  TransactionDisk t;
  t.accounts = stored->accounts;
  t.records = std::move(stored->records);
  std::optional<std::string> titles = disk.read("trcat.dat");
  if (!titles || formats::decodeTitles(*titles, t.titles) != formats::ItemStatus::Ok)
    return core::fail(disk.damaged("trcat.dat"));
  // alcat.dat only names the asset and liability codes; without it they
  // are named by their codes.
  if (std::optional<std::string> assets = disk.read("alcat.dat")) t.assetEntries = formats::readableAssetEntries(*assets);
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
  return t;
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

int exportJournal(const Disk& disk) {
  const core::Expected<TransactionDisk> t = readTransactionDisk(disk);
  if (!t) return fail(t.message());
  return printed(journal(*t, thisYear()));
}

// The named diskettes of disks/ as one journal. A name is a diskette's
// folder name there, nothing more: no path reaches out of disks/.
int exportChain(const fs::path& folder, const std::vector<std::string>& names) {
  const platform::Drives drives(folder);
  std::vector<NamedDisk> disks;
  std::error_code ec;
  for (const std::string& name : names) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
      return fail("a DISK is the name of a diskette in " + (folder / "disks").string() + ", not " + name);
    const fs::path path = folder / "disks" / name;
    if (!fs::is_directory(path, ec)) return fail("there is no diskette " + name + " in " + (folder / "disks").string());
    const Disk disk{drives.withDiskette('B', path), 'B', "diskette " + name};
    core::Expected<TransactionDisk> read = readTransactionDisk(disk);
    if (!read) return fail(read.message());
    disks.push_back({name, std::move(*read)});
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
  // The data drive of cnfg.lx1, read as the suite reads it; without one,
  // B where it exists, else A.
  formats::Configuration defaults;
  defaults.dataDrive = fs::is_directory(folder / "B", ec) ? 'B' : 'A';
  const core::Expected<formats::Configuration> configuration = formats::readConfiguration(folder, defaults);
  if (!configuration) return fail(configuration.message());  // the line names cnfg.lx1
  const char drive = configuration->dataDrive;
  const platform::Drives drives(folder);
  const Disk disk{drives, drive, "drive " + std::string(1, drive) + " (" + drives.driveFolder(drive).string() + ")"};
  if (!drives.hasDiskette(drive)) return fail(disk.shown + " holds no disk");
  return csv ? exportCsv(folder, disk, year) : exportJournal(disk);
}

}  // namespace commands
