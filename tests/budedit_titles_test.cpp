// The category title editor, keys in and the titles, the cells, bucat.dat
// and trcat.dat out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/budget_files.h"
#include "modules/budedit/title_save.h"
#include "tests/budedit_screen_test.h"
#include "tests/support/test_machine.h"

namespace {

using namespace budedit_test;
using testing_support::Outcome;
using testing_support::TestMachine;
namespace kw = platform::keys;

// Drives the title editor of budedit with queued keys and checks the titles in memory, the screen
// and two files. Category titles are 20 characters wide; F1 opens a window for the subcategory
// titles, which have 16. An accepted title is padded to its width, and that alone counts as a
// change. Leaving after a change saves bucat.dat and asks this question, whose Y also writes
// trcat.dat, while leaving untouched does neither.
const std::string kQuestion =
    "DO YOU WANT TO UPDATE BUDGET INDEX INFO ON YOUR TRANSACTION DATA DISK? (Y/N)";

class TitleEditor : public ::testing::Test {
 protected:
  // The setup is a static function so that tests looping over cases can prepare a new machine for
  // each one in the same way.
  TitleEditor() { prepare(t); }
  static void prepare(TestMachine& m) {
    // Item 2 opens budedit on the titles instead of the amounts.
    m.state.lastItem = 2;
    m.state.budgetLoaded = 1;
    m.state.budget.title(1, 1) = "Income";
    m.state.budget.title(1, 2) = "Salary";
    m.state.budget.title(2, 1) = "Housing";
    m.writeFile('B', "acval.dat", "0\r\n");  // the budget data disk
  }
  core::BudgetData& data() { return t.state.budget; }
  Outcome run() { return t.run("budedit"); }

  TestMachine t;
};

TEST_F(TitleEditor, CategoryLevelOpensOnCategoryOneOverTheJanuaryTable) {
  data().budget(2, 1, 1) = 40;
  // February differs from January, so the 40 checked below shows which month the table uses.
  data().budget(2, 2, 1) = 99;
  EXPECT_EQ(run().kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(4, 1, 80), "   Modify Category Titles " + std::string(54, ' '));
  EXPECT_EQ(t.attr(4, 3), kAlert);
  EXPECT_EQ(t.attr(4, 30), kNormal);
  EXPECT_EQ(t.text(8, 25, 8), "      40");
  EXPECT_EQ(t.attr(8, 25), kNormal);
  EXPECT_EQ(t.text(7, 4, 20), padded("Income", 20));
  EXPECT_EQ(t.attr(7, 4), kAlert);
  // The open field covers columns 4 to 23, the full 20 characters, not just the letters of the
  // title.
  EXPECT_EQ(t.attr(7, 23), kAlert);
  EXPECT_TRUE(shows(t, 2, 3, "ENTER CATEGORY DESCRIPTION "));
  EXPECT_TRUE(shows(t, 25, 3, "<Esc> MENU  <↑ ↓> SELECT CATEGORY  <F1> MODIFY SUBCATEGORIES"));
}

TEST_F(TitleEditor, LeavingUntouchedWritesNothingAndAsksNothing) {
  t.esc();
  Outcome out = run();
  EXPECT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "budmenu");
  EXPECT_FALSE(t.exists('B', "bucat.dat"));
  EXPECT_FALSE(t.exists('B', "trcat.dat"));
  EXPECT_EQ(data().title(1, 1), "Income");
}

TEST_F(TitleEditor, EnterOverAShortTitlePadsItAndBringsTheQuestion) {
  // Enter accepts category 1 and opens the field on category 2; Esc leaves from there.
  t.enter().esc();
  run();
  EXPECT_EQ(data().title(1, 1), padded("Income", 20));
  EXPECT_EQ(data().title(2, 1), "Housing");  // Esc dropped the field on category 2
  EXPECT_EQ(t.attr(7, 4), kNormal);
  EXPECT_TRUE(shows(t, 2, 3, kQuestion));
  EXPECT_TRUE(shows(t, 25, 3, "<Esc> MENU "));
}

TEST_F(TitleEditor, TypedTitlesAndTheKeysTheyRefuse) {
  struct Case {
    const char* what;
    const char* typed;
    std::string title;
  };
  // Typing overwrites from the first character and keeps the rest: Wages over Income leaves the
  // final e. Of "A" in quotes just the A is taken, which turns Income into Ancome.
  const Case cases[] = {
      {"typing over the title", "Wages", padded("Wagese", 20)},
      {"a double quote is refused", "\"A\"", padded("Ancome", 20)},
      {"a full field", "Entertainment & Fun!", "Entertainment & Fun!"},
      {"Esc drops the typing", "Xy\x1b", "Income"},
  };
  for (const Case& c : cases) {
    TestMachine m;
    prepare(m);
    m.type(c.typed).enter();
    m.run("budedit");
    EXPECT_EQ(m.state.budget.title(1, 1), c.title) << c.what;
  }
}

TEST_F(TitleEditor, ArrowsAndEnterWrapBetweenTheLastAndFirstCategory) {
  data().title(14, 1) = "Other";
  t.up().type("Z").enter();  // up from 1 is 14; Enter on 14 goes to 1
  run();
  // The Z replaces the O of Other, which shows that the field had opened on category 14.
  EXPECT_EQ(data().title(14, 1), padded("Zther", 20));
  EXPECT_EQ(t.attr(7, 4), kAlert);
  EXPECT_EQ(t.attr(20, 4), kNormal);
}

TEST_F(TitleEditor, SubcategoryLevelEditsSixteenCharactersAndWraps) {
  // Home clears the old title first; Wages typed over Salary would otherwise keep the y. Enter
  // moves to subcategory 2, and two ups pass 1 and wrap to 10.
  t.f(1).press(kw::kHome).type("Wages").enter().up(2);
  run();
  EXPECT_EQ(data().title(1, 2), padded("Wages", 16));
  // Income leaves 20 of the 26 columns free, 10 of them in front; the margin makes 11.
  EXPECT_EQ(t.text(5, 50, 30), "│" + std::string(11, ' ') + padded("Income", 17) + "│");
  EXPECT_EQ(t.text(8, 52, 16), padded("Wages", 16));
  EXPECT_EQ(t.attr(8, 52), kNormal);
  // Up from subcategory 1 is subcategory 10.
  EXPECT_EQ(t.attr(17, 52), kAlert);
  EXPECT_EQ(t.attr(17, 67), kAlert);
  EXPECT_TRUE(shows(t, 2, 3, "ENTER SUBCATEGORY DESCRIPTION "));
  EXPECT_TRUE(shows(t, 25, 3, "<Esc> ESCAPE  <↑ ↓> SELECT SUBCATEGORY "));
}

TEST_F(TitleEditor, ClosingTheSubcategoriesRestoresTheTableAndMovesOn) {
  // Equal amounts give a % Dif of 100 in a column the window covers, so the check below fails if
  // the table is not painted again.
  data().budget(1, 1, 1) = 5;
  data().actual(1, 1, 1) = 5;
  t.f(1).esc();
  run();
  EXPECT_EQ(t.text(7, 70, 8), "     100");  // % Dif of category 1, under the window
  EXPECT_EQ(t.text(6, 50, 28), "- -------- -------- --------");
  EXPECT_TRUE(shows(t, 2, 3, "ENTER CATEGORY DESCRIPTION "));
  EXPECT_TRUE(shows(t, 25, 3, "<Esc> MENU  <↑ ↓> SELECT CATEGORY  <F1> MODIFY SUBCATEGORIES"));
  EXPECT_EQ(t.text(8, 4, 20), padded("Housing", 20));
  EXPECT_EQ(t.attr(8, 4), kAlert);
  // F1 took category 1's field as it stood: a change.
  EXPECT_EQ(data().title(1, 1), padded("Income", 20));
  // Esc dropped the open subcategory field, so this title did not get its padding.
  EXPECT_EQ(data().title(1, 2), "Salary");
}

TEST_F(TitleEditor, ACommaSurvivesBothFiles) {
  // A trcat.dat already there marks the disk in drive B as the transaction disk; without one, Y
  // brings a prompt for that disk.
  t.writeFile('B', "trcat.dat", "old\r\n");
  t.type("Food, Drink").enter().esc().type("Y");
  Outcome out = run();
  EXPECT_EQ(out.module, "budmenu");
  std::string bucat = t.readFile('B', "bucat.dat");
  // Two quotes, 20 characters and the line end make 24. The quotes keep the comma inside the title
  // when the file is read back.
  EXPECT_EQ(bucat.substr(0, 24), "\"Food, Drink         \"\r\n");
  EXPECT_EQ(t.readFile('B', "trcat.dat"), bucat);
  core::BudgetData back;
  ASSERT_EQ(formats::decodeTitles(bucat, back), formats::ItemStatus::Ok);
  EXPECT_EQ(back.title(1, 1), padded("Food, Drink", 20));
}

TEST_F(TitleEditor, NoOrEscLeavesTheTransactionDiskUntouched) {
  for (const char* answer : {"N", "n", "\x1b"}) {
    TestMachine m;
    prepare(m);
    m.writeFile('B', "trcat.dat", "old\r\n");
    // The q is no answer, so the question stays open for the key after it.
    m.enter().esc().type("q").type(answer);
    Outcome out = m.run("budedit");
    EXPECT_EQ(out.module, "budmenu") << answer;
    EXPECT_EQ(m.readFile('B', "trcat.dat"), "old\r\n") << answer;
    // The budget disk gets its titles whatever the answer; the question is about trcat.dat alone.
    EXPECT_TRUE(m.exists('B', "bucat.dat")) << answer;
  }
}

TEST_F(TitleEditor, YesWithTheBudgetDiskStillInAsksForTheTransactionDisk) {
  t.enter().esc().type("y").enter();  // any key tries again, to no avail
  run();
  EXPECT_TRUE(
      shows(t, 2, 3, "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY "));
  // The prompt must not create the file, as its presence is what tells the disks apart.
  EXPECT_FALSE(t.exists('B', "trcat.dat"));
}

TEST_F(TitleEditor, WriteProtectedTransactionDiskKeepsAsking) {
  t.writeFile('B', "trcat.dat", "old\r\n");
  std::filesystem::permissions(t.drive('B'), std::filesystem::perms::all,
                               std::filesystem::perm_options::remove);
  // Read and search rights stay, so the old trcat.dat can be found and read, but no file can be
  // created beside it.
  std::filesystem::permissions(
      t.drive('B'), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
      std::filesystem::perm_options::add);
  // Calls the save directly, because a whole run would first have to write bucat.dat to this same
  // protected drive.
  common::Session s = t.session();
  s.moduleStart();
  // No keys are queued, so the prompt's wait for one throws, which shows that the save was still
  // asking.
  EXPECT_THROW(modules::budedit::writeTransactionTitles(s), testing_support::KeysExhausted);
  EXPECT_TRUE(shows(t, 2, 3, "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B"));
  EXPECT_EQ(t.readFile('B', "trcat.dat"), "old\r\n");
}

TEST_F(TitleEditor, BudgetMenuThatCannotStartLeadsBackToTheCategoryTable) {
  t.removeModule("budmenu");
  data().title(1, 1) = padded("Income", 20);  // so passing over it is no change
  // Esc on category 2 finds no menu to start and brings the disk prompt; the second Esc leaves it,
  // and the editor opens on category 1 again.
  t.down().esc().esc();
  run();
  EXPECT_TRUE(shows(t, 2, 3, "ENTER CATEGORY DESCRIPTION "));
  EXPECT_EQ(t.attr(7, 4), kAlert);
  EXPECT_EQ(t.attr(8, 4), kNormal);
}

}  // namespace
