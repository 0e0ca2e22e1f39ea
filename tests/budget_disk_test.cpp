// Loading and saving the budget data set: the probe, the retry loop with its
// prompts and activity lines, and what damage and failures leave behind.
#include "common/budget_disk.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>

#include "formats/budget_files.h"
#include "tests/budmenu_fixture.h"

namespace {

namespace fs = std::filesystem;
using budmenu_testing::putBudgetDisk;
using budmenu_testing::putNewBudgetDisk;
using budmenu_testing::repeatedLine;
using core::BudgetData;
using testing_support::DiskChangingConsole;
using testing_support::TestMachine;

// Checks loading and saving of the budget files against a real folder that serves as drive B, with
// a scripted console. A test fills the folder, queues keys and, where needed, hooks that run at
// successive key waits, so the disk can change while a prompt is up. The session works on the same
// state object as the test machine. Keys and hooks must match the waits in number and order: the
// first failure goes straight to the prompt, while a later read or write failure shows a box that
// takes a key of its own.
const std::string kPrompt = "INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY";

// Members are built in the order declared: the machine takes the folder, configuration and
// console, and the session takes the machine, so none may move above what it uses.
struct BudgetDisk : ::testing::Test {
  TestMachine t;
  DiskChangingConsole console;
  platform::Machine machine{t.folder, t.config, console};
  common::Session s{machine, t.state, t.launcher(), {"budmenu", true, false}};
  BudgetData sample = sampleData();

  static BudgetData sampleData() {
    BudgetData d;
    // Every slot gets its own text, from T101 for category 1, slot 1 to T1411 for category 14,
    // slot 11, so a title in the wrong slot shows up.
    for (int c = 1; c <= 14; ++c)
      for (int slot = 1; slot <= 11; ++slot) d.title(c, slot) = "T" + std::to_string(c * 100 + slot);
    // A comma would end an unquoted item, so this title comes back whole only if it was written in
    // quotes.
    d.title(1, 2) = "Salary, net";
    d.budget(1, 1, 1) = 123456.78f;
    d.budget(14, 12, 10) = -0.01f;
    d.actual(3, 5, 2) = 499999.99f;
    d.year = "2026";
    return d;
  }
  // Rows and columns count from 1 but the string from 0, so substr(26, ...) starts at column 27.
  std::string screenRow(int r) const {
    std::string out;
    for (int c = 1; c <= 80; ++c) out += char(machine.video().character(r, c));
    return out;
  }
  void keys(int enters) {
    for (int i = 0; i < enters; ++i) console.keys.push_back(platform::keys::kEnter);
  }
};

TEST_F(BudgetDisk, LoadReadsAllFourFilesUnderTheActivityLine) {
  putBudgetDisk(t, sample);
  ASSERT_TRUE(common::loadBudgetData(s));
  EXPECT_EQ(s.state.budget, sample);
  EXPECT_EQ(t.state.budgetLoaded, 1);
  EXPECT_EQ(screenRow(2).substr(26, 26), "LOADING BUDGET/ACTUAL DATA");
  EXPECT_EQ(console.tones.size(), 0u);
}

TEST_F(BudgetDisk, FilesOfANewDiskLoadLikeLaterOnes) {
  putNewBudgetDisk(t, true);
  t.writeFile('B', "ACVAL.DAT", repeatedLine(" 0 ", 1690));  // longer than needed
  // A value the disk does not hold, so the zero found after the load must come from BUVAL.DAT.
  s.state.budget.budget(2, 2, 2) = 5;
  ASSERT_TRUE(common::loadBudgetData(s));
  EXPECT_EQ(s.state.budget.budget(2, 2, 2), 0.0f);
  EXPECT_EQ(s.state.budget.title(14, 11), "Title 153");
  EXPECT_EQ(s.state.budget.year, "2026");
}

TEST_F(BudgetDisk, LoadedFlagSkipsTheDisk) {
  t.state.budgetLoaded = 1;
  s.state.budget = sample;
  ASSERT_TRUE(common::loadBudgetData(s));  // B holds no files at all
  EXPECT_EQ(s.state.budget, sample);
  EXPECT_EQ(screenRow(2).find("LOADING"), std::string::npos);
}

TEST_F(BudgetDisk, EscAtTheLoadPromptGivesUpWithNothingChanged) {
  console.keys.push_back(platform::keys::kEsc);
  s.state.budget = sample;
  EXPECT_FALSE(common::loadBudgetData(s));
  EXPECT_EQ(screenRow(2).substr(2, kPrompt.size()), kPrompt);
  EXPECT_EQ(screenRow(25).substr(2, 10), "<Esc> MENU");
  EXPECT_EQ(s.state.budget, sample);
  EXPECT_EQ(t.state.budgetLoaded, 0);
}

TEST_F(BudgetDisk, DamagedFileNeverReachesMemoryOrDisk) {
  putBudgetDisk(t, sample);
  std::string buval = formats::encodeAmounts(sample.budgetAmounts);
  struct Case {
    std::string bytes;
    const char* message;
  };
  // Half the file runs out of items; the other two have a line that is no number ahead of a full
  // set of amounts. The explicit length 5 is needed because those bytes start with a zero, which
  // would otherwise end the string at once.
  const Case damages[] = {
      {buval.substr(0, buval.size() / 2), "FILE IS SHORTER THAN EXPECTED"},
      {"12\r\nabc\r\n" + buval, "DISK MEDIA ERROR"},
      {std::string("\x00\xff\x1a\r\n", 5) + buval, "DISK MEDIA ERROR"},
  };
  for (const Case& c : damages) {
    t.writeFile('B', "BUVAL.DAT", c.bytes);
    t.state.budgetLoaded = 0;
    // Back to the quiet state, so each case goes through the same three waits whatever the one
    // before it showed.
    s.trap.errorsShown = 0;
    BudgetData before;
    before.title(1, 1) = "in memory";
    s.state.budget = before;
    // The quiet state hides the first box; the retry's box names the fault.
    std::string box;
    // The waits are the prompt after the silent failure, the box after the retry, and the prompt
    // once more, answered by Enter, Enter and Esc. The null entries are waits at which nothing is
    // done.
    console.atKeyWait = {nullptr, [&] { box = screenRow(13); }, nullptr};
    keys(2);
    console.keys.push_back(platform::keys::kEsc);
    EXPECT_FALSE(common::loadBudgetData(s));
    EXPECT_NE(box.find(c.message), std::string::npos) << box;
    EXPECT_EQ(s.state.budget, before);
    EXPECT_EQ(t.readFile('B', "BUVAL.DAT"), c.bytes);
    EXPECT_EQ(t.readFile('B', "BUCAT.DAT"), formats::encodeTitles(sample));
  }
}

TEST_F(BudgetDisk, LoadRetriesFromTheFirstFileAfterTheDiskIsFixed) {
  putBudgetDisk(t, sample);
  fs::remove(t.drive('B') / "YEAR.DAT");
  // Runs while the prompt waits. The year differs from the sample's 2026, so the check below
  // proves the new file was read.
  console.atKeyWait.push_back([&] { t.writeFile('B', "YEAR.DAT", "\"1999\"\r\n"); });
  keys(1);
  ASSERT_TRUE(common::loadBudgetData(s));
  EXPECT_EQ(s.state.budget.year, "1999");
  EXPECT_EQ(s.state.budget.budgetAmounts, sample.budgetAmounts);
}

TEST_F(BudgetDisk, SaveTitlesAndBudgetWritesBothFilesWhole) {
  putBudgetDisk(t, BudgetData{});
  // The sample's actual amounts differ from those on the disk, so an unchanged ACVAL.DAT shows
  // that this save leaves it alone.
  std::string acval = t.readFile('B', "ACVAL.DAT");
  s.state.budget = sample;
  common::saveTitlesAndBudget(s);
  EXPECT_EQ(t.readFile('B', "BUCAT.DAT"), formats::encodeTitles(sample));
  EXPECT_EQ(t.readFile('B', "BUVAL.DAT"), formats::encodeAmounts(sample.budgetAmounts));
  EXPECT_EQ(t.readFile('B', "ACVAL.DAT"), acval);
  EXPECT_EQ(screenRow(2), std::string(26, ' ') + "SAVING BUDGET/ACTUAL DATA" + std::string(29, ' '));
}

TEST_F(BudgetDisk, DiskPulledBetweenProbeAndWriteRewritesEveryFileOfTheSave) {
  putBudgetDisk(t, BudgetData{});
  // BUVAL.DAT as a folder: the probe of acval.dat and bucat.dat's write
  // succeed, the write of buval.dat fails.
  fs::remove(t.drive('B') / "BUVAL.DAT");
  fs::create_directory(t.drive('B') / "BUVAL.DAT");
  s.state.budget = sample;
  const std::string acval = t.readFile('B', "ACVAL.DAT");
  // The user puts in a disk without acval.dat first: the retry probes again
  // and asks once more before it writes anything.
  console.atKeyWait.push_back([&] {
    EXPECT_EQ(screenRow(2).substr(2, kPrompt.size()), kPrompt);
    EXPECT_EQ(screenRow(25), std::string(80, ' '));  // saves clear the key line
    fs::remove(t.drive('B') / "BUVAL.DAT");
    fs::remove(t.drive('B') / "BUCAT.DAT");
    fs::remove(t.drive('B') / "ACVAL.DAT");
  });
  console.atKeyWait.push_back([&] {
    // The Enter before this wait led to a probe that found no acval.dat, so the retry must not
    // have written the titles.
    EXPECT_FALSE(t.exists('B', "BUCAT.DAT"));
    t.writeFile('B', "ACVAL.DAT", acval);
  });
  keys(2);
  common::saveTitlesAndBudget(s);
  EXPECT_TRUE(console.atKeyWait.empty());
  // The first attempt wrote this file to the disk since taken out, so the retry must start again
  // with it and not with the file that failed.
  EXPECT_EQ(t.readFile('B', "BUCAT.DAT"), formats::encodeTitles(sample));
  EXPECT_EQ(t.readFile('B', "BUVAL.DAT"), formats::encodeAmounts(sample.budgetAmounts));
}

TEST_F(BudgetDisk, WriteProtectedDiskKeepsTheOldFilesUntilTheSaveCanFinish) {
  putBudgetDisk(t, BudgetData{});
  std::string oldBuval = t.readFile('B', "BUVAL.DAT");
  // Without write permission the folder takes no new files, which is how the save meets a
  // protected disk here.
  fs::permissions(t.drive('B'), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  s.state.budget = sample;
  // The first failure is silent (quiet state), the second shows its box.
  console.atKeyWait = {[&] { EXPECT_EQ(t.readFile('B', "BUVAL.DAT"), oldBuval); },
                       [&] { EXPECT_NE(screenRow(13).find("WRITE PROTECTED"), std::string::npos); },
                       [&] { fs::permissions(t.drive('B'), fs::perms::owner_write, fs::perm_options::add); }};
  // Esc, Enter and Enter answer the prompt, the box and the second prompt. The box is up by the
  // second wait, so Esc at the first prompt led to a retry just as Enter does.
  console.keys.push_back(platform::keys::kEsc);  // no way out of a save's prompt
  keys(2);
  common::saveBudgetAmounts(s);
  EXPECT_TRUE(console.atKeyWait.empty());
  EXPECT_EQ(t.readFile('B', "BUVAL.DAT"), formats::encodeAmounts(sample.budgetAmounts));
  EXPECT_EQ(t.readFile('B', "BUCAT.DAT"), formats::encodeTitles(BudgetData{}));
}

TEST_F(BudgetDisk, SaveWithoutTheDiskAsksBeforeWritingAnything) {
  s.state.budget = sample;
  console.atKeyWait.push_back([&] {
    EXPECT_FALSE(t.exists('B', "BUCAT.DAT"));
    putBudgetDisk(t, BudgetData{});
  });
  keys(1);
  common::saveTitles(s);
  EXPECT_EQ(t.readFile('B', "BUCAT.DAT"), formats::encodeTitles(sample));
  EXPECT_EQ(t.readFile('B', "BUVAL.DAT"), formats::encodeAmounts(BudgetData{}.budgetAmounts));
}

TEST_F(BudgetDisk, QuietSaveShowsNoActivityLine) {
  putBudgetDisk(t, BudgetData{});
  s.screen.printAt(2, 3, "BEFORE");
  s.state.budget = sample;
  common::saveBudgetAmounts(s);
  EXPECT_EQ(screenRow(2).substr(2, 6), "BEFORE");
  EXPECT_EQ(t.readFile('B', "BUVAL.DAT"), formats::encodeAmounts(sample.budgetAmounts));
}

TEST_F(BudgetDisk, ActualAmountsAndYearSaveOrEscapeWithNothingWritten) {
  std::array<float, core::kAmounts> actual{};
  actual[1679] = 12.34f;
  console.keys.push_back(platform::keys::kEsc);
  // Unlike saveBudgetAmounts, this save can be left with Esc, and it reports that by returning
  // false.
  EXPECT_FALSE(common::saveActualAmounts(s, actual, "1998"));
  EXPECT_EQ(screenRow(25).substr(2, 10), "<Esc> MENU");
  EXPECT_FALSE(t.exists('B', "YEAR.DAT"));

  putBudgetDisk(t, sample);
  s.screen.printAt(25, 3, "KEYS");
  ASSERT_TRUE(common::saveActualAmounts(s, actual, "1998"));
  EXPECT_EQ(t.readFile('B', "ACVAL.DAT"), formats::encodeAmounts(actual));
  EXPECT_EQ(t.readFile('B', "YEAR.DAT"), "\"1998\"\r\n");
  EXPECT_EQ(screenRow(2).substr(26, 25), "SAVING BUDGET/ACTUAL DATA");
  EXPECT_EQ(screenRow(25), std::string(80, ' '));
  EXPECT_EQ(s.state.budget, BudgetData{});  // the caller puts them in
}

}  // namespace
