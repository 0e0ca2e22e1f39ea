// The questions before the transfer's save: a year of which no record was
// found, and a continuing disk read without the disk it continues, whose
// months would otherwise be rebuilt as zero.
#include <gtest/gtest.h>

#include "formats/budget_files.h"
#include "tests/budpost_disk_test.h"

namespace {

using namespace budpost_test;
using testing_support::Outcome;

std::string promptText(TestMachine& t) { return t.text(2, 3, 78); }
bool showsPrompt(TestMachine& t, const std::string& text) {
  return promptText(t) == text + std::string(78 - text.size(), ' ');
}

// The second disk of 2026, made on March 1st: a transferred balance, then
// a March record.
void writeContinuingDisk(TestMachine& t) {
  Disk d;
  d.accounts = {account("A1", "111-222", "Checking")};
  writeDisk(t, d);
  Transaction march = spending(1000, "0302", "031026");
  t.writeFile('B', "TRANSACT.DAT", formats::transferredBalanceRecord("A1", "030126", "   100000") + record(march));
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(2, 1, 0));
}

// The first disk of 2026: January and February.
Disk firstDisk() {
  Disk d;
  d.accounts = {account("A1", "111-222", "Checking")};
  d.transactions = {spending(1100, "0302", "011026"), spending(2200, "0302", "021026")};
  return d;
}

// The data set holds 2026's amounts of the first disk, and a stale March.
void heldAmounts(TestMachine& t) {
  startedFromBudgetMenu(t);
  t.state.budget.year = "2026";
  t.state.budget.actual(3, 1, 2) = 11.0f;
  t.state.budget.actual(3, 2, 2) = 22.0f;
  t.state.budget.actual(3, 3, 2) = 99.0f;
}

const std::string kContinuing =
    "THIS DISK CONTINUES AN EARLIER DISK UP TO 03/01/26: READ THAT ONE NOW?(Y/N)";

TEST(BudpostContinuing, AContinuingDiskAloneAsksAndKeepsTheMonthsBeforeIt) {
  TestMachine t;
  heldAmounts(t);
  writeContinuingDisk(t);
  transferWithoutPrintout(t);
  t.type("N");
  ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::KeysRanOut);
  EXPECT_TRUE(showsPrompt(t, kContinuing)) << promptText(t);
  EXPECT_EQ(t.text(25, 3, 70), "<Esc> MENU  <Y> READ IT NOW  <N> KEEP JANUARY TO FEBRUARY AS THEY WERE");

  // Esc saves nothing.
  transferWithoutPrintout(t);
  t.type("N").esc();
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(t.readFile('B', "acval.dat"), "old actual amounts\r\n");

  // N keeps January and February; March comes from the disk.
  TestMachine k;
  heldAmounts(k);
  writeContinuingDisk(k);
  transferWithoutPrintout(k);
  k.type("N").type("N");
  out = k.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.state.budget.actual(3, 1, 2), 11.0f);
  EXPECT_EQ(out.state.budget.actual(3, 2, 2), 22.0f);
  EXPECT_EQ(out.state.budget.actual(3, 3, 2), 10.0f);
  EXPECT_EQ(out.state.budget.actual(3, 6, 2), 0.0f);
}

// Y asks for the earlier disk; read after the continuing one, or before
// it, the two give the figures of one disk, and nothing more is asked.
TEST(BudpostContinuing, BothDisksInEitherOrderGiveTheFiguresOfOneDisk) {
  for (bool continuingFirst : {true, false}) {
    SCOPED_TRACE(continuingFirst);
    TestMachine t;
    WatchingConsole console(t);
    startedFromBudgetMenu(t);
    bool swapped = false;
    console.onKeyWait = [&] {
      if (swapped || !showsPrompt(t, "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY"))
        return;
      if (continuingFirst) writeDisk(t, firstDisk());
      else writeContinuingDisk(t);
      swapped = true;
    };
    if (continuingFirst) writeContinuingDisk(t);
    else writeDisk(t, firstDisk());
    transferWithoutPrintout(t);
    if (continuingFirst) t.type("N").type("Y").enter().type("N");
    else t.type("Y").enter().type("N");
    Outcome out = t.run("budpost");
    ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
    EXPECT_EQ(out.module, "budmenu");
    EXPECT_EQ(out.state.budget.actual(3, 1, 2), 11.0f);
    EXPECT_EQ(out.state.budget.actual(3, 2, 2), 22.0f);
    EXPECT_EQ(out.state.budget.actual(3, 3, 2), 10.0f);
    EXPECT_EQ(out.state.budget.actual(3, 6, 2), 0.0f);
  }
}

// Read from the main menu, the months kept are those of the budget disk's
// acval.dat, when its year.dat names the same year.
TEST(BudpostContinuing, FromTheMainMenuTheBudgetDisksMonthsAreKept) {
  TestMachine t;
  t.state.lastMenu = 2;
  t.state.budgetLoaded = 0;
  core::BudgetData held;
  held.actual(3, 1, 2) = 11.0f;
  held.actual(3, 3, 2) = 99.0f;
  t.writeFile('B', "buval.dat", formats::encodeAmounts(held.budgetAmounts));
  t.writeFile('B', "bucat.dat", formats::encodeTitles(held));
  t.writeFile('B', "acval.dat", formats::encodeAmounts(held.actualAmounts));
  t.writeFile('B', "year.dat", formats::encodeYear("2026"));
  writeContinuingDisk(t);
  transferWithoutPrintout(t);
  t.type("N").type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.state.budget.actual(3, 1, 2), 11.0f);
  EXPECT_EQ(out.state.budget.actual(3, 3, 2), 10.0f);
}

TEST(BudpostContinuing, AYearWithoutTransactionsIsToldAndAskedBeforeSaving) {
  for (const char* answer : {"Y", "N", "\x1b"}) {
    SCOPED_TRACE(answer);
    TestMachine t;
    startedFromBudgetMenu(t);
    Disk d;
    d.transactions = {spending(1000, "0302", "031027")};
    writeDisk(t, d);
    transferWithoutPrintout(t);
    t.type("N");
    ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::KeysRanOut);
    EXPECT_TRUE(showsPrompt(t, "NO TRANSACTION OF 2026 WAS FOUND. SAVE ZERO ACTUAL AMOUNTS FOR 2026?(Y/N)"))
        << promptText(t);
    transferWithoutPrintout(t);
    t.type("N");
    if (answer[0] == '\x1b') t.esc();
    else t.type(answer);
    Outcome out = t.run("budpost");
    ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
    EXPECT_EQ(out.module, "budmenu");
    if (answer[0] == 'Y') {
      EXPECT_EQ(t.readFile('B', "year.dat"), "\"2026\"\r\n");
    } else {
      EXPECT_EQ(t.readFile('B', "acval.dat"), "old actual amounts\r\n");
      EXPECT_EQ(t.readFile('B', "year.dat"), "\"2025\"\r\n");
    }
  }
}

}  // namespace
