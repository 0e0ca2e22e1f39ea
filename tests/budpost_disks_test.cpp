// budpost over several disks, with failures on the way, damaged disks, the
// load when the main menu started it, and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "formats/budget_files.h"
#include "tests/budpost_disk_test.h"

namespace {

using namespace budpost_test;
using testing_support::Outcome;

const std::string kTransactionDiskPrompt =
    "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY";

std::string promptText(TestMachine& t) { return t.text(2, 3, 78); }
bool showsPrompt(TestMachine& t, const std::string& text) {
  return promptText(t) == text + std::string(78 - text.size(), ' ');
}

// Puts `next` into drive B at the first transaction-disk prompt, as the
// user swapping diskettes; `alsoThen` runs at the same moment.
void swapAtTheDiskPrompt(TestMachine& t, WatchingConsole& console, const Disk& next,
                         std::function<void()> alsoThen = [] {}) {
  console.onKeyWait = [&t, next, alsoThen, swapped = false]() mutable {
    if (swapped || !showsPrompt(t, kTransactionDiskPrompt)) return;
    writeDisk(t, next);
    alsoThen();
    swapped = true;
  };
}

TEST(BudpostDisks, TwoPassesOverTwoDisksAddUp) {
  TestMachine t;
  WatchingConsole console(t);
  startedFromBudgetMenu(t);
  Disk one;
  one.transactions = {spending(12345, "0302")};
  Disk two;
  two.transactions = {spending(655, "0302"), deposit(1000, "0101", "011526")};
  writeDisk(t, one);
  swapAtTheDiskPrompt(t, console, two);
  transferWithoutPrintout(t);
  t.type("Y").enter().type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.state.budget.actual(3, 6, 2), 130.0f);
  EXPECT_EQ(out.state.budget.actual(1, 1, 1), 10.0f);
}

// The printer fails as the second disk's pass starts: the pass is made
// again without the printout, from the first disk's amounts (not from
// zero, which would drop the first disk, nor on top of a part pass).
TEST(BudpostDisks, PrinterFailureOnTheSecondDiskKeepsTheFirstDisksAmounts) {
  TestMachine t;
  WatchingConsole console(t);
  startedFromBudgetMenu(t);
  Disk one;
  one.transactions = {spending(12345, "0302"), spending(100, "1501")};
  Disk two;
  two.transactions = {spending(655, "0302")};
  writeDisk(t, one);
  swapAtTheDiskPrompt(t, console, two, [&t] {
    std::filesystem::remove(t.folder / "LPT1.PRN");
    std::filesystem::create_directory(t.folder / "LPT1.PRN");
  });
  std::vector<std::string> prompts;
  auto swap = console.onKeyWait;
  console.onKeyWait = [&] {
    swap();
    prompts.push_back(promptText(t));
  };
  acceptAccountsAndYear(t);
  t.type("Y").type("Y");  // printout, printer ready
  t.type("Y").enter();    // a further disk
  t.type("N");            // the printer is not ready: no printout
  t.type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.state.budget.actual(3, 6, 2), 130.0f);
  ASSERT_GE(prompts.size(), 2u);
  EXPECT_EQ(std::count(prompts.begin(), prompts.end(),
                       "IS YOUR PRINTER READY(Y/N)" + std::string(52, ' ')),
            2);
}

// A printer that fails after the pass has added amounts: the pass is made
// again from what came before it, so nothing counts twice.
TEST(BudpostDisks, PrinterFailingPartWayThroughAPassCountsNothingTwice) {
  platform::MachineConfig config = TestMachine::defaultConfig();
  config.printers[0] = {platform::PrinterTarget::Kind::File, "/dev/full"};
  TestMachine t(config);
  WatchingConsole console(t);
  std::vector<std::string> prompts;
  console.onKeyWait = [&] { prompts.push_back(promptText(t)); };
  startedFromBudgetMenu(t);
  Disk d;
  d.transactions = {spending(12345, "0302"), spending(100, "1501"), spending(655, "0302")};
  writeDisk(t, d);
  acceptAccountsAndYear(t);
  t.type("Y").type("Y");  // printout, printer ready: the first list line fails
  t.type("N");            // not ready: no printout
  t.type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.state.budget.actual(3, 6, 2), 130.0f);
  EXPECT_EQ(std::count(prompts.begin(), prompts.end(),
                       "IS YOUR PRINTER READY(Y/N)" + std::string(52, ' ')),
            2);
}

// The disk prompt after a damaged count, then (the module no longer quiet)
// the error box over "PROCESSING TRANSACTION DATA"; the mended disk is then
// transferred once.
TEST(BudpostDisks, DamagedCountIsAskedForAgainUntilTheDiskReads) {
  TestMachine t;
  WatchingConsole console(t);
  Disk d;
  d.transactions = {spending(12345, "0302"), spending(655, "0302")};
  std::vector<std::string> prompts;
  std::string box;
  console.onKeyWait = [&] {
    prompts.push_back(t.row(2));
    if (t.text(12, 25, 1) == "┌") box = t.text(13, 26, 29);
    if (std::count(prompts.begin(), prompts.end(), prompts.back()) == 2 &&
        prompts.back().substr(2, 68) == kTransactionDiskPrompt)
      writeDisk(t, d);
  };
  startedFromBudgetMenu(t);
  writeDisk(t, d);
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(3, 1, 0));
  transferWithoutPrintout(t);
  t.enter().enter().enter();  // disk prompt, error box, disk prompt
  t.type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.state.budget.actual(3, 6, 2), 130.0f);
  EXPECT_EQ(box, "FILE IS SHORTER THAN EXPECTED");
  const std::string processing =
      std::string(25, ' ') + "PROCESSING TRANSACTION DATA" + std::string(28, ' ');
  EXPECT_EQ(std::count(prompts.begin(), prompts.end(), processing), 1);
}

Transaction withAmount(const std::string& amount, const std::string& code) {
  Transaction t;
  t.groups = {{amount, code}};
  return t;
}

TEST(BudpostDisks, GroupsAndDatesWithNonDigitsAreListedNotGuessed) {
  TestMachine t;
  startedFromBudgetMenu(t);
  Disk d;
  Transaction binary = spending(700, "1501");
  binary.description = "Bad\x01\x0c\x1b[2J";
  d.transactions = {
      spending(12345, "0302"),           // 1
      withAmount("  12a45", "0302"),     // 2: amount
      spending(500, "03x2"),             // 3: subcategory
      spending(500, "x302"),             // 4: category
      spending(500, "0302", "0615x6"),   // 5: year
      spending(500, "0302", "0x1526"),   // 6: month
      spending(500, "0302", "06x526"),   // 7: the day is not read: counts
      binary,                            // 8: control bytes in the description
  };
  writeDisk(t, d);
  acceptAccountsAndYear(t);
  t.type("Y").type("Y").type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.state.budget.actual(3, 6, 2), 128.45f);

  const std::string printed = t.printed(1);
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = printed.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(printed.substr(at, end - at));
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[3], listed(2, "  12a.45", "0302"));
  EXPECT_EQ(lines[4], listed(3, "    5.00", "03x2"));
  EXPECT_EQ(lines[5], listed(4, "    5.00", "x302"));
  EXPECT_EQ(lines[6], listed(5, "    5.00", "0302", "06/15/x6"));
  EXPECT_EQ(lines[7], listed(6, "    5.00", "0302", "0x/15/26"));
  EXPECT_EQ(lines[8], "     8   A1   101    06/15/26 Bad***[2J" + std::string(22, ' ') +
                          "    7.00   1501");
  EXPECT_EQ(std::count_if(printed.begin(), printed.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 32 && c != '\r' && c != '\n'; }),
            0);
}

// A count that the file cannot hold is refused before anything is added,
// listed or printed; the disk prompt then offers another disk or Esc.
TEST(BudpostDisks, CountBeyondTheFileIsRefused) {
  for (std::int16_t count : {std::int16_t(3), std::int16_t(-1)}) {
    SCOPED_TRACE(count);
    TestMachine t;
    WatchingConsole console(t);
    std::vector<std::string> prompts;
    console.onKeyWait = [&] { prompts.push_back(promptText(t)); };
    startedFromBudgetMenu(t);
    const core::BudgetData before = t.state.budget;
    Disk d;
    d.transactions = {spending(12345, "0302"), spending(100, "1501")};
    writeDisk(t, d);
    t.writeFile('B', "TRECORD.CNT", formats::encodeCount(count, 1, 0));
    acceptAccountsAndYear(t);
    t.type("Y").type("Y").esc();
    Outcome out = t.run("budpost");
    ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
    EXPECT_TRUE(showsPrompt(t, "PLEASE STAND BY...."));
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), kTransactionDiskPrompt + std::string(10, ' '));
    EXPECT_EQ(out.state.budget, before);
    EXPECT_EQ(t.printed(1), "");
  }
}

// A GENERAL.INF of fewer than 15 records would be read again and again;
// it brings the disk prompt, and from the second try the error box.
TEST(BudpostDisks, ShortAccountFileAsksForTheDisk) {
  TestMachine t;
  WatchingConsole console(t);
  std::vector<std::string> boxes;
  console.onKeyWait = [&] { boxes.push_back(t.text(13, 26, 29)); };
  startedFromBudgetMenu(t);
  writeDisk(t, Disk{});
  t.writeFile('B', "GENERAL.INF", generalInf({}).substr(0, 3 * 146));
  t.enter().enter().esc();  // prompt, the box, prompt again
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "budmenu");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1], "FILE IS SHORTER THAN EXPECTED");
}

TEST(BudpostDisks, BinaryFilesRunToTheEnd) {
  TestMachine t;
  startedFromBudgetMenu(t);
  std::string noise;
  for (int i = 0; i < 146 * 15 + 128 * 40; ++i) noise += char((i * 37 + i / 7) & 0xFF);
  t.writeFile('B', "GENERAL.INF", noise.substr(0, 146 * 15));
  t.writeFile('B', "TRANSACT.DAT", noise.substr(146 * 15));
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(40, 1, 0));
  acceptAccountsAndYear(t);
  t.type("N");
  for (int i = 0; i < 10; ++i) t.enter();  // list pages, if any
  t.type("N");
  Outcome out = t.run("budpost");
  EXPECT_NE(out.kind, Outcome::Kind::Returned);
}

void budgetDisk(TestMachine& t) {
  core::BudgetData files;
  files.title(3, 1) = "HOUSING";
  files.budget(3, 6, 2) = 250.0f;
  t.writeFile('B', "bucat.dat", formats::encodeTitles(files));
  t.writeFile('B', "buval.dat", formats::encodeAmounts(files.budgetAmounts));
  t.writeFile('B', "acval.dat", formats::encodeAmounts(files.actualAmounts));
}

TEST(BudpostDisks, FromTheMainMenuItLoadsTitlesAndBudgetAndReturnsThere) {
  TestMachine t;
  t.state.lastMenu = 2;
  t.state.budgetLoaded = 0;
  budgetDisk(t);
  Disk d;
  d.transactions = {spending(12345, "0302")};
  writeDisk(t, d);
  t.esc();
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "mainmenu");
  EXPECT_EQ(out.state.lastMenu, 2);

  t.state.budgetLoaded = 0;
  transferWithoutPrintout(t);
  t.type("N");
  out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "budmenu");
  EXPECT_EQ(out.state.lastMenu, 1);
  EXPECT_EQ(out.state.budgetLoaded, 1);
  EXPECT_EQ(out.state.budget.title(3, 1), "HOUSING");
  EXPECT_EQ(out.state.budget.budget(3, 6, 2), 250.0f);
  EXPECT_EQ(out.state.budget.actual(3, 6, 2), 123.45f);
}

TEST(BudpostDisks, FromTheMainMenuWithoutTheBudgetDiskEscReturnsThere) {
  TestMachine t;
  t.state.lastMenu = 2;
  t.state.budgetLoaded = 0;
  writeDisk(t, Disk{});
  ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::KeysRanOut);
  EXPECT_TRUE(showsPrompt(t, "INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY"));
  EXPECT_EQ(t.text(25, 3, 10), "<Esc> MENU");
  t.esc();
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "mainmenu");
}

TEST(BudpostDisks, EscAtTheProgramDiskPromptStartsTheRunAgain) {
  TestMachine t;
  startedFromBudgetMenu(t);
  writeDisk(t, Disk{});
  t.removeModule("budmenu");
  t.esc();
  ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(25, 3, 12), "<Esc> ESCAPE");
  EXPECT_TRUE(showsPrompt(t, "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY"));
  t.esc().esc();
  ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(5, 15, 9), "│INCLUDE│");
}

}  // namespace
