/*
 * Lists the plans kept on a budget data disk, or works one of them out again for today and prints
 * its answer and table. planCommand checks the words, then settles the date, the drive and the
 * planner book, each helper returning false with its reason in the shared error string. The book
 * then goes to list, which prints the stored answers, or to show, which computes afresh. Status 2
 * means the command could not be carried out, 1 that the plan is not there or no longer works out.
 */
#include "commands/plan_command.h"

#include <cctype>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "core/plan.h"
#include "core/text.h"
#include "formats/config_file.h"
#include "formats/planner_files.h"
#include "platform/drives.h"
#include "platform/machine_ini.h"

namespace commands {

namespace {

namespace fs = std::filesystem;

const char kUsage[] = "usage: budget plan FOLDER --list [--csv] | NAME [--csv]";

int fail(std::FILE* err, const std::string& message) {
  std::fprintf(err, "budget plan: %s\n", message.c_str());
  return 2;
}

// Upper case, blanks cut.
std::string upper(std::string_view t) { return core::trimmed(core::upper(t)); }

// A cell for a CSV row: money without its thousands commas, quoted where
// it holds a comma or a quote.
std::string csvCell(const std::string& cell) {
  // A cell counts as a number by its characters alone: "1,234.50" becomes 1234.50, while "Rent,
  // May" keeps its comma and is quoted. A date such as 03-15-2026 passes the test too, but has no
  // comma to lose.
  const bool number = !cell.empty() && cell.find_first_not_of("-0123456789.,") == std::string::npos;
  std::string t;
  for (char c : cell)
    if (!(number && c == ',')) t += c;
  // Tested after the thousands commas are gone, so that an amount does not end up in quotes.
  if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
  std::string q = "\"";
  // A quote inside a quoted cell is written twice, so 5" pipe becomes "5"" pipe".
  for (char c : t) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

std::string csvRow(const std::vector<std::string>& cells) {
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "," : "") + csvCell(cells[i]);
  return out + "\n";
}

// Today: machine.ini's date where it fixes one, else the system's.
bool todayOf(const fs::path& folder, core::Day& out, std::string& error) {
  platform::MachineConfig config;
  if (!platform::readMachineIniFile(folder / "machine.ini", config, error)) return false;
  if (config.date) {
    const std::string& d = *config.date;
    // The text is cut at fixed places, month at 0, day at 3 and year at 6, while Day takes the
    // year first: 03-15-2026 gives {2026, 3, 15}.
    out = {std::stoi(d.substr(6, 4)), std::stoi(d.substr(0, 2)), std::stoi(d.substr(3, 2))};
    return true;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  out = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  return true;
}

// The data drive of cnfg.lx1; without one, B where it exists, else A.
bool dataDrive(const fs::path& folder, const platform::Drives& drives, char& out, std::string& error) {
  std::string bytes;
  // A file that reads but does not decode is an error; the choice by diskette is made only when
  // the read itself does not succeed.
  if (platform::readHostFile(folder / "cnfg.lx1", bytes, 4096) == platform::kOk) {
    formats::Configuration c;
    const formats::ConfigurationFault fault = formats::decodeConfiguration(bytes, c);
    if (fault != formats::ConfigurationFault::None) {
      error = "cnfg.lx1: " + formats::describeFault(fault);
      return false;
    }
    out = c.dataDrive;
    return true;
  }
  out = drives.hasDiskette('B') ? 'B' : 'A';
  return true;
}

// plannerFiles pairs each file name with a buffer inside b, so the loop fills b through those
// pointers. Decoding waits until all the files are in, and the first one that fails ends the
// attempt.
bool readBook(const platform::Drives& drives, char drive, formats::PlannerBook& book, std::string& error) {
  formats::PlannerBytes b;
  for (const formats::PlannerFile& f : formats::plannerFiles(b)) {
    const platform::DosError e = drives.readFile(drive, f.name, *f.bytes);
    // A missing file gets its own message because it points to the wrong disk rather than to a bad
    // read.
    if (e == platform::kFileNotFound) {
      error = std::string("drive ") + drive + " holds no " + f.name + ": not a budget data disk with the planner's files";
      return false;
    }
    if (e != platform::kOk) {
      error = std::string("drive ") + drive + ": " + f.name + " cannot be read (error " + std::to_string(int(e)) + ")";
      return false;
    }
  }
  if (auto fault = formats::decodePlanner(b, book)) {
    error = std::string("drive ") + drive + ": " + *fault;
    return false;
  }
  return true;
}

// Prints the answer as it was stored with the plan, without checking it against today's date.
void list(const formats::PlannerBook& book, bool csv, std::FILE* out) {
  if (csv) std::fputs(csvRow({"kind", "name", "answer", "changed"}).c_str(), out);
  for (const formats::StoredPlan& sp : book.plans) {
    const core::Plan& p = sp.plan;
    if (csv) {
      std::fputs(csvRow({core::kindName(p.kind), p.name, p.answer, p.changed}).c_str(), out);
    } else {
      std::string kind = core::kindName(p.kind), name = p.name;
      kind.resize(15, ' ');
      // The column is 32 wide but leaves at least two blanks after the name: 10 characters fill to
      // 32, and 31 stretch it to 33 instead of being cut.
      name.resize(std::max<std::size_t>(name.size() + 2, 32), ' ');
      std::fprintf(out, "%s%s%s\n", kind.c_str(), name.c_str(), p.answer.c_str());
    }
  }
}

int show(const core::Plan& p, core::Day today, bool csv, std::FILE* out, std::FILE* err) {
  // The stored inputs are checked against today before answerPlan runs, since a plan that was
  // valid when saved may not be so now. This is status 1, not 2: the command ran, but the plan has
  // no answer.
  if (auto fault = core::checkPlan(p, today)) {
    std::fprintf(err, "budget plan: %s no longer works out: %s\n", p.name.c_str(), fault->message.c_str());
    return 1;
  }
  const core::PlanAnswer a = core::answerPlan(p, today);
  if (csv) {
    std::fputs(csvRow(a.heading).c_str(), out);
    for (const auto& r : a.rows) std::fputs(csvRow(r).c_str(), out);
    return 0;
  }
  std::vector<std::string> lines = core::summaryLines(p, a, today);
  // The summary's inputs and answer, then the whole table.
  std::fprintf(out, "%s: %s\n", core::kindName(p.kind).c_str(), p.name.c_str());
  // Leaves out the first three summary lines and stops at the first one that is blank once its
  // padding is cut. A summary of three lines or fewer prints nothing here.
  for (std::size_t i = 3; i < lines.size(); ++i) {
    std::string l = lines[i];
    while (!l.empty() && l.back() == ' ') l.pop_back();
    if (l.empty()) break;
    std::fprintf(out, "%s\n", l.c_str());
  }
  std::fputs("\n", out);
  for (const std::string& l : core::tableLines(a)) std::fprintf(out, "%s\n", l.c_str());
  return 0;
}

}  // namespace

int planCommand(int argc, const char* const* args, std::FILE* out, std::FILE* err) {
  std::vector<std::string> words(args, args + argc);
  bool csv = false, listing = false;
  std::string name;
  // Word 0 is the FOLDER, so options and the NAME are looked for from word 1, in whatever order
  // they come. With no words at all the loop does not run, and the check after it answers.
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i] == "--csv") {
      csv = true;
    } else if (words[i] == "--list") {
      listing = true;
    } else if (!words[i].empty() && words[i][0] == '-') {
      return fail(err, "unknown option " + words[i] + "; " + kUsage);
    } else if (name.empty()) {
      name = words[i];
    } else {
      return fail(err, std::string("one NAME only; ") + kUsage);
    }
  }
  if (words.empty()) return fail(err, std::string("needs a FOLDER; ") + kUsage);
  // True when both --list and a NAME are given and also when neither is, so exactly one of them
  // gets through.
  if (listing == !name.empty()) return fail(err, std::string("needs --list or a NAME; ") + kUsage);
  const fs::path folder = words[0];
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return fail(err, "no folder " + folder.string());
  std::string error;
  core::Day today;
  if (!todayOf(folder, today, error)) return fail(err, error);
  const platform::Drives drives(folder);
  char drive = 'B';
  if (!dataDrive(folder, drives, drive, error)) return fail(err, error);
  formats::PlannerBook book;
  if (!readBook(drives, drive, book, error)) return fail(err, error);
  if (listing) {
    list(book, csv, out);
    return std::fflush(out) == 0 ? 0 : fail(err, "cannot write to standard output");
  }
  // Case and outer blanks are ignored on both sides, and the first plan that matches is the one
  // shown.
  for (const formats::StoredPlan& sp : book.plans)
    if (upper(sp.plan.name) == upper(name)) {
      const int status = show(sp.plan, today, csv, out, err);
      // A failed flush replaces the status from show, so lost output is not reported as success.
      return std::fflush(out) == 0 ? status : fail(err, "cannot write to standard output");
    }
  std::fprintf(err, "budget plan: no plan named %s on drive %c\n", name.c_str(), drive);
  return 1;
}

}  // namespace commands
