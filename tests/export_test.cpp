// budget export, run as a script runs it: the budget data disk as CSV, the
// transaction disk as a journal that hledger and ledger read, and the one
// line and status 2 for a disk that is missing, damaged or of another kind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "commands/export_csv.h"
#include "formats/budget_files.h"
#include "formats/text_items.h"
#include "formats/transaction_book.h"
#include "tests/budpost_disk_test.h"
#include "tests/diskinit_fixture.h"
#include "tests/support/shell.h"

namespace {

namespace fs = std::filesystem;
using testing_support::slurp;
using testing_support::shell;
using testing_support::have;
using testing_support::Ran;
using namespace budpost_test;
using testing_support::Outcome;

Ran exportRun(const TestMachine& t, const std::string& arguments) {
  return shell(std::string(BUILD_DIR) + "/bin/budget export " + arguments, (t.folder / "scratch"));
}

std::vector<std::string> lines(const std::string& text, const std::string& end = "\n") {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find(end, at)) != std::string::npos; at = next + end.size())
    out.push_back(text.substr(at, next - at));
  return out;
}

void writeBudgetDisk(TestMachine& t, const fs::path& drive, const core::BudgetData& d) {
  fs::create_directories(drive);
  std::ofstream(drive / "BUCAT.DAT", std::ios::binary) << formats::encodeTitles(d);
  std::ofstream(drive / "BUVAL.DAT", std::ios::binary) << formats::encodeAmounts(d.budgetAmounts);
  std::ofstream(drive / "ACVAL.DAT", std::ios::binary) << formats::encodeAmounts(d.actualAmounts);
  std::ofstream(drive / "YEAR.DAT", std::ios::binary) << formats::encodeYear(d.year);
  (void)t;
}

core::BudgetData smallBudget(const std::string& year) {
  core::BudgetData d;
  d.year = year;
  d.title(1, 1) = "INCOME";
  d.title(1, 2) = "Salary";
  d.title(2, 1) = "HOUSING, RENT";
  d.title(2, 2) = "Rent";
  d.budget(1, 3, 1) = 1500.5f;
  d.actual(1, 3, 1) = 1600.0f;
  d.budget(2, 3, 1) = 800.0f;
  d.actual(2, 3, 1) = 812.25f;
  d.actual(5, 12, 4) = 9.99f;  // no title, but an amount: still a row
  return d;
}

TEST(ExportCsv, FieldsAreQuotedWhereRfc4180AsksIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"},         {"a, b", "\"a, b\""},           {"5\" pipe", "\"5\"\" pipe\""},
      {"two\r\nlines", "\"two\r\nlines\""}, {"", ""},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(commands::csvField(text), field) << text;
}

TEST(ExportCsv, OneRowPerCategorySubcategoryAndMonthWithTheTablesDifference) {
  TestMachine t;
  writeBudgetDisk(t, t.folder / "B", smallBudget("2026"));
  Ran r = exportRun(t, "'" + t.folder.string() + "' --csv");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::string> rows = lines(r.out, "\r\n");
  EXPECT_EQ(r.out.substr(r.out.size() - 2), "\r\n");
  ASSERT_EQ(rows.size(), 1u + 3 * 12);
  EXPECT_EQ(rows[0], "Year,Month,Code,Category,Subcategory,Budget,Actual,Difference");
  // Income's difference is actual minus budget, as in the suite's tables.
  EXPECT_EQ(rows[3], "2026,3,0101,INCOME,Salary,1500.50,1600.00,99.50");
  EXPECT_EQ(rows[1], "2026,1,0101,INCOME,Salary,0.00,0.00,0.00");
  EXPECT_EQ(rows[12 + 3], "2026,3,0201,\"HOUSING, RENT\",Rent,800.00,812.25,-12.25");
  EXPECT_EQ(rows[24 + 12], "2026,12,0504,,,0.00,9.99,-9.99");
}

TEST(ExportCsv, YearChoosesTheDiskOfThatYear) {
  TestMachine t;
  writeBudgetDisk(t, t.folder / "B", smallBudget("2026"));
  writeBudgetDisk(t, t.folder / "disks" / "budget-2025", smallBudget("2025"));
  Ran r = exportRun(t, "'" + t.folder.string() + "' --csv --year 2025");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(lines(r.out, "\r\n").at(1).substr(0, 7), "2025,1,");
  r = exportRun(t, "'" + t.folder.string() + "' --year 2026 --csv");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(lines(r.out, "\r\n").at(1).substr(0, 7), "2026,1,");
}

TEST(Export, RefusesWithOneLineAndStatusTwo) {
  TestMachine t;
  writeBudgetDisk(t, t.folder / "B", smallBudget("2026"));
  const std::string f = "'" + t.folder.string() + "'";
  struct Case {
    const char* what;
    std::function<void()> damage;
    std::string arguments;
    std::string said;  // a part of the line
  };
  const Case cases[] = {
      {"no such folder", [] {}, "'" + (t.folder / "nope").string() + "' --csv", "no machine folder"},
      {"neither kind", [] {}, f, "--csv or --journal"},
      {"both kinds", [] {}, f + " --csv --journal", "--csv or --journal"},
      {"an unknown argument", [] {}, f + " --csv --pdf", "unknown argument --pdf"},
      {"a year of two digits", [] {}, f + " --csv --year 26", "four digits"},
      {"no disk of that year", [] {}, f + " --csv --year 2024", "no budget data disk of 2024"},
      {"a budget disk for a journal", [] {}, f + " --journal",
       "not a transaction data disk: GENERAL.INF, TRECORD.CNT, TRANSACT.DAT, trcat.dat missing"},
      {"a file cut short", [&] { std::ofstream(t.folder / "B" / "BUVAL.DAT") << "1\r\n2\r\n"; },
       f + " --csv", "buval.dat is damaged"},
      {"a missing file", [&] { fs::remove(t.folder / "B" / "ACVAL.DAT"); }, f + " --csv",
       "not a budget data disk: acval.dat missing"},
      {"a damaged cnfg.lx1", [&] { std::ofstream(t.folder / "cnfg.lx1") << " 7 \rA\rB\rlpt1:\r\n"; },
       f + " --csv", "cnfg.lx1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    Ran r = exportRun(t, c.arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(lines(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("budget export: ", 0), 0u) << r.err;
  }
}

// The export reads the folder as the suite does: a FIFO at cnfg.lx1 or at a
// disk's file never blocks it, a link in a drive is no file of the disk,
// and the line names cnfg.lx1 once. (It hung on the FIFO, read through the
// link and said "cnfg.lx1: cnfg.lx1 cannot be read".)
TEST(Export, ReadsTheFolderAsTheSuiteDoes) {
  TestMachine t;
  writeBudgetDisk(t, t.folder / "B", smallBudget("2026"));
  const std::string f = "'" + t.folder.string() + "' --csv";
  {
    SCOPED_TRACE("a FIFO at cnfg.lx1");
    fs::remove(t.folder / "cnfg.lx1");
    ASSERT_EQ(::mkfifo((t.folder / "cnfg.lx1").c_str(), 0644), 0);
    Ran r = exportRun(t, f);  // a hang here never returns
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("budget export: cnfg.lx1 cannot be read: ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find("cnfg.lx1: cnfg.lx1"), std::string::npos) << r.err;
    fs::remove(t.folder / "cnfg.lx1");
  }
  {
    SCOPED_TRACE("a FIFO at a disk's file");
    fs::remove(t.folder / "B" / "YEAR.DAT");
    ASSERT_EQ(::mkfifo((t.folder / "B" / "YEAR.DAT").c_str(), 0644), 0);
    Ran r = exportRun(t, f);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("not a budget data disk: year.dat missing"), std::string::npos) << r.err;
    fs::remove(t.folder / "B" / "YEAR.DAT");
  }
  {
    SCOPED_TRACE("a link to a file outside the drive");
    writeBudgetDisk(t, t.folder / "elsewhere", smallBudget("2026"));
    fs::create_symlink(t.folder / "elsewhere" / "YEAR.DAT", t.folder / "B" / "YEAR.DAT");
    Ran r = exportRun(t, f);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("not a budget data disk: year.dat missing"), std::string::npos) << r.err;
  }
}

// ---- the journal

Transaction with(Transaction t, const std::string& reference, const std::string& description) {
  t.reference = reference;
  t.description = description;
  return t;
}

// A year of one household's records, with the kinds a journal must carry:
// splits, a deposit, cash, an asset code, codes the budget cannot take, a
// remainder without a code, a day that is not a day, another year, a
// record moved to a second disk and a balance record.
Disk householdDisk() {
  Disk d;
  d.accounts = {account("A1", "111-222", "Checking"), account("A2", "333-444", "Visa: card")};
  Transaction pay = with(spending(250000, "0101", "011526"), "d    ", "Salary; January");
  Transaction split = with(spending(10000, "0302", "021026"), "101  ", "Market (weekly)");
  split.groups.push_back({cents(2345), "0401"});
  Transaction partly = with(spending(2000, "0302", "041126"), "103  ", "Partly split");
  Transaction card = with(spending(5000, "2010", "031226"), "102  ", "Card payment");
  Transaction odd = with(spending(700, "1501", "051326"), "104  ", "Odd code");
  Transaction opening = with(spending(0, "0000", "010126", "A2"), "b    ", "Transferred Balance");
  d.transactions = {
      pay,
      split,
      with(spending(1000, "0302", "021226", "  "), "     ", "Cash for bread"),
      card,
      odd,
      partly,
      with(spending(4200, "0402", "023126"), "105  ", "Leap day that is not"),
      with(spending(999, "0302", "061525"), "106  ", "* Last year"),
      with(spending(888, "0302", "061526"), "107  ", formats::kTransferredMark),
      opening,
      with(spending(-1, "0302", "071526"), "108  ", "Unreadable"),
  };
  return d;
}

void writeJournalDisk(TestMachine& t, Disk d) {
  // Checking opened at 1,000.00 (as the register keeps it; its balance
  // field is stale); the card's record holds only a balance, which its
  // balance record below overrides.
  formats::setField(d.accounts[0], 39, 48, "0001000.00");
  formats::setField(d.accounts[0], 137, 146, "0000000.00");
  formats::setField(d.accounts[1], 137, 146, "0000123.00");
  writeDisk(t, d);
  std::vector<std::string> bytes;
  for (const Transaction& tr : d.transactions) bytes.push_back(record(tr));
  bytes[0][0] = 'R';  // the salary has cleared
  // The amount field: the record's whole amount; the partly split one has
  // 30.00 for its 20.00 of splits, the unreadable one letters.
  auto amount = [&](int i, const std::string& field) { formats::setField(bytes[std::size_t(i)], 45, 51, field); };
  amount(0, cents(250000));
  amount(1, cents(12345));
  amount(2, cents(1000));
  amount(3, cents(5000));
  amount(4, cents(700));
  amount(5, cents(3000));
  amount(6, cents(4200));
  amount(7, cents(999));
  amount(8, cents(888));
  formats::setField(bytes[9], 52, 60, "    50000");  // the card starts at 500.00
  amount(10, "  12x45");
  std::string all;
  for (const std::string& b : bytes) all += b;
  t.writeFile('B', "TRANSACT.DAT", all);
  core::BudgetData titles;
  titles.title(1, 1) = "INCOME";
  titles.title(1, 2) = "Salary";
  titles.title(3, 1) = "FOOD";
  titles.title(3, 3) = "Groceries";
  titles.title(4, 1) = "TRANSPORTATION";
  titles.title(4, 2) = "Fuel";
  titles.title(4, 3) = "Repairs";
  t.writeFile('B', "trcat.dat", formats::encodeTitles(titles));
  std::string alcat = formats::numberLine(1);
  for (int i = 0; i < 10; ++i) alcat += formats::quotedLine(i == 0 ? "2010 Credit Card Balances" : "0");
  t.writeFile('B', "alcat.dat", alcat);
}

// hledger's monthly balances of 2026, by account: "$12.34" or "0" a month.
std::map<std::string, std::vector<long>> monthlyTotals(const std::string& csv) {
  std::map<std::string, std::vector<long>> out;
  std::vector<std::string> rows = lines(csv);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    std::vector<std::string> fields;
    std::stringstream row(rows[i]);
    for (std::string f; std::getline(row, f, ',');) fields.push_back(f.substr(1, f.size() - 2));
    std::vector<long> months;
    for (std::size_t m = 1; m < fields.size(); ++m) {
      std::string v = fields[m];
      v.erase(std::remove_if(v.begin(), v.end(), [](char c) { return c == '$' || c == '.' || c == ','; }),
              v.end());
      months.push_back(v == "0" ? 0 : std::stol(v));
    }
    out[fields.at(0)] = months;
  }
  return out;
}

// hledger's months of 2026 of income and expenses are the suite's actual
// amounts of the codes named (income credited, as a journal has it).
void expectMonthsAgree(const core::BudgetData& suite, const std::string& file, const fs::path& scratch,
                       const std::map<int, std::string>& accounts) {
  Ran balances = shell("hledger -f " + file + " balance -M -p 2026 -O csv --no-total --flat income expenses", scratch);
  ASSERT_EQ(balances.status, 0) << balances.err;
  std::map<std::string, std::vector<long>> expected;
  for (const auto& [code, name] : accounts) {
    std::vector<long> months;
    for (int m = 1; m <= 12; ++m) {
      long c = std::lround(double(suite.actual(code / 100, m, code % 100)) * 100);
      months.push_back(code / 100 == 1 ? -c : c);
    }
    // hledger leaves out an account whose postings come to nothing.
    if (std::any_of(months.begin(), months.end(), [](long c) { return c != 0; })) expected[name] = months;
  }
  EXPECT_EQ(monthlyTotals(balances.out), expected) << balances.out;
}

TEST(ExportJournal, HledgerAndLedgerReadItAndItsMonthsAreTheActualAmounts) {
  if (!have("hledger") || !have("ledger")) GTEST_SKIP() << "hledger and ledger are not installed";
  TestMachine t;
  startedFromBudgetMenu(t);
  Disk disk = householdDisk();
  writeJournalDisk(t, disk);
  // The suite's own actual amounts of 2026 from the same disk.
  transferWithoutPrintout(t);
  t.type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  const core::BudgetData& suite = out.state.budget;

  Ran r = exportRun(t, "'" + t.folder.string() + "' --journal");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const fs::path journal = (t.folder / "scratch") / "household.journal";
  std::ofstream(journal, std::ios::binary) << r.out;
  const std::string file = "'" + journal.string() + "'";
  const fs::path scratch = (t.folder / "scratch");

  // Both tools read it without a word on standard error.
  for (const std::string& check : {"hledger -f " + file + " check", "ledger -f " + file + " balance"}) {
    Ran tool = shell(check, scratch);
    EXPECT_EQ(tool.status, 0) << check << "\n" << tool.err << "\n" << r.out;
    EXPECT_EQ(tool.err, "") << check;
  }

  expectMonthsAgree(suite, file, scratch,
                    {{101, "Income:Salary"},
                     {302, "Expenses:FOOD:Groceries"},
                     {401, "Expenses:TRANSPORTATION:Fuel"},
                     {402, "Expenses:TRANSPORTATION:Repairs"}});
  EXPECT_EQ(suite.actual(3, 2, 2), 110.0f);  // the budget counted 100.00 + 10.00 cash
  EXPECT_EQ(suite.actual(4, 2, 2), 42.0f);   // on its month though its day is not a day

  // The rest: the card, a code for the budget's limits, what the splits left.
  Ran rest = shell("hledger -f " + file + " balance --flat --no-total -O csv assets liabilities unassigned equity",
                   scratch);
  EXPECT_EQ(rest.out,
            "\"account\",\"balance\"\n"
            "\"Assets:Cash\",\"$-10.00\"\n"
            "\"Assets:Checking\",\"$3237.57\"\n"
            "\"Assets:Visa card\",\"$500.00\"\n"
            "\"Equity:Opening Balances\",\"$-1500.00\"\n"
            "\"Liabilities:Credit Card Balances\",\"$50.00\"\n"
            "\"Unassigned\",\"$10.00\"\n"
            "\"Unassigned:Code 1501\",\"$7.00\"\n")
      << r.out;
  Ran cleared = shell("hledger -f " + file + " balance --cleared --flat --no-total -O csv income", scratch);
  EXPECT_EQ(cleared.out, "\"account\",\"balance\"\n\"Income:Salary\",\"$-2500.00\"\n");
  EXPECT_NE(r.out.find("; record 11, amount 12x45 unreadable: the splits' sum"), std::string::npos)
      << r.out;
  // A description's own star does not mark the record cleared.
  EXPECT_NE(r.out.find("2025-06-15 (106) Last year  ; record 8\n"), std::string::npos) << r.out;
}

}  // namespace

namespace {

// Records of random bytes, and good records with a few bytes gone wrong:
// the journal is still one both tools read.
TEST(ExportJournal, DamagedRecordsStillMakeAJournalBothToolsRead) {
  if (!have("hledger") || !have("ledger")) GTEST_SKIP() << "hledger and ledger are not installed";
  TestMachine t;
  Disk d = householdDisk();
  // Code page 437's no-break space, which both tools take for a blank.
  formats::setField(d.accounts[1], 23, 38, "Visa\xFF card\xFF\xFF");
  writeJournalDisk(t, d);
  std::mt19937 random(17);
  std::string records;
  const std::string digits = "0123456789 -";
  for (int i = 0; i < 300; ++i) {
    std::string r(formats::kTransactionRecordLength, ' ');
    for (char& c : r) c = char(random() % 256);
    if (i % 2 == 0) {
      // A good record with a few bytes gone wrong.
      char date[8];
      std::snprintf(date, sizeof date, "%02d%02d%02d", int(random() % 12 + 1), int(random() % 31 + 1),
                    int(random() % 100));
      Transaction tr = with(spending(long(random() % 100000), "0302", date, i % 3 ? "A1" : "A2"),
                            std::string(1, "bd1 "[random() % 4]) + "    ", "Damaged");
      tr.groups.push_back({cents(long(random() % 5000)), std::to_string(random() % 4000 + 1000)});
      r = record(tr);
      formats::setField(r, 45, 51, cents(long(random() % 200000)));
      formats::setField(r, 52, 60, "    " + std::to_string(random() % 99999));
      for (int n = int(random() % 4); n > 0; --n) r[random() % r.size()] = char(random() % 256);
    }
    records += r;
  }
  t.writeFile('B', "TRANSACT.DAT", records);
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(300, 1, 0));
  Ran r = exportRun(t, "'" + t.folder.string() + "' --journal");
  ASSERT_EQ(r.status, 0) << r.err;
  // Most of the good half are transactions still; the rest are told.
  int transactions = 0;
  for (const std::string& line : lines(r.out)) transactions += !line.empty() && line[0] == '2';
  EXPECT_GT(transactions, 100) << r.out;
  const fs::path journal = t.folder / "scratch" / "damaged.journal";
  std::ofstream(journal, std::ios::binary) << r.out;
  for (const std::string& check : {"hledger -f '" + journal.string() + "' check",
                                   "ledger -f '" + journal.string() + "' balance"}) {
    Ran tool = shell(check, t.folder / "scratch");
    EXPECT_EQ(tool.status, 0) << check << "\n" << tool.err;
    EXPECT_EQ(tool.err, "") << check;
  }
}

}  // namespace

namespace {

// Money coming back: a refund of clothing, the savings side of a transfer
// coded to savings, and a repayment of salary lower what they are coded
// to, in the transfer's tables and in the journal alike.
TEST(ExportJournal, RefundsAndTheSavingsSideOfATransferCountAsLessSpending) {
  if (!have("hledger")) GTEST_SKIP() << "hledger is not installed";
  TestMachine t;
  startedFromBudgetMenu(t);
  Disk d;
  d.transactions = {
      with(spending(8550, "0801", "031026"), "101  ", "Coat and boots"),
      with(deposit(2500, "0801", "031426"), "d    ", "Boots returned"),
      with(spending(10000, "1301", "031526"), "102  ", "To savings"),
      with(deposit(10000, "1301", "031526", "A2"), "d    ", "From checking"),
      with(deposit(100000, "0101", "033126"), "d    ", "Salary"),
      with(spending(5000, "0101", "033126"), "103  ", "Salary paid back"),
  };
  writeDisk(t, d);
  std::string all;
  for (const Transaction& tr : d.transactions) {
    std::string bytes = record(tr);
    formats::setField(bytes, 45, 51, tr.groups[0].amount);
    all += bytes;
  }
  t.writeFile('B', "TRANSACT.DAT", all);
  core::BudgetData titles;
  titles.title(1, 1) = "INCOME";
  titles.title(1, 2) = "Salary";
  titles.title(8, 1) = "CLOTHING";
  titles.title(8, 2) = "Clothes";
  titles.title(13, 1) = "SAVINGS";
  titles.title(13, 2) = "Savings";
  t.writeFile('B', "trcat.dat", formats::encodeTitles(titles));
  t.writeFile('B', "alcat.dat", formats::numberLine(0));
  transferWithoutPrintout(t);
  t.type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  const core::BudgetData& suite = out.state.budget;
  EXPECT_EQ(suite.actual(8, 3, 1), 60.5f);
  EXPECT_EQ(suite.actual(13, 3, 1), 0.0f);
  EXPECT_EQ(suite.actual(1, 3, 1), 950.0f);

  Ran r = exportRun(t, "'" + t.folder.string() + "' --journal");
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path scratch = t.folder / "scratch";
  const fs::path journal = scratch / "refunds.journal";
  std::ofstream(journal, std::ios::binary) << r.out;
  expectMonthsAgree(suite, "'" + journal.string() + "'", scratch,
                    {{101, "Income:Salary"}, {801, "Expenses:CLOTHING:Clothes"}, {1301, "Expenses:SAVINGS:Savings"}});
}

}  // namespace

namespace {

// A chain of two disks made as the user makes it: a first disk with a
// checking account, INIT > Initialize Transaction Disk continuing it (its
// uncleared deposit carried over, marked on the old disk), and a record on
// the new disk. The disks stand in disks/ as "first" and "second".
class JournalChain : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      diskinit_test::DiskHand hand(t);
      t.type("y").type("Y").enter();
      ASSERT_EQ(diskinit_test::runItem(t, 1).module, "mainmenu");
    }
    t.machine.emplace(t.folder, t.config, t.console);
    formats::TransactionBook book;
    ASSERT_FALSE(formats::TransactionBook::load(t.machine->drives(), 'B', book));
    ASSERT_EQ(book.openAccount(1, "A1", "111-222", "Checking", 100000), "");
    ASSERT_EQ(book.add(fields("011026", "101", 5000, "0401", true)), "");
    ASSERT_EQ(book.add(fields("021026", "d", 20000, "0101", false)), "");
    ASSERT_EQ(book.add(fields("022026", "102", 30000, "0201", true)), "");
    ASSERT_FALSE(book.save(t.machine->drives(), 'B'));
    {
      diskinit_test::DiskHand hand(t);
      hand.before[2] = [&] { diskinit_test::swapDisk(t, "blank", "old"); };
      hand.before[3] = [&] { diskinit_test::swapDisk(t, "old", "new"); };
      t.type("yn").enter().enter();
      ASSERT_EQ(diskinit_test::runItem(t, 1).module, "mainmenu");
    }
    fs::create_directories(t.folder / "disks");
    fs::rename(t.drive('B'), t.folder / "disks" / "first");
    fs::rename(t.folder / "new", t.drive('B'));
    t.machine.emplace(t.folder, t.config, t.console);
    ASSERT_FALSE(formats::TransactionBook::load(t.machine->drives(), 'B', book));
    ASSERT_EQ(book.add(fields("062026", "103", 10000, "0401", false)), "");
    ASSERT_FALSE(book.save(t.machine->drives(), 'B'));
    fs::rename(t.drive('B'), t.folder / "disks" / "second");
  }

  static formats::TransactionFields fields(const std::string& date, const std::string& reference, long cents,
                                           const std::string& code, bool cleared) {
    formats::TransactionFields f;
    f.accountId = "A1";
    f.reference = reference;
    f.date = date;
    f.description = "Record of " + date;
    f.amount = cents;
    f.cleared = cleared;
    f.splits[0] = {cents, code};
    return f;
  }

  // hledger's (and ledger's) balances of a journal, by account.
  std::string balances(const std::string& tool, const std::string& journalText) {
    const fs::path file = t.folder / "scratch" / "chain.journal";
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << journalText;
    Ran r = shell(tool + " -f '" + file.string() + "' balance --flat --no-total", t.folder / "scratch");
    EXPECT_EQ(r.err, "") << journalText;
    return r.out;
  }

  Ran journalOf(const std::string& disks) { return exportRun(t, "'" + t.folder.string() + "' --journal " + disks); }

  TestMachine t;
};

// 1,000.00 opened, 50.00 and 300.00 out and 200.00 in on the first disk
// (the 200.00 carried to the second), 100.00 out on the second.
const char kChainBalances[] =
    "             $750.00  Assets:Checking\n"
    "           $-1000.00  Equity:Opening Balances\n"
    "             $150.00  Expenses:FOOD:Groceries\n"
    "             $300.00  Expenses:HOUSING:Rent/Mortgage\n"
    "            $-200.00  Income:Salary/Wages\n";

TEST_F(JournalChain, TheTwoJournalsOneAfterTheOtherAndTheChainExportGiveTheChainsBalances) {
  if (!have("hledger") || !have("ledger")) GTEST_SKIP() << "hledger and ledger are not installed";
  Ran first = journalOf("first"), second = journalOf("second");
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_NE(second.out.find("    Assets:Checking  = $850.00\n    Equity:Opening Balances\n"), std::string::npos)
      << second.out;
  // Named in either order, the chain comes out in date order.
  Ran chain = journalOf("second first");
  ASSERT_EQ(chain.status, 0) << chain.err;
  EXPECT_LT(chain.out.find("; ---- disk first"), chain.out.find("; ---- disk second"));
  for (const std::string tool : {"hledger", "ledger"}) {
    SCOPED_TRACE(tool);
    const std::string concatenated = balances(tool, first.out + second.out);
    EXPECT_EQ(balances(tool, chain.out), concatenated);
    // The second disk alone has the same balances of checking.
    EXPECT_NE(balances(tool, second.out).find("$750.00  Assets:Checking"), std::string::npos);
    if (tool == "hledger") {
      EXPECT_EQ(concatenated, kChainBalances) << first.out << second.out;
    }
  }
}

TEST_F(JournalChain, ADiskNameThatIsNoDisketteOfDisksIsRefused) {
  for (const std::string name : {"nope", "../disks/first", "..", "first/../second"}) {
    SCOPED_TRACE(name);
    Ran r = journalOf("first '" + name + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("budget export: ", 0), 0u) << r.err;
  }
}

}  // namespace
