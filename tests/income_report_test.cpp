// budget report FOLDER income-statement, run as a script runs it: the
// disks it finds, its refusals, and its actual amounts against what
// hledger's income statement shows on `budget export --journal`.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "formats/budget_files.h"
#include "tests/budmenu_fixture.h"
#include "tests/budpost_disk_test.h"
#include "tests/income_fixture.h"
#include "tests/support/shell.h"

namespace {

namespace fs = std::filesystem;
using testing_support::slurp;
using testing_support::shell;
using testing_support::have;
using testing_support::Ran;
using namespace income_testing;
using testing_support::Outcome;
using testing_support::TestMachine;

// The folder is single-quoted, but the arguments go in bare so that the shell splits them into
// words. A value holding blanks or shell characters would need its own quotes from the caller. The
// returned Ran keeps status, output and error text apart, which the refusal checks rely on.
Ran report(const TestMachine& t, const std::string& arguments) {
  return shell(std::string(BUILD_DIR) + "/bin/budget report '" + t.folder.string() + "' income-statement " + arguments,
               t.folder / "scratch");
}

// Binary mode keeps the encoders' line ends as they are. Each stream is a temporary that closes at
// the end of its statement, so the four files are complete before a command reads them.
void putDiskAt(const fs::path& drive, const core::BudgetData& d) {
  fs::create_directories(drive);
  std::ofstream(drive / "BUCAT.DAT", std::ios::binary) << formats::encodeTitles(d);
  std::ofstream(drive / "BUVAL.DAT", std::ios::binary) << formats::encodeAmounts(d.budgetAmounts);
  std::ofstream(drive / "ACVAL.DAT", std::ios::binary) << formats::encodeAmounts(d.actualAmounts);
  std::ofstream(drive / "YEAR.DAT", std::ios::binary) << formats::encodeYear(d.year);
}

// Ends each line with a newline, the last one too, so the result can be compared with the
// command's whole standard output.
std::string pageText(const formats::IncomeStatement& s) {
  std::string out;
  for (const std::string& line : formats::statementPages(s)) out += line + "\n";
  return out;
}

// Three years are laid out: the default household in the data drive, 2025 and 2024 in folders
// under disks. GoogleTest builds a new fixture for each test, so a test may damage its drive
// without touching the next one.
struct Report : ::testing::Test {
  Report() {
    budmenu_testing::putBudgetDisk(t, now);
    putDiskAt(t.folder / "disks" / "budget-2025", before);
    putDiskAt(t.folder / "disks" / "budget-2024", household(0.5, "2024"));
  }
  TestMachine t;
  // Members are initialised before the constructor's body runs, so both households are ready when
  // the body writes them to disk. The 2024 data is not kept; a test that needs it builds it again
  // with the same arguments.
  core::BudgetData now = household(), before = household(0.9, "2025");
};

TEST_F(Report, TheDataDrivesYearOrAnotherFoundInDisks) {
  // Without --year the statement is of the disk in the data drive, here the data in now.
  Ran r = report(t, "--from 1 --to 3");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, pageText(formats::incomeStatement(shippedTemplate(), {{&now, {1, 3}}, std::nullopt})));

  // Neither year is the data drive's, so both must be found under disks. No comparison months are
  // given, and the comparison takes the statement's own: February against February.
  r = report(t, "--from 2 --to 2 --year 2025 --compare-year 2024");
  ASSERT_EQ(r.status, 0) << r.err;
  const core::BudgetData older = household(0.5, "2024");
  EXPECT_EQ(r.out, pageText(formats::incomeStatement(shippedTemplate(), {{&before, {2, 2}}, {{&older, {2, 2}}}})));

  // Comparison months without a comparison year stay within the statement's year, so this sets the
  // second quarter against the first.
  r = report(t, "--from 4 --to 6 --compare-from 1 --compare-to 3 --csv");
  ASSERT_EQ(r.status, 0) << r.err;
  // The command ends its lines with a bare newline, while crlfLines() works on carriage return and
  // newline. The lambda rewrites the line ends first and is called on the spot.
  const std::vector<std::string> rows = budmenu_testing::crlfLines([&] {
    std::string crlf;
    for (char c : r.out) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
  }());
  ASSERT_EQ(rows.size(), 27u);  // the header and 26 coded lines
  EXPECT_EQ(rows[0], "title,code,actual,budget,difference,comparison,change");
  // Difference is against the budget and change against the comparison: 12000.00 - 12000.00 =
  // 0.00, and 12000.00 - 12250.00 = -250.00.
  EXPECT_EQ(rows[1], "\"Salary/Wages\",0101,12000.00,12000.00,0.00,12250.00,-250.00");
  EXPECT_EQ(rows[14], "\"Food\",0400,1800.00,1800.00,0.00,1845.46,-45.46");
  EXPECT_EQ(rows[26], "\"NET INCOME\",0099,5730.00,5730.00,0.00,5937.77,-207.77");
}

TEST_F(Report, TheDisksOwnTemplateAndADamagedOne) {
  // A template on the data drive is used in place of the shipped one, so the report shrinks to
  // these two lines with the household's own labels.
  const TemplateFiles own = templateFiles({{"Pay", "0101"}, {"Kept", "0099"}});
  t.writeFile('B', "IN.ST", own.text);
  t.writeFile('B', "IN.IDX", own.index);
  Ran r = report(t, "--from 3 --to 3 --csv");
  // With no comparison asked for, the last two columns stay but are empty, hence the two closing
  // commas. The header is the same as in a compared report.
  EXPECT_EQ(r.out,
            "title,code,actual,budget,difference,comparison,change\n"
            "\"Pay\",0101,4250.00,4000.00,250.00,,\n"
            "\"Kept\",0099,2144.54,1910.00,234.54,,\n");
  // Just the index is replaced; the text file from above stays. 1501 is well formed but stands for
  // no line, so the report stops with status 2 before printing anything.
  const TemplateFiles bad = templateFiles({{"Pay", "1501"}});
  t.writeFile('B', "IN.IDX", bad.index);
  r = report(t, "--from 3 --to 3");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "budget report: drive B (" + t.drive('B').string() +
                       "): line 1 of in.idx: 1501 names no line of an income statement\n");
}

TEST_F(Report, RefusalsAreOneLineAndStatus2) {
  // The said member is a fragment looked for anywhere in the message; the prefix and the single
  // line are checked apart from it.
  struct Case {
    std::string arguments;
    std::string said;
  };
  // The cases cover missing, out of range, reversed, conflicting and unknown arguments. In the one
  // with --compare-year 2026 no --year is given, so the year it clashes with is that of the disk
  // in the data drive.
  const Case cases[] = {
      {"--to 3", "needs --from and --to"},
      {"--from 13 --to 13", "--from takes a month from 1 to 12"},
      {"--from 3 --to 1", "--to comes before --from"},
      {"--from 1 --to 1 --year 26", "--year takes four digits"},
      {"--from 1 --to 1 --compare-year 2025 --compare-from 1 --compare-to 2", "not both"},
      {"--from 1 --to 1 --compare-from 2", "--compare-from and --compare-to go together"},
      {"--from 1 --to 1 --compare-year 2026", "--compare-year 2026 is the statement's own year"},
      {"--from 1 --to 1 --year 2023", "no budget data disk of 2023"},
      {"--from 1 --to 1 --pdf", "unknown argument --pdf"},
      {"--from 1 --to", "--to needs a value"},
  };
  for (const Case& c : cases) {
    Ran r = report(t, c.arguments);
    EXPECT_EQ(r.status, 2) << c.arguments;
    EXPECT_EQ(r.out, "") << c.arguments;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << c.arguments << ": " << r.err;
    // Searching backwards from position 0 can match at the start only, so this is a test of the
    // prefix.
    EXPECT_EQ(r.err.rfind("budget report: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // The second line is no number and the file ends far too early for a year of amounts. The
  // message gives the file's name in lower case although the disk holds it in capitals.
  t.writeFile('B', "BUVAL.DAT", "12\r\nabc\r\n");
  Ran r = report(t, "--from 1 --to 1");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "budget report: drive B (" + t.drive('B').string() + "): buval.dat is damaged or cut short\n");
  // A link in the drive is not followed, as the suite does not follow it.
  fs::remove(t.drive('B') / "BUVAL.DAT");
  // The old file had to be removed first, because a link cannot be created over an existing name.
  fs::create_symlink("/etc/passwd", t.drive('B') / "BUVAL.DAT");
  r = report(t, "--from 1 --to 1");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  // Read as the suite's drives read: a FIFO is no file of the disk (it hung
  // the command), and a damaged cnfg.lx1 is named once.
  fs::remove(t.drive('B') / "BUVAL.DAT");
  // Opening a FIFO for reading normally waits until something opens it for writing, and nothing
  // here does. The command must therefore find out what kind of file it is before it opens it to
  // read.
  ASSERT_EQ(::mkfifo((t.drive('B') / "BUVAL.DAT").c_str(), 0644), 0);
  r = report(t, "--from 1 --to 1");  // a hang here never returns
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  // The FIFO is still in the drive, yet the message expected below is about the settings file, so
  // that complaint has to come first.
  std::ofstream(t.folder / "cnfg.lx1", std::ios::binary) << " 7 \rA\rB\rlpt1:\r\n";
  r = report(t, "--from 1 --to 1");
  EXPECT_EQ(r.err.rfind("budget report: cnfg.lx1: the colour setting", 0), 0u) << r.err;
  fs::remove(t.folder / "cnfg.lx1");
  // Calls shell() itself because report() passes the test machine's own folder, which exists.
  Ran none = shell(std::string(BUILD_DIR) + "/bin/budget report /nonexistent/x income-statement --from 1 --to 1",
                   t.folder / "scratch");
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "budget report: there is no machine folder /nonexistent/x\n");
}

}  // namespace

namespace {

using budpost_test::cents;
using budpost_test::spending;
using budpost_test::Transaction;

// Takes the transaction by value, so the caller's record is unchanged and the result can go
// straight into a list. The references passed below are padded with blanks to five characters.
Transaction with(Transaction t, const std::string& reference, const std::string& description) {
  t.reference = reference;
  t.description = description;
  return t;
}

// A first quarter of one household's records: pay in, splits, cash, a
// refund of food and pay given back (money coming back: less spending, and
// less income).
void writeTransactionDisk(TestMachine& t) {
  budpost_test::Disk d;
  // A split: 2,600.00 of salary and, in a second group, 12.34 of interest. Dates are written
  // month, day, year.
  Transaction march = with(spending(260000, "0101", "031526"), "d    ", "Salary and interest");
  march.groups.push_back({cents(1234), "0105"});
  // The second group puts 40.00 under another category, so one purchase counts in both food and
  // transportation.
  Transaction market = with(spending(5555, "0401", "032026"), "104  ", "Market");
  market.groups.push_back({cents(4000), "0501"});
  d.transactions = {
      with(spending(250000, "0101", "011526"), "d    ", "Salary"),
      with(spending(250000, "0101", "021526"), "d    ", "Salary"),
      march,
      with(spending(12345, "0401", "011026"), "101  ", "Groceries"),
      with(spending(8760, "0401", "020326", "  "), "     ", "Bread, cash"),
      market,
      with(spending(150000, "0201", "010126"), "102  ", "Rent"),
      with(spending(150000, "0201", "020126"), "103  ", "Rent"),
      with(spending(150000, "0201", "030126"), "105  ", "Rent"),
      with(spending(2500, "0401", "022026"), "d    ", "Refund, spoiled milk"),
      with(spending(10000, "0101", "032826"), "106  ", "Pay given back"),
  };
  budpost_test::writeDisk(t, d);
  std::string all;
  for (const Transaction& tr : d.transactions) {
    std::string bytes = budpost_test::record(tr);
    // The field at 45 to 51 must hold the whole transaction, not one group of it. For the March
    // salary that is 260000 + 1234 = 261234.
    long total = 0;
    for (const budpost_test::Group& g : tr.groups) total += std::stol(g.amount);
    formats::setField(bytes, 45, 51, cents(total));
    all += bytes;
  }
  // Comes after writeDisk(), so that the records with the summed totals are the ones left on the
  // drive.
  t.writeFile('B', "TRANSACT.DAT", all);
  core::BudgetData titles;
  // The second index is one more than the last two digits of a code, since 1 is the category's own
  // heading: Salary at (1, 2) is 0101 and Interest at (1, 6) is 0105.
  titles.title(1, 1) = "INCOME";
  titles.title(1, 2) = "Salary";
  titles.title(1, 6) = "Interest";
  titles.title(2, 1) = "HOUSING";
  titles.title(2, 2) = "Rent";
  titles.title(4, 1) = "FOOD";
  titles.title(4, 2) = "Groceries";
  titles.title(5, 1) = "TRANSPORTATION";
  titles.title(5, 2) = "Fuel";
  t.writeFile('B', "trcat.dat", formats::encodeTitles(titles));
}

// Reads amounts from both programs by dropping the dollar sign and commas and joining what stands
// around the point: "-$1,234.50" becomes "-123450". Apart from a bare 0 or an empty field, the
// amount must have a point and two decimals. The sign stays in the text, so -0.05 gives -5.
long centsOf(std::string amount) {
  amount.erase(std::remove_if(amount.begin(), amount.end(), [](char c) { return c == '$' || c == ','; }),
               amount.end());
  if (amount == "0" || amount.empty()) return 0;
  const std::size_t point = amount.find('.');
  return std::stol(amount.substr(0, point) + amount.substr(point + 1));
}

// hledger's income statement as code -> cents: its depth-2 accounts by
// the category and subcategory they stand for, the two totals and Net.
std::map<std::string, long> hledgerStatement(const std::string& csv) {
  // Income is matched by subcategory and expenses by whole category, because that is where depth 2
  // cuts the two account trees.
  const std::map<std::string, std::string> codes = {
      {"Income:Salary", "0101"}, {"Income:Interest", "0105"}, {"Expenses:HOUSING", "0200"},
      {"Expenses:FOOD", "0400"}, {"Expenses:TRANSPORTATION", "0500"}, {"Net:", "0099"}};
  std::map<std::string, long> out;
  int totals = 0;
  std::stringstream in(csv);
  for (std::string row; std::getline(in, row);) {
    // Finds the quote, comma, quote between the two fields, so commas inside an amount do no harm.
    // Rows without that separator are skipped.
    const std::size_t comma = row.find("\",\"");
    if (comma == std::string::npos) continue;
    const std::string account = row.substr(1, comma - 1), amount = row.substr(comma + 3, row.size() - comma - 4);
    // Both totals carry the same label, so order tells them apart: the first is income, any later
    // one expenses.
    if (account == "total") out[++totals == 1 ? "0100" : "0299"] = centsOf(amount);
    if (codes.count(account)) out[codes.at(account)] = centsOf(amount);
  }
  return out;
}

std::map<std::string, long> reportStatement(const std::string& csv) {
  std::map<std::string, long> out;
  std::stringstream in(csv);
  std::string row;
  // Drops the header, which has no quoted title for the loop to step over.
  std::getline(in, row);
  while (std::getline(in, row)) {
    std::vector<std::string> fields;
    // The title is quoted and may hold commas, so splitting starts after its closing quote. Field
    // 0 is then the code and field 1 the actual amount.
    const std::size_t quoteEnd = row.find("\",");
    std::stringstream rest(row.substr(quoteEnd + 2));
    for (std::string f; std::getline(rest, f, ',');) fields.push_back(f);
    const long c = centsOf(fields.at(1));
    // hledger leaves out accounts with a zero balance, while the report prints its zero lines.
    // Those are dropped here, but Net and the two totals stay even at zero.
    if (c != 0 || fields[0] == "0099" || fields[0] == "0100" || fields[0] == "0299") out[fields[0]] = c;
  }
  return out;
}

TEST(IncomeStatementAgreement, ActualAmountsAreWhatHledgersIncomeStatementShows) {
  if (!have("hledger")) GTEST_SKIP() << "hledger is not installed";
  TestMachine t;
  writeTransactionDisk(t);
  // The household's actual amounts are there just to be replaced: its first quarter's salary is
  // 12,250.00, but after the transfer the report must show the 7,500.00 of the transactions.
  core::BudgetData budget = household();
  budmenu_testing::putBudgetDisk(t, budget);
  // The transfer, as the budget menu starts it.
  t.state.lastMenu = 1;
  t.state.budgetLoaded = 1;
  t.state.budget = budget;
  budpost_test::transferWithoutPrintout(t);
  // The answer is queued before the run, which then finds it waiting. Ending in budmenu shows that
  // the transfer ran through to its return to the menu.
  t.type("N");
  ASSERT_EQ(t.run("budpost").module, "budmenu");

  Ran journal = shell(std::string(BUILD_DIR) + "/bin/budget export '" + t.folder.string() + "' --journal",
                      t.folder / "scratch");
  ASSERT_EQ(journal.status, 0) << journal.err;
  const fs::path file = t.folder / "scratch" / "household.journal";
  std::ofstream(file, std::ios::binary) << journal.out;

  // The report takes month numbers with both ends included. hledger's end date is excluded, so
  // February ends on 2026-03-01.
  struct Period {
    int from, to;
    std::string begin, end;
  };
  for (const Period& p : {Period{2, 2, "2026-02-01", "2026-03-01"}, Period{1, 3, "2026-01-01", "2026-04-01"},
                          Period{1, 12, "2026-01-01", "2027-01-01"}}) {
    SCOPED_TRACE(p.begin);
    Ran is = shell("hledger -f '" + file.string() + "' is -b " + p.begin + " -e " + p.end + " --depth 2 -O csv",
                   t.folder / "scratch");
    ASSERT_EQ(is.status, 0) << is.err;
    Ran ours = report(t, "--from " + std::to_string(p.from) + " --to " + std::to_string(p.to) + " --csv");
    ASSERT_EQ(ours.status, 0) << ours.err;
    EXPECT_EQ(reportStatement(ours.out), hledgerStatement(is.out)) << is.out << "\n" << ours.out;
  }
  // The quarter's figures, to be sure both are not just empty.
  Ran ours = report(t, "--from 1 --to 3 --csv");
  // Worked from the records in cents: salary 250000 + 250000 + 260000 - 10000 given back = 750000;
  // food 12345 + 8760 + 5555 - 2500 refunded = 24160. Net is 751234 - 478160 = 273074.
  EXPECT_EQ(reportStatement(ours.out), (std::map<std::string, long>{{"0101", 750000},
                                                                      {"0105", 1234},
                                                                      {"0100", 751234},
                                                                      {"0200", 450000},
                                                                      {"0400", 24160},
                                                                      {"0500", 4000},
                                                                      {"0299", 478160},
                                                                      {"0099", 273074}}));
}

}  // namespace
