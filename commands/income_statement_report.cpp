// budget report FOLDER income-statement --from M --to M [--year YYYY]
// [--compare-year YYYY | --compare-from M --compare-to M] [--csv]: the
// income module's printed page as text (UTF-8), or its coded lines as CSV.
#include <optional>
#include <string>
#include <vector>

#include "commands/income_statement_disks.h"
#include "commands/report_kinds.h"
#include "core/text.h"
#include "formats/income_statement.h"
#include "platform/cp437.h"

namespace commands {

namespace {

const char kUsage[] =
    "usage: budget report FOLDER income-statement --from M --to M [--year YYYY]"
    " [--compare-year YYYY | --compare-from M --compare-to M] [--csv]";

// Months and years stay optional so that parse can tell an option left out from one given. A
// repeated option overwrites its earlier value.
struct Options {
  std::optional<int> from, to, compareFrom, compareTo;
  std::optional<std::string> year, compareYear;
  bool csv = false;
};

// The length and digit tests come first, so stoi only sees one or two digits and cannot throw. "7"
// and "07" both give 7; "0", "13" and "007" give nothing.
std::optional<int> month(const std::string& text) {
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int m = std::stoi(text);
  return m >= 1 && m <= 12 ? std::optional<int>(m) : std::nullopt;
}

bool isYear(const std::string& text) {
  return text.size() == 4 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The options, or the reason they are refused.
std::optional<std::string> parse(int argc, const char* const* args, Options& o) {
  for (int i = 0; i < argc; ++i) {
    const std::string a = args[i];
    if (a == "--csv") {
      o.csv = true;
      continue;
    }
    const bool takesMonth = a == "--from" || a == "--to" || a == "--compare-from" || a == "--compare-to";
    const bool takesYear = a == "--year" || a == "--compare-year";
    if (!takesMonth && !takesYear) return "unknown argument " + a;
    if (i + 1 >= argc) return a + " needs a value";
    // The next word is taken as the value whatever it looks like: in "--from --to 3" the value of
    // --from is "--to", which is then refused as a month.
    const std::string value = args[++i];
    if (takesYear) {
      if (!isYear(value)) return a + " takes four digits, as 2026";
      (a == "--year" ? o.year : o.compareYear) = value;
      continue;
    }
    const std::optional<int> m = month(value);
    if (!m) return a + " takes a month from 1 to 12";
    (a == "--from" ? o.from : a == "--to" ? o.to : a == "--compare-from" ? o.compareFrom : o.compareTo) = *m;
  }
  if (!o.from || !o.to) return std::string("needs --from and --to");
  // Equal months pass, so 3 to 3 is a statement of one month, while 11 to 2 is refused: a span
  // stays within one year.
  if (*o.to < *o.from) return std::string("--to comes before --from");
  if (o.compareYear && (o.compareFrom || o.compareTo))
    return std::string("takes --compare-year or --compare-from and --compare-to, not both");
  // Past this check both comparison months are set or neither is, which lets the next line read
  // *o.compareFrom after testing only compareTo.
  if (o.compareFrom.has_value() != o.compareTo.has_value())
    return std::string("--compare-from and --compare-to go together");
  if (o.compareTo && *o.compareTo < *o.compareFrom) return std::string("--compare-to comes before --compare-from");
  return std::nullopt;
}

// Returns the status as well as printing, so each refusal is a single return statement.
int refuse(std::FILE* err, const std::string& reason) {
  std::fprintf(err, "budget report: %s\n", reason.c_str());
  return 2;
}

}  // namespace

// Arguments are checked before the disk is touched, and the page is gathered in one string before
// anything goes to `out`. A refusal for a bad option, disk or template therefore leaves standard
// output empty.
int incomeStatementReport(const std::string& folder, int argc, const char* const* args, std::FILE* out,
                          std::FILE* err) {
  Options o;
  if (std::optional<std::string> reason = parse(argc, args, o)) return refuse(err, *reason + "; " + kUsage);
  const core::Expected<MachineDisks> m = machineDisks(folder);
  if (!m) return refuse(err, m.message());
  const core::Expected<FoundDisk> disk = findBudgetDisk(*m, o.year);
  if (!disk) return refuse(err, disk.message());
  const core::Expected<formats::StatementTemplate> layout = incomeTemplate(*m, *disk);
  if (!layout) return refuse(err, layout.message());

  const formats::MonthSpan months{*o.from, *o.to};
  // The request holds the address of disk->data, not a copy, so `disk` has to stay in place until
  // the statement is built.
  formats::StatementRequest request{{&disk->data, months}, std::nullopt};
  // Declared outside the branch below because the request keeps a pointer into it; the disk found
  // there is moved here before its address is taken.
  std::optional<FoundDisk> other;
  if (o.compareYear) {
    // Compared with the year read from the disk rather than with --year, so the check also works
    // when --year was left out.
    if (*o.compareYear == core::trimmed(disk->data.year))
      return refuse(err, "--compare-year " + *o.compareYear + " is the statement's own year");
    core::Expected<FoundDisk> found = findBudgetDisk(*m, o.compareYear);
    if (!found) return refuse(err, found.message());
    other = std::move(*found);
    // Another year is compared over the same months; the other branch compares different months of
    // the same disk.
    request.comparison = formats::StatementSource{&other->data, months};
  } else if (o.compareFrom) {
    request.comparison = formats::StatementSource{&disk->data, {*o.compareFrom, *o.compareTo}};
  }
  const formats::IncomeStatement statement = formats::incomeStatement(*layout, request);
  // Line by line: the code page's glyphs for control bytes would turn the
  // line ends into characters.
  std::vector<std::string> lines;
  if (o.csv) {
    const std::string csv = formats::statementCsv(statement);
    // Cuts the CSV at each '\n' and drops it; the loop further down puts one back after each
    // converted line.
    for (std::size_t at = 0, end; (end = csv.find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(csv.substr(at, end - at));
  } else {
    lines = formats::statementPages(statement);
  }
  std::string text;
  for (const std::string& line : lines) text += platform::cp437::toUtf8(line) + "\n";
  // fwrite may only fill the buffer, so a full disk or a closed pipe can first show at the flush.
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0)
    return refuse(err, "cannot write to standard output");
  return 0;
}

}  // namespace commands
