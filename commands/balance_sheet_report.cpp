// budget report FOLDER balance-sheet [--date MM-DD-YYYY] [--disk NAME]... [--csv]
// The balance sheet's page as text (or its lines as CSV rows) on standard
// output, from the disks in the data drive or the named diskettes of disks/.
#include <cctype>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "commands/disk_files.h"
#include "commands/report_kinds.h"
#include "core/calendar.h"
#include "formats/asset_liability_disk.h"
#include "formats/balance_sheet.h"
#include "formats/config_file.h"
#include "formats/statement_template.h"

namespace commands {

namespace {

namespace fs = std::filesystem;

// A disk folder's file by its name in any case, as the drives read it.
std::optional<std::string> readNamed(const fs::path& folder, const std::string& name) {
  return readDiskFile(folder, name);
}

// Reads the whole file to answer, so one that exists but cannot be read counts as absent.
bool has(const fs::path& folder, const std::string& name) { return readNamed(folder, name).has_value(); }

// An empty date stands for today, and an empty disk list for the configured data drive.
struct Options {
  std::optional<core::LoanDate> date;
  std::vector<std::string> disks;
  bool csv = false;
};

// Returns the exit status 2, so a caller can report and leave in a single return statement.
int refuse(std::FILE* err, const std::string& message) {
  std::fprintf(err, "budget report: %s\n", message.c_str());
  return 2;
}

// The C library counts years from 1900 and months from 0, so tm_year 126 with tm_mon 0 becomes
// 2026, month 1.
core::LoanDate systemToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// A diskette's name: a plain folder name of disks/, nothing that leads
// elsewhere.
bool plainName(const std::string& name) {
  // The empty test must come first, because front() needs at least one character. The leading dot
  // rules out "." and ".." as well as "../x"; "a/b" fails on the slash, while "DISK.1" passes.
  return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

}  // namespace

// Works in stages: options, folders, asset disk, template, sheet, output. Each stage refuses with
// 2 on failure, and the page is complete before anything is written, so a refusal before that
// point leaves the output empty.
int balanceSheetReport(const std::string& folderName, int argc, const char* const* args, std::FILE* out,
                       std::FILE* err) {
  Options o;
  for (int i = 0; i < argc; ++i) {
    const std::string a = args[i];
    if (a == "--csv") {
      o.csv = true;
    } else if ((a == "--date" || a == "--disk") && i + 1 < argc) {
      // Steps past the value so the loop does not take it for an option. An option standing last
      // without a value never gets here and is refused as unknown.
      const std::string v = args[++i];
      if (a == "--disk") {
        if (!plainName(v)) return refuse(err, "--disk names a diskette of disks/: " + v);
        // The order given is kept, since the search below takes the first folder that fits.
        o.disks.push_back(v);
        continue;
      }
      // The text must parse and also be a real calendar date. A repeated --date replaces the
      // earlier one.
      const std::optional<core::LoanDate> d = formats::dateOfLongText(v);
      if (!d || !core::validDate(d->year, d->month, d->day)) return refuse(err, "--date wants MM-DD-YYYY: " + v);
      o.date = d;
    } else {
      return refuse(err, "unknown option " + a + " (balance-sheet [--date MM-DD-YYYY] [--disk NAME]... [--csv])");
    }
  }
  const fs::path folder(folderName);
  // With an error code, is_directory answers false instead of throwing, so an unreadable path also
  // ends in a refusal.
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return refuse(err, "no machine folder " + folderName);
  const core::Expected<formats::Configuration> read = formats::readConfiguration(folder, formats::Configuration{});
  if (!read) return refuse(err, "cnfg.lx1 is damaged");
  const formats::Configuration config = *read;
  // The folders to look in: the named diskettes, else the data drive.
  std::vector<fs::path> places;
  // A single missing diskette refuses the whole command, even if the others would be enough.
  for (const std::string& name : o.disks) {
    const fs::path p = folder / "disks" / name;
    if (!fs::is_directory(p, ec)) return refuse(err, "no diskette " + name + " in disks/");
    places.push_back(p);
  }
  if (places.empty()) places.push_back(folder / std::string(1, config.dataDrive));
  // The two searches are independent and the first match wins: with --disk X --disk Y, the assets
  // may come from Y and the template from X. A template counts only if both of its files are in
  // the same folder.
  std::optional<fs::path> assetDisk, templateDisk;
  for (const fs::path& p : places) {
    if (!assetDisk && has(p, "ARECORD.CNT")) assetDisk = p;
    if (!templateDisk && has(p, "ba.st") && has(p, "ba.idx")) templateDisk = p;
  }
  // The list of places is never empty here, so front() is valid.
  if (!assetDisk) return refuse(err, "no asset/liability data disk (ARECORD.CNT) in " + places.front().string());
  // Without a budget disk's template, PROGRAM DISK 3's in the program drive.
  if (!templateDisk) templateDisk = folder / std::string(1, config.programDrive);

  // Taken once, so that decoding, the default sheet date and the year given to the builder agree
  // even when the command runs across midnight.
  const core::LoanDate today = systemToday();
  formats::AssetDiskFiles files;
  // Only ASSTLIAB.DAT is refused here when absent; the other files are passed on as empty text,
  // and the decoder judges the set.
  files.count = readNamed(*assetDisk, "ARECORD.CNT").value_or("");
  const auto items = readNamed(*assetDisk, "ASSTLIAB.DAT");
  if (!items) return refuse(err, "the asset/liability disk has no ASSTLIAB.DAT");
  files.items = *items;
  files.general = readNamed(*assetDisk, "ALGENRL.INF").value_or("");
  files.search = readNamed(*assetDisk, "ALSSEARC.DAT").value_or("");
  formats::AssetLiabilityDisk disk;
  // The error object tests true on failure, the opposite of the template parser below, which
  // returns true on success.
  if (const formats::AssetDiskError e = formats::decodeAssetLiabilityDisk(files, today.year, disk))
    return refuse(err, e.message);

  const auto text = readNamed(*templateDisk, "ba.st");
  const auto index = readNamed(*templateDisk, "ba.idx");
  // This check is needed for the fallback to the program drive, which was chosen without looking
  // for the files.
  if (!text || !index) return refuse(err, "no balance sheet template (ba.st, ba.idx) in " + templateDisk->string());
  formats::StatementTemplate t;
  std::string problem;
  if (!formats::parseStatementTemplate(*text, *index, t, problem)) return refuse(err, "ba.st/ba.idx: " + problem);

  // The year passed last is today's, even when --date names a different one.
  const formats::BalanceSheet sheet = formats::buildBalanceSheet(t, disk, o.date.value_or(today), std::nullopt, today.year);
  std::string page;
  if (o.csv) {
    page = formats::sheetCsv(sheet);
  } else {
    // The text lines come without line ends, which are added here; the CSV is used as it comes.
    for (const std::string& line : formats::sheetText(sheet)) page += line + "\n";
  }
  // Output is buffered, so a full disk may show up only at the flush; without that test a cut-off
  // report could still return 0.
  if (std::fputs(page.c_str(), out) < 0 || std::fflush(out) != 0) return refuse(err, "cannot write to standard output");
  return 0;
}

}  // namespace commands
