// View by Category: the month range box, the category table and the
// subcategory table, keys in and the screen's cells out.
#include <gtest/gtest.h>

#include "tests/reports_test_data.h"

namespace {

using namespace reports_test;
using testing_support::Outcome;
using testing_support::TestMachine;

// Plays keys into the budview module and checks the text and attributes of single screen cells.
// The path runs from the month box, with a starting and then an ending month, to the category
// table and on with F1 to the subcategories, while Esc leads back and leaves the box for the
// budget menu. Keys and amounts must be in place before run, which plays the keys until they run
// out or another module starts. A second key path therefore gets a machine of its own, which needs
// lastItem set again, and titledData where titles matter.
const std::string kRule =
    "-------------------- -------- -------- -------- -------- -------- --------";

class ViewByCategory : public ::testing::Test {
 protected:
  ViewByCategory() {
    titledData(t);
    // The value 2 opens the view by category; the month view tests use 1 with the same module.
    t.state.lastItem = 2;
  }
  Outcome run() { return t.run("budview"); }
  // The table of January alone.
  void januaryTable() { t.enter().enter(); }
  TestMachine t;
};

TEST_F(ViewByCategory, AllZeroTableShowsEveryZeroAndPlaceholder) {
  // The first Enter takes January as the starting month. The ending phase begins on that same
  // month, so the second Enter closes the range at once.
  januaryTable();
  EXPECT_EQ(run().kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(t.text(4, 3, 39), " Budget And Actual Amounts By Category ");
  EXPECT_EQ(t.attr(4, 3), kAlert);
  EXPECT_EQ(t.text(4, 68, 10), "  January ");
  EXPECT_EQ(t.attr(4, 69), kAlert);  // the range text ends in column 77
  EXPECT_EQ(t.attr(4, 78), kNormal);
  EXPECT_EQ(t.text(5, 4, 73),
            "      Category        Budget   %  Bgt   Actual   %  Act   $  Dif   %  Dif");
  EXPECT_EQ(t.text(6, 4, 74), kRule);
  EXPECT_EQ(t.text(21, 4, 74), kRule);
  // The two share columns are percentages of total expenses, which mean nothing for income, so its
  // row is filled with asterisks there.
  EXPECT_EQ(t.text(7, 4, 74), tableRow("Income", "0", "********", "0", "********", "0", "0"));
  // Category c stands on row c + 6, from row 8 for category 2 to row 20 for category 14. The title
  // array counts from 0.
  for (int c = 2; c <= 14; ++c)
    EXPECT_EQ(t.text(c + 6, 4, 74), tableRow(kCategoryTitles[c - 1], "0", "0", "0", "0", "0", "0"))
        << "category " << c;
  EXPECT_EQ(t.text(22, 4, 74), totalRow("Total Expenses", "0", "0", "0", "0", "0", "N/A"));
  EXPECT_EQ(t.text(23, 4, 74), totalRow("Net Income", "0", "", "0", "", "0", ""));
  EXPECT_EQ(keyLine(t), "<Esc> ESCAPE  <↑ ↓> SELECT CATEGORY  <F1> VIEW SUBCATEGORIES");
  // The cursor starts on the income category.
  EXPECT_EQ(t.attr(7, 4), kAlert);
  EXPECT_EQ(t.attr(7, 23), kAlert);
  // The highlight covers just the 20 columns of the title, 4 to 23, not the whole row.
  EXPECT_EQ(t.attr(7, 24), kNormal);
  EXPECT_EQ(t.attr(8, 4), kNormal);
}

struct TableCase {
  const char* name;
  std::vector<std::tuple<int, float, float>> categories;  // category, budget, actual (January)
  std::vector<std::pair<int, std::string>> rows;           // screen row, columns 4 to 77
};

TEST_F(ViewByCategory, RowAndTotalFigures) {
  // The columns are budget, its share, actual, its share, difference, and actual in percent of
  // budget. Expenses show budget minus actual and income actual minus budget: 300 against 350
  // gives -50 and 117, 1000 against 1200 gives 200 and 120. A zero budget gives 0 percent. Totals
  // add the rounded figures, so three shares of 33 make 99, and two amounts of 0.5 show as 1 each
  // and total 2. Halves go to the higher number, so -2.5 shows as -2 and -0.5 as 0.
  const std::vector<TableCase> cases = {
      {"budget zero, actual not",
       {{2, 0, 50}},
       {{8, tableRow("Housing", "0", "0", "50", "100", "-50", "0")},
        {22, totalRow("Total Expenses", "0", "0", "50", "100", "-50", "N/A")},
        {23, totalRow("Net Income", "0", "", "-50", "", "-50", "")}}},
      {"three expense categories of 1",
       {{2, 1, 0}, {3, 1, 0}, {4, 1, 0}},
       {{8, tableRow("Housing", "1", "33", "0", "0", "1", "0")},
        {10, tableRow("Transport", "1", "33", "0", "0", "1", "0")},
        {22, totalRow("Total Expenses", "3", "99", "0", "0", "3", "N/A")}}},
      {"cents rounded before the totals",
       {{2, 0.5f, 0.5f}, {3, 0.5f, 0.5f}},
       {{8, tableRow("Housing", "1", "50", "1", "50", "0", "100")},
        {22, totalRow("Total Expenses", "2", "100", "2", "100", "0", "N/A")}}},
      {"income and one expense",
       {{1, 1000, 1200}, {2, 300, 350}},
       {{7, tableRow("Income", "1000", "********", "1200", "********", "200", "120")},
        {8, tableRow("Housing", "300", "100", "350", "100", "-50", "117")},
        {22, totalRow("Total Expenses", "300", "100", "350", "100", "-50", "N/A")},
        {23, totalRow("Net Income", "700", "", "850", "", "150", "")}}},
      {"negative halves round down",
       {{2, -2.5f, -0.5f}},
       {{8, tableRow("Housing", "-2", "100", "0", "0", "-2", "0")}}},
  };
  for (const TableCase& c : cases) {
    // A fresh machine for each case keeps the amounts of one case out of the totals of the next.
    TestMachine m;
    titledData(m);
    m.state.lastItem = 2;
    for (auto [category, budget, actual] : c.categories) setAmounts(m, category, 1, 3, budget, actual);
    m.enter().enter();
    m.run("budview");
    for (const auto& [row, text] : c.rows) EXPECT_EQ(m.text(row, 4, 74), text) << c.name << ", row " << row;
  }
}

TEST_F(ViewByCategory, MonthRangeSumsTheChosenMonthsAndNamesThemInTheTitle) {
  for (int m = 1; m <= 4; ++m) setAmounts(t, 2, m, 1, 10, 5);
  // Both Enters fall on March, so the range is one month and the title names it once.
  t.down(2).enter().enter();  // March to March
  run();
  EXPECT_EQ(t.text(4, 71, 7), " March ");
  EXPECT_EQ(t.attr(4, 71), kAlert);
  EXPECT_EQ(t.attr(4, 70), kNormal);
  // Columns 25 to 32 hold the budget figure: one month of 10 here, three months making 30 below.
  // April also has amounts and would show if the range ran too far.
  EXPECT_EQ(t.text(8, 25, 8), "      10");

  TestMachine m;
  titledData(m);
  m.state.lastItem = 2;
  for (int month = 1; month <= 4; ++month) setAmounts(m, 2, month, 1, 10, 5);
  m.enter().down(2).enter();  // January to March
  m.run("budview");
  // The range text is set flush right and ends in column 77 for either length, so a longer text
  // starts further left.
  EXPECT_EQ(m.text(4, 55, 23), " January Through March ");
  EXPECT_EQ(m.text(8, 25, 8), "      30");
  EXPECT_EQ(m.text(8, 43, 8), "      15");
}

TEST_F(ViewByCategory, MonthRangeBox) {
  // No keys are queued, so the run stops at its first wait with the box just opened.
  EXPECT_EQ(run().kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(6, 16, 13), topBorder(11));
  EXPECT_EQ(t.text(7, 16, 13), "│ January   │");
  EXPECT_EQ(t.text(15, 16, 13), "│ September │");
  EXPECT_EQ(t.text(18, 16, 13), "│ December  │");
  EXPECT_EQ(t.text(19, 16, 13), bottomBorder(11));
  // The highlight fills the inside of the box, columns 17 to 27, and leaves the border in column
  // 16 alone.
  EXPECT_EQ(t.attr(7, 17), kAlert);
  EXPECT_EQ(t.attr(7, 27), kAlert);
  EXPECT_EQ(t.attr(7, 16), kNormal);
  EXPECT_EQ(keyLine(t), "<Esc> MENU  <↑ ↓> SELECT STARTING MONTH  <Enter> ENTER STARTING MONTH");
}

TEST_F(ViewByCategory, StartingAndEndingPhases) {
  // Up from January wraps to December; the month left behind is normal.
  t.up();
  run();
  EXPECT_EQ(t.attr(18, 17), kAlert);
  EXPECT_EQ(t.attr(7, 17), kNormal);

  // The ending phase highlights the block from the starting month.
  TestMachine m;
  m.state.lastItem = 2;
  // Unlike the starting phase, the ending phase does not wrap: 20 more steps down from April stay
  // on December.
  m.down().enter().down(2).down(20);  // February, then down past December
  m.run("budview");
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(m.attr(month + 6, 17), month >= 2 ? kAlert : kNormal) << "month " << month;
  EXPECT_EQ(keyLine(m), "<Esc> MENU  <↑ ↓> SELECT ENDING MONTH  <Enter> ENTER ENDING MONTH  <F5> RESET");
}

// Up is a way back only while the ending cursor is still on the starting month. It returns to the
// starting phase and moves one month up in the same step, so March becomes February and January
// wraps to December.
TEST_F(ViewByCategory, UpOnTheStartingMonthGoesBackOneMonthEarlier) {
  struct Case {
    int start;         // the starting month entered
    int cursorAfter;   // the highlighted month of the starting phase
  };
  for (Case c : {Case{3, 2}, Case{1, 12}}) {
    TestMachine m;
    m.state.lastItem = 2;
    m.down(c.start - 1).enter().up();
    m.run("budview");
    for (int month = 1; month <= 12; ++month)
      EXPECT_EQ(m.attr(month + 6, 17), month == c.cursorAfter ? kAlert : kNormal)
          << "start " << c.start << ", month " << month;
    EXPECT_EQ(keyLine(m), "<Esc> MENU  <↑ ↓> SELECT STARTING MONTH  <Enter> ENTER STARTING MONTH");
  }
  // Back in the starting phase Enter takes the new month: February to April.
  TestMachine m;
  titledData(m);
  m.state.lastItem = 2;
  // March is entered, Up goes back to February, Enter takes it, and two steps down end the range
  // in April.
  m.down(2).enter().up().enter().down(2).enter();
  m.run("budview");
  EXPECT_EQ(m.text(4, 54, 24), " February Through April ");
}

TEST_F(ViewByCategory, F5StartsAgainOnJanuary) {
  // April is entered and the block reaches June before F5, so both the starting month and the
  // block have to be forgotten.
  t.down(3).enter().down(2).f(5);
  run();
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(t.attr(month + 6, 17), month == 1 ? kAlert : kNormal) << "month " << month;
  EXPECT_EQ(keyLine(t), "<Esc> MENU  <↑ ↓> SELECT STARTING MONTH  <Enter> ENTER STARTING MONTH");
}

TEST_F(ViewByCategory, EscInTheBoxPutsTheCellsBackAndStartsTheBudgetMenu) {
  // In the starting phase, and in the ending phase with a block highlighted.
  for (bool endingPhase : {false, true}) {
    TestMachine m;
    m.state.lastItem = 2;
    // The cell lies under the box and gets its own character and colour, so a restore that lost
    // either one would be noticed.
    m.video().set(10, 20, 'X', 0x1E);
    m.down(2);
    if (endingPhase) m.enter().down(3);
    m.esc();
    Outcome out = m.run("budview");
    EXPECT_EQ(out.kind, Outcome::Kind::StartedModule) << endingPhase;
    EXPECT_EQ(out.module, "budmenu") << endingPhase;
    EXPECT_EQ(m.ch(10, 20), 'X') << endingPhase;
    EXPECT_EQ(m.attr(10, 20), 0x1E) << endingPhase;
    EXPECT_EQ(m.ch(6, 16), ' ') << endingPhase;
  }
}

TEST_F(ViewByCategory, MissingBudgetMenuAsksForTheProgramDiskAndEscStartsTheViewAgain) {
  t.removeModule("budmenu");
  t.esc();
  run();
  EXPECT_EQ(promptLine(t), "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY");
  EXPECT_EQ(keyLine(t), "<Esc> ESCAPE");

  TestMachine m;
  m.state.lastItem = 2;
  m.removeModule("budmenu");
  // The first Esc brings up the request for the disk and the second gives it up, which opens the
  // month box afresh instead of ending the program.
  m.esc().esc();
  m.run("budview");
  EXPECT_EQ(promptLine(m), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(m.text(7, 16, 13), "│ January   │");
  EXPECT_EQ(m.attr(7, 17), kAlert);
}

TEST_F(ViewByCategory, EscInTheTableBringsTheBoxBackOverIt) {
  januaryTable();
  t.esc();
  run();
  EXPECT_EQ(t.text(7, 16, 13), "│ January   │");
  EXPECT_EQ(t.attr(7, 17), kAlert);
  EXPECT_EQ(t.text(5, 4, 12), "      Catego");  // the table stays around the box

  TestMachine m;
  m.state.lastItem = 2;
  // The first Esc brings the box back over the table, the second leaves the box for the menu.
  m.enter().enter().esc().esc();
  Outcome out = m.run("budview");
  EXPECT_EQ(out.module, "budmenu");
  // The box is gone and the table under it is whole again.
  EXPECT_EQ(m.text(7, 4, 74), tableRow("", "0", "********", "0", "********", "0", "0"));
  // Rows 7 and 19 both run under the box, so they would have a hole if its cells were not put
  // back. The titles are empty because this machine has no titledData.
  EXPECT_EQ(m.text(19, 4, 74), tableRow("", "0", "0", "0", "0", "0", "0"));
}

TEST_F(ViewByCategory, CursorWrapsAtBothEnds) {
  januaryTable();
  t.up();
  run();
  // Row 20 is the last category, reached by going up from the first.
  EXPECT_EQ(t.attr(20, 4), kAlert);
  EXPECT_EQ(t.text(20, 4, 20), padded("Other", 20));
  EXPECT_EQ(t.attr(7, 4), kNormal);

  TestMachine m;
  titledData(m);
  m.state.lastItem = 2;
  m.enter().enter().up().down();
  m.run("budview");
  EXPECT_EQ(m.attr(7, 4), kAlert);
  EXPECT_EQ(m.attr(20, 4), kNormal);
}

TEST_F(ViewByCategory, SubcategoryTableOfTheHighlightedCategory) {
  // Both machines need the same data and keys. One stops in the subcategory table and the other
  // goes on to close it.
  auto prepare = [](TestMachine& m) {
    titledData(m);
    m.state.lastItem = 2;
    setAmounts(m, 2, 1, 1, 600, 500);
    setAmounts(m, 2, 1, 2, 400, 0);
    setAmounts(m, 2, 2, 2, 9999, 9999);  // February is outside the range
    // The blanks at the end have to be trimmed before the title goes into the heading, or the
    // highlight would run past column 37.
    m.state.budget.title(2, 1) = "Housing   ";
    m.enter().enter().down().f(1);
  };
  prepare(t);
  run();
  EXPECT_EQ(t.text(4, 2, 78), topBorder(76));
  EXPECT_EQ(t.text(20, 2, 78), "│" + blanks(76) + "│");
  EXPECT_EQ(t.text(21, 2, 78), bottomBorder(76));
  EXPECT_EQ(t.text(5, 3, 36), " Budget/Actual Amounts For Housing  ");
  EXPECT_EQ(t.attr(5, 37), kAlert);  // the one blank after the trimmed title
  EXPECT_EQ(t.attr(5, 38), kNormal);
  EXPECT_EQ(t.text(5, 69, 11), "  January │");
  EXPECT_EQ(t.attr(5, 70), kAlert);
  EXPECT_EQ(t.text(6, 4, 73),
            "    Subcategory       Budget   %  Bgt   Actual   %  Act   $  Dif   %  Dif");
  EXPECT_EQ(t.text(7, 4, 74), kRule);
  EXPECT_EQ(t.text(18, 4, 74), kRule);
  // Shares are taken within the category: 600 of 1000 is 60, and 500 of 500 is 100. The last
  // column is 500 of 600, or 83.
  EXPECT_EQ(t.text(8, 4, 74), tableRow("Sub 2.1", "600", "60", "500", "100", "100", "83"));
  EXPECT_EQ(t.text(9, 4, 74), tableRow("Sub 2.2", "400", "40", "0", "0", "400", "0"));
  EXPECT_EQ(t.text(17, 4, 74), tableRow("Sub 2.10", "0", "0", "0", "0", "0", "0"));
  EXPECT_EQ(t.text(19, 4, 74), totalRow("Total", "1000", "100", "500", "100", "500", "N/A"));
  EXPECT_EQ(keyLine(t), "<Esc> ESCAPE");
  EXPECT_EQ(t.text(22, 4, 14), "Total Expenses");  // the category table goes on below

  // Any key closes it; the highlight stays on the category.
  TestMachine m;
  prepare(m);
  m.type("x");
  m.run("budview");
  EXPECT_EQ(m.text(4, 3, 39), " Budget And Actual Amounts By Category ");
  // The row adds up the subcategories, 600 and 400 against 500 and 0. The 9999 of February must
  // not appear in it.
  EXPECT_EQ(m.text(8, 4, 74), tableRow("Housing", "1000", "100", "500", "100", "500", "50"));
  EXPECT_EQ(m.attr(8, 4), kAlert);
  EXPECT_EQ(m.attr(7, 4), kNormal);
  EXPECT_EQ(keyLine(m), "<Esc> ESCAPE  <↑ ↓> SELECT CATEGORY  <F1> VIEW SUBCATEGORIES");
}

TEST_F(ViewByCategory, IncomeSubcategoriesShowActualMinusBudget) {
  setAmounts(t, 1, 1, 1, 1000, 1200);
  januaryTable();
  t.f(1);
  run();
  // Income has real shares here, because they are taken of the category's own total and not of
  // total expenses.
  EXPECT_EQ(t.text(8, 4, 74), tableRow("Sub 1.1", "1000", "100", "1200", "100", "200", "120"));
  EXPECT_EQ(t.text(19, 4, 74), totalRow("Total", "1000", "100", "1200", "100", "200", "N/A"));
}

TEST_F(ViewByCategory, HighlightsInReverseWithoutColourMonitor) {
  // The flag replaces the highlight colour with reverse video. Cells that are not highlighted keep
  // their normal attribute.
  t.state.noColorMonitor = 1;
  januaryTable();
  run();
  EXPECT_EQ(t.attr(4, 3), kReverse);
  EXPECT_EQ(t.attr(7, 4), kReverse);
  EXPECT_EQ(t.attr(8, 4), kNormal);
}

TEST_F(ViewByCategory, TitlesLongerThanTheirFieldAreCut) {
  // The title editor stores at most 20 characters; a damaged file may hold more.
  const std::string longTitle = "Housing and all that goes with it";
  // The heading keeps the first 20 characters, "Housing and all that". Uncut, the title would move
  // the end of the highlight, which has to stop at column 50, well before the month name.
  t.state.budget.title(2, 1) = longTitle;
  setAmounts(t, 2, 1, 1, 5, 5);
  januaryTable();
  t.down().f(1);
  run();
  EXPECT_EQ(t.text(5, 3, 49), " Budget/Actual Amounts For Housing and all that  ");
  EXPECT_EQ(t.attr(5, 51), kNormal);
  EXPECT_EQ(t.text(5, 70, 9), " January ");

  TestMachine m;
  titledData(m);
  m.state.lastItem = 2;
  m.state.budget.title(2, 1) = longTitle;
  setAmounts(m, 2, 1, 1, 5, 5);
  m.enter().enter();
  m.run("budview");
  // The same cut keeps the figures of the row in their columns.
  EXPECT_EQ(m.text(8, 4, 74), tableRow("Housing and all that", "5", "100", "5", "100", "0", "100"));
}

}  // namespace
