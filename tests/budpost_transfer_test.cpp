// The actual-amount transfer: which records and groups count, where their
// cents land, the passes that add up and what Esc leaves behind.
#include <gtest/gtest.h>

#include "formats/budget_files.h"
#include "tests/budpost_disk_test.h"

namespace {

using namespace budpost_test;
using testing_support::Outcome;

// Plays scripted keys into the budpost module over transaction files on a simulated disk, then
// checks the screen, the budget in memory and the files on drive B. In each test the disk is
// written and the keys are queued before run, which plays them until another module is started or
// the keys run out. Amounts go in as whole cents and come back as float units in a cell chosen by
// category, month and subcategory. The code "0302" with 12345 cents in June thus ends as 123.45 in
// actual(3, 6, 2).
Transaction described(Transaction t, const std::string& reference, const std::string& description) {
  t.reference = reference;
  t.description = description;
  return t;
}

// One record of every kind the rules tell apart; the account A2 is switched
// to NO before the transfer.
Disk rulesDisk() {
  // The groups of record 10 try the edges of a code: category 15, category 40, category 0, and
  // subcategory 0 of category 14. The last group has a zero amount.
  Disk d;
  Transaction groups = spending(999, "2001");
  groups.groups.push_back({cents(100), "1501"});
  groups.groups.push_back({cents(200), "4001"});
  groups.groups.push_back({cents(300), "0005"});
  groups.groups.push_back({cents(400), "1400"});
  groups.groups.push_back({"    000", "1501"});
  // Records 4 to 9 carry the odd code 1501 on purpose. If one of them got past its rule, it would
  // appear in the list of codes and push the rows of record 10 down.
  d.transactions = {
      spending(12345, "0302"),                                        // 1: 123.45 to 3/2
      spending(50000, "0302", "061526", "A2"),                        // 2: account NO
      deposit(1000, "0101", "061526", "  "),                          // 3: cash
      spending(700, "1501", "061525"),                                // 4: another year
      spending(700, "1501", "001526"),                                // 5: month 00
      spending(700, "1501", "131526"),                                // 6: month 13
      described(spending(700, "1501"), "b    ", "Transferred Balance"),  // 7: balance
      described(spending(700, "1501"), "102  ", formats::kTransferredMark),
      spending(700, "1501", "061526", "Z9"),                          // 9: no such account
      groups,                                                         // 10
  };
  return d;
}

// The first run stops at the question, while the list is still on the screen. The second goes
// through to the save.
TEST(BudpostTransfer, OnlyTheRulesRecordsCountAndTheOddCodesAreListed) {
  TestMachine t;
  startedFromBudgetMenu(t);
  writeDisk(t, rulesDisk());
  t.down().enter();  // A2 to NO
  transferWithoutPrintout(t);
  ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::KeysRanOut);

  EXPECT_EQ(t.text(2, 3, 74),
            "DO YOU WANT TO LOAD IN ADDITIONAL DATA FROM ANOTHER TRANSACTION FILE?(Y/N)");
  EXPECT_EQ(t.text(4, 27, 28), "NON-TRANSFERABLE INDEX CODES");
  EXPECT_EQ(t.text(7, 3, 76), listed(10, "    1.00", "1501"));
  EXPECT_EQ(t.text(8, 3, 76), listed(10, "    2.00", "4001"));
  EXPECT_EQ(t.text(9, 3, 76), listed(10, "    3.00", "0005"));
  EXPECT_EQ(t.text(10, 3, 76), listed(10, "    4.00", "1400"));
  // A blank row after the fourth entry shows that the zero amount of record 10 is not listed,
  // although its code is odd.
  EXPECT_EQ(t.row(11), std::string(80, ' '));
  EXPECT_EQ(t.text(25, 3, 10), "<Esc> MENU");

  // The second run starts the module from its beginning, so the account has to be switched and the
  // transfer chosen again.
  t.down().enter();
  transferWithoutPrintout(t);
  t.type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "budmenu");
  EXPECT_EQ(out.state.lastMenu, 1);
  const core::BudgetData& b = out.state.budget;
  // Rebuilt from zero: the 77 that was there is gone.
  EXPECT_EQ(b.actual(3, 6, 2), 123.45f);
  EXPECT_EQ(b.actual(1, 6, 1), 10.0f);
  int nonZero = 0;
  // Counting the cells that are not zero catches cents that landed in a wrong place, which the two
  // checks above cannot see.
  for (float v : b.actualAmounts) nonZero += v != 0.0f;
  EXPECT_EQ(nonZero, 2);
  EXPECT_EQ(b.year, "2026");
  std::array<float, core::kAmounts> saved{};
  ASSERT_EQ(formats::decodeAmounts(t.readFile('B', "acval.dat"), saved), formats::ItemStatus::Ok);
  EXPECT_EQ(saved, b.actualAmounts);
  EXPECT_EQ(t.readFile('B', "year.dat"), "\"2026\"\r\n");
}

TEST(BudpostTransfer, CashCountsOnlyWhileItsRowSaysYes) {
  for (bool cashIncluded : {true, false}) {
    SCOPED_TRACE(cashIncluded);
    TestMachine t;
    startedFromBudgetMenu(t);
    Disk d;
    d.transactions = {spending(2500, "0401", "031526", "  ")};
    writeDisk(t, d);
    if (!cashIncluded) t.up().enter();  // up from the first row wraps to the cash row
    transferWithoutPrintout(t);
    t.type("N");
    // Without this answer the run would end with KeysRanOut instead of starting the menu.
    if (!cashIncluded) t.type("Y");  // no transaction of the year: saved all the same
    Outcome out = t.run("budpost");
    ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
    EXPECT_EQ(out.state.budget.actual(4, 3, 1), cashIncluded ? 25.0f : 0.0f);
  }
}

TEST(BudpostTransfer, EscapeAtTheAdditionalDataQuestionSavesNothing) {
  TestMachine t;
  startedFromBudgetMenu(t);
  Disk d;
  d.transactions = {spending(12345, "0302")};
  writeDisk(t, d);
  // A copy of the whole budget, so that a change to any of its fields before the question is
  // answered shows up.
  const core::BudgetData before = t.state.budget;
  transferWithoutPrintout(t);
  t.esc();
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "budmenu");
  EXPECT_EQ(out.state.budget, before);
  EXPECT_EQ(t.readFile('B', "acval.dat"), "old actual amounts\r\n");
  EXPECT_EQ(t.readFile('B', "year.dat"), "\"2025\"\r\n");
}

// Thousands of cents added one by one in single precision drift; exact
// cents do not, whatever the order.
TEST(BudpostTransfer, ManySmallAmountsAddUpToTheCent) {
  TestMachine t;
  startedFromBudgetMenu(t);
  Disk d;
  Transaction sixCents = spending(1, "0501");
  // The record already has one group, so resize adds five. 5000 records of 6 cents make 30000
  // cents, and the -1 leaves 29999, or 299.99.
  sixCents.groups.resize(6, {cents(1), "0501"});
  d.transactions.assign(5000, sixCents);
  d.transactions.push_back(spending(-1, "0501"));
  writeDisk(t, d);
  transferWithoutPrintout(t);
  t.type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.state.budget.actual(5, 6, 1), 299.99f);
}

// The limit holds for the category's month, not for one subcategory: 5 times 9000000 plus 5000000
// is exactly 50000000 cents and passes, one cent more is refused. On the negative side -49999950
// and -50 pass, while -51 goes over.
TEST(BudpostTransfer, AmountBeyondTheMonthLimitIsRefusedWithTheMessage) {
  struct Case {
    long each;  // `times` groups of it in category 3, subcategory 1
    int times;
    long second;  // then one group in subcategory 2
    bool refused;
  };
  for (const Case& c : {Case{9000000, 5, 5000001, true}, Case{9000000, 5, 5000000, false},
                        Case{-999999, 50, -51, true}, Case{-999999, 50, -50, false}}) {
    SCOPED_TRACE(c.second);
    TestMachine t;
    WatchingConsole console(t);
    std::vector<std::string> atTone;
    // Row 2 is copied while the tone sounds, because the run goes on to the menu and the final
    // screen need not show the message.
    console.onTone = [&] { atTone.push_back(t.row(2)); };
    startedFromBudgetMenu(t);
    Disk d;
    // A record is filled with at most six groups, so 50 of them become eight full records and one
    // of two.
    for (int done = 0; done < c.times; done += 6) {
      Transaction filled = spending(c.each, "0301");
      filled.groups.resize(std::size_t(std::min(6, c.times - done)), filled.groups[0]);
      d.transactions.push_back(filled);
    }
    d.transactions.push_back(spending(c.second, "0302"));
    writeDisk(t, d);
    transferWithoutPrintout(t);
    t.type("N");
    Outcome out = t.run("budpost");
    ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
    EXPECT_EQ(out.state.budget.actual(3, 6, 1), float(double(c.each) * c.times / 100));
    // Only the group that breaks the limit is dropped. What was added to subcategory 1 before it
    // stays.
    EXPECT_EQ(out.state.budget.actual(3, 6, 2), c.refused ? 0.0f : float(c.second) / 100);
    // This has to be an ASSERT, since the lines below index the first tone.
    ASSERT_EQ(t.tones().size(), c.refused ? 1u : 0u);
    if (!c.refused) continue;
    EXPECT_EQ(t.tones()[0].hertz, 512);
    EXPECT_EQ(t.tones()[0].ticks, 2);
    EXPECT_EQ(atTone[0].substr(0, 48), "  HOUSING HAS EXCEEDED THE AMOUNT LIMITS IN 6/26");
    EXPECT_EQ(atTone[0].substr(48), std::string(32, ' '));
  }
}

}  // namespace
