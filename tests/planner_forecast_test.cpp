// The months ahead: the planner's daily balances of an account against
// hledger --forecast on the journal that budget export writes from the
// same transaction disk, the budget allowance spread over the days, and
// the forecast screen driven with keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "commands/export_journal.h"
#include "commands/export_periodic.h"
#include "core/text.h"
#include "formats/auto_transactions.h"
#include "formats/planner_files.h"
#include "formats/transaction_book.h"
#include "formats/transaction_files.h"
#include "modules/planner/forecast_flows.h"
#include "modules/planner/forecast_screen.h"
#include "tests/budmenu_fixture.h"
#include "tests/support/planner_disk.h"
#include "tests/support/test_machine.h"

namespace {

namespace fs = std::filesystem;
using formats::AutoEnd;
using formats::AutoKind;
using formats::AutoTransaction;
using formats::Day;

AutoTransaction automatic(AutoKind kind, Day next, int dayOfMonth, const std::string& ref, const std::string& what,
                          long cents, const std::string& code, AutoEnd end = AutoEnd::None, Day endDate = {},
                          int times = 0) {
  AutoTransaction a;
  a.schedule.kind = kind;
  a.schedule.next = next;
  a.schedule.dayOfMonth = dayOfMonth;
  a.schedule.end = end;
  a.schedule.endDate = endDate;
  a.schedule.timesLeft = times;
  a.accountId = "CH";
  a.reference = ref;
  a.description = what;
  a.amount = cents;
  a.splits[0] = {cents, code};
  return a;
}

// Every kind of schedule, the awkward days among them.
std::vector<AutoTransaction> household() {
  return {
      automatic(AutoKind::Monthly, {2026, 6, 30}, 30, "d", "Salary", 320000, "0101"),
      automatic(AutoKind::Monthly, {2026, 6, 20}, 20, "", "Rent", 125000, "0201"),
      // The 31st, held to June 30 first.
      automatic(AutoKind::Monthly, {2026, 6, 30}, 31, "", "Card", 20000, "0301"),
      automatic(AutoKind::Weekly, {2026, 6, 17}, 1, "", "Market", 8550, "0401", AutoEnd::Date, {2026, 9, 30}),
      automatic(AutoKind::TwoWeeks, {2026, 6, 19}, 1, "", "Fuel", 4000, "0501", AutoEnd::Times, {}, 5),
      automatic(AutoKind::Quarterly, {2026, 7, 31}, 31, "", "Insurance", 30000, "0601"),
      automatic(AutoKind::Yearly, {2027, 2, 28}, 29, "", "Club", 9900, "0701"),
      automatic(AutoKind::Monthly, {2026, 5, 5}, 5, "", "Overdue phone", 3000, "0801"),
      [] {
        AutoTransaction a = automatic(AutoKind::Weekly, {2026, 6, 19}, 1, "d", "Put by", 2500, "0101");
        a.accountId = "SV";
        return a;
      }(),
  };
}

formats::TransactionBook checking() {
  formats::TransactionBook book = formats::TransactionBook::empty();
  EXPECT_EQ(book.openAccount(1, "CH", "12-3456", "Checking", 150000), "");
  formats::TransactionFields f;
  f.accountId = "CH";
  f.reference = "101";
  f.date = "060126";
  f.description = "Groceries";
  f.amount = 2500;
  f.splits[0] = {2500, "0401"};
  EXPECT_EQ(book.add(f), "");
  // A cheque dated ahead: it falls on its own day, not today.
  f.reference = "102";
  f.date = "071026";
  f.description = "Plumber";
  f.amount = 40000;
  f.splits[0] = {40000, "0201"};
  EXPECT_EQ(book.add(f), "");
  // An account with no records yet: it opens on the day of the export.
  EXPECT_EQ(book.openAccount(2, "SV", "99-0001", "Savings", 50000), "");
  return book;
}

std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

std::string iso(const core::Day& d) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", d.year, d.month, d.day);
  return b;
}

long long centsOf(std::string field) {
  std::string digits;
  for (char c : field)
    if ((c >= '0' && c <= '9') || c == '-') digits += c;
  return digits.empty() ? 0 : std::stoll(digits);
}

TEST(Forecast, DailyBalancesAgreeWithHledgerOnTheExportedJournal) {
  if (run("command -v hledger").empty()) GTEST_SKIP() << "hledger is not installed";
  const formats::TransactionBook book = checking();
  const std::vector<AutoTransaction> autos = household();
  const core::Day today{2026, 6, 15};

  commands::TransactionDisk disk;
  for (int slot = 1; slot <= formats::kAccountSlots; ++slot) disk.accounts[std::size_t(slot - 1)] = book.account(slot);
  disk.records = book.records();
  disk.automatic = autos;
  disk.today = {2026, 6, 15};
  const std::string journal = commands::journal(disk, 2026);
  EXPECT_NE(journal.find("~ every 20th day of month from 2026-06-20  Rent"), std::string::npos);
  EXPECT_NE(journal.find("~ every 31st day of month from 2026-07-31  Card"), std::string::npos);

  const fs::path file = fs::temp_directory_path() / ("planner_forecast_" + std::to_string(::getpid()) + ".journal");
  std::ofstream(file, std::ios::binary) << journal;

  for (const auto& [id, name, slot] : {std::tuple{"CH", "Assets:Checking", 1}, std::tuple{"SV", "Assets:Savings", 2}}) {
    SCOPED_TRACE(name);
    const modules::planner::RecordedFlows recorded = modules::planner::recordedFlows(book, id, today);
    const core::Forecast f =
        modules::planner::forecastOf(autos, id, recorded.balanceToday, today, 24, 0, nullptr, nullptr, recorded.later);
    const core::Day end = core::nextDay(f.days.back().date);
    const std::string period = iso(f.days.front().date) + ".." + iso(end);
    const std::string csv = run("hledger -f '" + file.string() + "' bal -H -D --forecast=" + period + " -b " +
                                iso(f.days.front().date) + " -e " + iso(end) + " " + name + " -O csv 2>&1");
    std::istringstream lines(csv);
    std::string header, row;
    std::getline(lines, header);
    std::getline(lines, row);
    ASSERT_EQ(row.rfind("\"" + std::string(name) + "\"", 0), 0u) << csv;
    std::vector<long long> theirs;
    std::stringstream cells(row);
    for (std::string cell; std::getline(cells, cell, ',');) theirs.push_back(centsOf(cell));
    theirs.erase(theirs.begin());
    ASSERT_EQ(theirs.size(), f.days.size());
    for (std::size_t i = 0; i < f.days.size(); ++i) ASSERT_EQ(f.days[i].balance, theirs[i]) << iso(f.days[i].date);
    // Something happened in the months ahead.
    EXPECT_NE(f.days.back().balance, book.balance(slot));
  }
  // The cheque of July is not in today's balance but in July 10's.
  const modules::planner::RecordedFlows recorded = modules::planner::recordedFlows(book, "CH", today);
  EXPECT_EQ(recorded.balanceToday, 150000 - 2500);
  ASSERT_EQ(recorded.later.size(), 1u);
  EXPECT_EQ(recorded.later[0].date, (core::Day{2026, 7, 10}));
  EXPECT_EQ(recorded.later[0].amount, -40000);
  fs::remove(file);
}

TEST(Forecast, TheBudgetFillsTheCategoriesNoAutomaticTransactionCovers) {
  core::BudgetData budget;
  budget.budget(2, 7, 1) = 310;  // 10.00 a day out, but the rent covers it
  budget.budget(9, 7, 1) = 31;   // 1.00 a day out in July
  budget.budget(1, 7, 2) = 62;   // 2.00 a day in, but the salary covers it
  const std::vector<AutoTransaction> autos = household();
  const std::vector<bool> covered = modules::planner::coveredCategories(autos, "CH");
  EXPECT_TRUE(covered[2]);
  EXPECT_FALSE(covered[9]);
  const std::vector<core::Flow> flows =
      modules::planner::budgetFlows(budget, covered, {2026, 6, 30}, {2026, 7, 31});
  long long sum = 0;
  for (const core::Flow& fl : flows) sum += fl.amount;
  EXPECT_EQ(sum, -3100);  // a whole month, to the cent
  // Without automatic transactions every category counts: 9.00 a day out,
  // July 1 to 30.
  const core::Forecast with = modules::planner::forecastOf({}, "CH", 0, {2026, 6, 30}, 1, 0, &budget);
  EXPECT_EQ(with.days[0].balance, -900);
  EXPECT_EQ(with.days.back().balance, -27000);
}

TEST(Forecast, PeriodExpressionsForEachSchedule) {
  const Day today{2026, 6, 15};
  auto of = [&](const AutoTransaction& a) { return commands::periodExpressions(a.schedule, today); };
  const std::vector<AutoTransaction> h = household();
  EXPECT_EQ(of(h[2]), (std::vector<std::string>{"every 7 days from 2026-06-30 to 2026-07-01",
                                                "every 31st day of month from 2026-07-31"}));
  EXPECT_EQ(of(h[3]), (std::vector<std::string>{"every 7 days from 2026-06-17 to 2026-10-01"}));
  EXPECT_EQ(of(h[4]), (std::vector<std::string>{"every 14 days from 2026-06-19 to 2026-08-15"}));
  EXPECT_EQ(of(h[5]), (std::vector<std::string>{"every 31st Jul from 2026-07-31", "every 31st Oct from 2026-07-31",
                                                "every 31st Jan from 2026-07-31", "every 30th Apr from 2026-07-31"}));
  const std::vector<std::string> club = of(h[6]);
  ASSERT_GE(club.size(), 2u);
  EXPECT_EQ(club[0], "every 7 days from 2027-02-28 to 2027-03-01");
  EXPECT_EQ(club[1], "every 7 days from 2028-02-29 to 2028-03-01");
}

}  // namespace

namespace {

using testing_support::Outcome;
using testing_support::TestMachine;

using core::trimmed;

// A budget disk and a transaction disk in drive B at once: CH opened at
// 1,500.00, rent of 1,750.00 on the 20th and a salary of 3,200.00 on the
// 30th.
void putDisks(TestMachine& t) {
  core::BudgetData d;
  d.year = "2026";
  budmenu_testing::putBudgetDisk(t, d);
  const formats::PlannerBytes b = formats::emptyPlannerBytes();
  testing_support::putPlannerFiles(t, b);
  formats::AutoFile autos;
  autos.put(0, automatic(AutoKind::Monthly, {2026, 6, 30}, 30, "d", "Salary", 320000, "0101"));
  autos.put(1, automatic(AutoKind::Monthly, {2026, 6, 20}, 20, "", "Rent", 175000, "0201"));
  testing_support::putCheckingDisk(t, autos);
}

TEST(Forecast, TheScreenShowsTheLowestBalanceAndTheDaysBelowTheReserve) {
  TestMachine t;
  putDisks(t);
  t.state.lastMenu = 2;
  t.right().enter().enter();  // FORECAST, Months Ahead
  t.enter();                  // CH Checking
  t.type("1").enter().type("100").enter().enter();
  ASSERT_EQ(t.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.row(4)), "ACCOUNT CH Checking: 1 MONTH FROM 06/15/2026");
  EXPECT_EQ(trimmed(t.row(5)), "TODAY 1,500.00   LOWEST -250.00 ON 06/20/2026");
  EXPECT_EQ(trimmed(t.row(6)), "10 DAYS BELOW 100.00, FIRST 06/20/2026");
  EXPECT_EQ(trimmed(t.row(9)), "06/16/2026                                            1,500.00");
  EXPECT_EQ(trimmed(t.row(9 + 4)), "06/20/2026                          1,750.00           -250.00  BELOW");


  TestMachine chart;
  putDisks(chart);
  chart.state.lastMenu = 2;
  chart.right().enter().enter().enter().type("1").enter().enter().enter().f(1);
  ASSERT_EQ(chart.run("planner").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(chart.text(23, 13, 2), "JJ");  // June 16 to July 15
  EXPECT_EQ(trimmed(chart.text(14, 4, 8)), "0");  // both signs: the zero level in the middle

  // Printed: the summary, then every day, 60 lines a page, a form feed
  // before each page after the first.
  TestMachine printed;
  putDisks(printed);
  printed.state.lastMenu = 2;
  printed.right().enter().enter().enter().type("24").enter().enter().enter().f(4).type("y");
  ASSERT_EQ(printed.run("planner").kind, Outcome::Kind::KeysRanOut);
  const std::vector<std::string> lines = budmenu_testing::crlfLines(printed.printed(1));
  ASSERT_EQ(lines.size(), 731u + 4 + 13 * 2);  // 731 days, 4 lines above the first table, 13 headings
  EXPECT_EQ(trimmed(lines[0]), "ACCOUNT CH Checking: 24 MONTHS FROM 06/15/2026");
  EXPECT_EQ(lines[60], "\fDATE                      IN             OUT           BALANCE");
  EXPECT_EQ(trimmed(lines.back()).substr(0, 10), "06/15/2028");
}

}  // namespace
