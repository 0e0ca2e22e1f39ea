// The budget amount editor, keys in and the table's cells, the data set and
// buval.dat out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/budedit_screen_test.h"
#include "tests/support/test_machine.h"

namespace {

using namespace budedit_test;
using testing_support::Outcome;
using testing_support::TestMachine;

// Drives the budget amount editor with queued keys and checks the cells it paints, the amounts
// left in the data set and the file it saves. Keys are queued first, and run then plays them until
// they run out or another module starts, so screen and data are read after it. A run begins at the
// month choice, then come the category table and the category's window. A category sits on table
// row 6 plus its number, a subcategory on window row 7 plus its number. Amounts survive from one
// run to the next within a test.
class AmountEditor : public ::testing::Test {
 protected:
  AmountEditor() {
    // Item 1 opens budedit on the amounts; the title tests start the same module with item 2.
    t.state.lastItem = 1;
    t.state.budgetLoaded = 1;
    const char* categories[] = {"Income",   "Housing",   "Food",     "Transport", "Health",
                                "Clothing", "Leisure",   "Gifts",    "Savings",   "Insurance",
                                "Taxes",    "Education", "Children", "Other"};
    // Title index 1 is the category itself and its subcategories follow from index 2, so
    // subcategory 10 is title(c, 11). Amounts are indexed by category, month and the plain
    // subcategory number.
    for (int c = 1; c <= 14; ++c) {
      data().title(c, 1) = categories[c - 1];
      for (int sub = 1; sub <= 10; ++sub) data().title(c, sub + 1) = "Sub " + std::to_string(sub);
    }
    t.writeFile('B', "acval.dat", "0\r\n");  // the budget data disk is in its drive
  }
  core::BudgetData& data() { return t.state.budget; }
  Outcome run() { return t.run("budedit"); }
  // Keys from the month choice into the window of `category` for `month`.
  TestMachine& openWindow(int category, int month = 1) {
    // Both choices open on their first entry, so one step fewer than the number reaches the wanted
    // one: March takes two downs. Nothing happens until run, and the returned machine lets a test
    // chain further keys.
    t.down(month - 1).enter().down(category - 1).enter();
    return t;
  }

  TestMachine t;
};

TEST_F(AmountEditor, AllZeroTableLayout) {
  t.enter();
  // With the keys used up the editor is still waiting for one, which leaves the table on the
  // screen to be read.
  EXPECT_EQ(run().kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(4, 1, 80),
            "   Modify Budget Amounts " + std::string(37, ' ') + " Month: January   ");
  // Just the two labels of the heading are highlighted; the gap between them, sampled at column
  // 40, keeps the normal colour.
  EXPECT_EQ(t.attr(4, 3), kAlert);
  EXPECT_EQ(t.attr(4, 40), kNormal);
  EXPECT_EQ(t.attr(4, 78), kAlert);
  EXPECT_TRUE(
      shows(t, 5, 4, "      Category        Budget   %  Bgt   Actual   %  Act   $  Dif   %  Dif"));
  const std::string rule =
      "-------------------- -------- -------- -------- -------- -------- --------";
  EXPECT_EQ(t.text(6, 4, 74), rule);
  EXPECT_EQ(t.text(21, 4, 74), rule);
  const std::string zero8 = "       0";
  const std::string zero9 = "        0";
  const std::string stars = "********";
  // Income has no share of Total Expenses, so its two share cells hold stars where an expense row
  // shows 0.
  EXPECT_EQ(t.row(7), "   " + padded("Income", 21) + zero8 + " " + stars + " " + zero8 + " " +
                          stars + zero9 + " " + zero8 + "   ");
  EXPECT_EQ(t.row(8), "   " + padded("Housing", 21) + zero8 + " " + zero8 + " " + zero8 + " " +
                          zero8 + zero9 + " " + zero8 + "   ");
  // Totals are nine wide and start at column 24, one before the cells above, so both end in column
  // 32. The total has no % Dif and says N/A.
  EXPECT_EQ(t.row(22), "   " + padded("Total Expenses", 20) + zero9 + " " + zero8 + zero9 + " " +
                           zero8 + zero9 + "      N/A   ");
  EXPECT_EQ(t.row(23), "   " + padded("Net Income", 20) + zero9 + blanks(9) + zero9 + blanks(9) +
                           zero9 + blanks(12));
  // The selection bar is category 1's Budget cell.
  EXPECT_EQ(t.attr(7, 25), kAlert);
  // The bar is as wide as the figure, columns 25 to 32; the next cell starts at 34 and must stay
  // normal.
  EXPECT_EQ(t.attr(7, 32), kAlert);
  EXPECT_EQ(t.attr(7, 34), kNormal);
  EXPECT_EQ(t.attr(8, 25), kNormal);
  EXPECT_TRUE(shows(t, 2, 3, "USE THE COMMAND KEYS SHOWN BELOW"));
  EXPECT_TRUE(shows(t, 25, 3, "<Esc> ESCAPE  <↑ ↓> SELECT CATEGORY  <F2> MODIFY CATEGORY"));
}

// Budget 100 and actual 80: a positive difference is the favourable one.
TEST_F(AmountEditor, DifferencesFavourLessSpentAndMoreEarned) {
  struct Case {
    int category;
    const char* difference;
    const char* netDifference;
  };
  // An expense counts budget less actual, 100 - 80 = 20, and income counts actual less budget, 80
  // - 100 = -20. With a single category filled, Net Income shows the same difference.
  for (const Case& c : {Case{2, "       20", "       20"}, Case{1, "      -20", "      -20"}}) {
    // Clears the amounts of the pass before, which would otherwise add to the totals of this one.
    data() = {};
    data().budget(c.category, 1, 3) = 100;
    data().actual(c.category, 1, 3) = 80;
    t.enter();
    run();
    int row = 6 + c.category;
    EXPECT_EQ(t.text(row, 60, 9), c.difference) << c.category;
    // % Dif is the actual as a percentage of the budget, not the difference: 80 of 100 gives 80 in
    // both cases.
    EXPECT_EQ(t.text(row, 70, 8), "      80") << c.category;
    EXPECT_EQ(t.text(23, 60, 9), c.netDifference) << c.category;
  }
  // The expense case: its shares of Total Expenses are whole.
  data() = {};
  data().budget(2, 1, 3) = 100;
  data().actual(2, 1, 3) = 80;
  t.enter();
  run();
  // No income is set, so Net Income is 0 less the expenses: -100 budgeted and -80 actual.
  EXPECT_TRUE(shows(t, {{8, 34, "     100"},
                        {8, 52, "     100"},
                        {22, 24, "      100"},
                        {22, 42, "       80"},
                        {23, 24, "     -100"},
                        {23, 42, "      -80"}}));
}

TEST_F(AmountEditor, TotalOfSharesAddsTheRoundedShares) {
  // Three equal amounts take a third each, shown as 33. The total adds the shown shares, 33 + 33 +
  // 33 = 99, and is not corrected to 100.
  for (int c : {3, 7, 12}) data().budget(c, 1, 1) = 1;
  t.enter();
  run();
  for (int c : {3, 7, 12}) EXPECT_EQ(t.text(6 + c, 34, 8), "      33") << c;
  EXPECT_EQ(t.text(22, 34, 8), "      99");
  EXPECT_EQ(t.text(22, 24, 9), "        3");
}

TEST_F(AmountEditor, FiguresThatDoNotFitShowStarsAndKeepTheLayout) {
  data().budget(5, 1, 1) = 0.01f;  // shows 0, so % Dif divides by zero: 0
  data().actual(5, 1, 1) = 400000;
  data().budget(6, 1, 1) = 1;  // % Dif of 40 million
  data().actual(6, 1, 1) = 400000;
  // Ten amounts of -20 million make -200 million, ten characters with the sign: too wide for the
  // category's eight columns and for the total's nine.
  for (int sub = 1; sub <= 10; ++sub) data().budget(4, 1, sub) = -2e7f;  // a total of -200 million
  t.enter();
  run();
  // The blanks checked at column 78 of row 12 and column 33 of row 10 show that a figure too wide
  // does not push the rest of its row to the right.
  EXPECT_TRUE(shows(t, {{11, 70, "       0"},
                        {12, 70, "********"},
                        {10, 25, "********"},
                        {22, 24, "*********"},
                        {12, 78, "   "},
                        {10, 33, " "}}));
}

// A figure too wide for its cell opens the field as "********"; passing
// over it must not turn the amount into 0.
TEST_F(AmountEditor, PassingOverAFigureTooWideForItsCellKeepsIt) {
  struct Case {
    float stored;
    const char* promptAfterEnter;  // over the limit: the field stays
  };
  // Both amounts need nine characters in a cell of eight. 200 million is over the limit, so Enter
  // stays on Sub 1; -20 million is under it, so Enter moves on to Sub 2.
  for (const Case& c : {Case{2e8f, "ENTER BUDGET AMOUNTS (Sub 1)"},
                        Case{-2e7f, "ENTER BUDGET AMOUNTS (Sub 2)"}}) {
    data().budget(2, 1, 1) = c.stored;
    openWindow(2).enter();
    run();
    EXPECT_EQ(t.text(8, 70, 8), "********") << c.stored;
    // Compared exactly: the stored amount has to come through untouched, since reading the stars
    // back as a number would give 0.
    EXPECT_EQ(data().budget(2, 1, 1), c.stored);
    EXPECT_TRUE(shows(t, 2, 3, c.promptAfterEnter)) << c.stored;
  }
  // Typed over, the field takes what was typed.
  data().budget(2, 1, 1) = 2e8f;
  // One digit replaces the whole row of stars, so the amount becomes 5 with nothing left over from
  // the old field.
  openWindow(2).type("5").enter();
  run();
  EXPECT_EQ(data().budget(2, 1, 1), 5.0f);
}

TEST_F(AmountEditor, WindowShowsRoundedAmountsAndSumsThem) {
  // The outer spaces are dropped before centring. Housing leaves 19 of the 26 columns free, 9 of
  // them in front, and the box margin makes that the 10 blanks expected below.
  data().title(2, 1) = "  Housing ";
  // Two amounts of 12.5 tell the sums apart: the table rounds the stored sum, 25, while the window
  // adds the shown figures, 13 + 13 = 26.
  data().budget(2, 1, 1) = 12.5f;
  data().budget(2, 1, 2) = 12.5f;
  openWindow(2);
  run();
  // The table has the category's sum as stored, rounded; the window's title
  // is centred in 26 columns.
  EXPECT_TRUE(shows(t, {{8, 25, "      25"},
                        {4, 50, "┌────────────────────────────┐"},
                        {5, 50, "│" + blanks(10) + padded("Housing", 18) + "│"},
                        {6, 52, "  Subcategory      Amount "},
                        {7, 52, "----------------  --------"},
                        {9, 52, padded("Sub 2", 24) + "13"},
                        {18, 52, "----------------  --------"},
                        {19, 52, padded("Total", 24) + "26"},
                        {21, 50, "└────────────────────────────┘"}}));
  // The field opens on subcategory 1 with the amount as shown.
  EXPECT_EQ(t.text(8, 70, 8), "13      ");
  // The open field is highlighted and holds its amount from the left edge, while closed cells are
  // aligned to the right.
  EXPECT_EQ(t.attr(8, 70), kAlert);
  EXPECT_TRUE(shows(t, 2, 3, "ENTER BUDGET AMOUNTS (Sub 1) "));
  EXPECT_TRUE(shows(t, 25, 3, "<Esc> ESCAPE  <↑ ↓> SELECT  <F3> COPY FROM LAST MONTH"));
}

// Titles from a file may be longer than the editor makes them: they are cut
// to their fields and never run into the figures or the box.
TEST_F(AmountEditor, LongTitlesAreCutToTheirFields) {
  // Longer than all three fields it is shown in: 20 columns in the table, 26 in the window's
  // heading and 16 in the window's list.
  const std::string longTitle = "Household running costs, all of them";
  data().title(2, 1) = longTitle;
  data().title(2, 2) = longTitle;
  data().budget(2, 1, 1) = 7;
  openWindow(2);
  run();
  EXPECT_TRUE(shows(t, {{8, 4, longTitle.substr(0, 20) + blanks(8) + "7"},
                        {5, 50, "│ " + longTitle.substr(0, 26) + " │"},
                        {8, 52, longTitle.substr(0, 16) + "  7        │"}}));
  // The prompt line has room for the whole title, and cutting it for display must not shorten the
  // stored one.
  EXPECT_TRUE(shows(t, 2, 3, "ENTER BUDGET AMOUNTS (" + longTitle + ")"));
  EXPECT_EQ(data().title(2, 1), longTitle);
}

TEST_F(AmountEditor, AcceptedAmountUpdatesTheTableAtOnceFromShownFigures) {
  data().budget(2, 1, 1) = 12.5f;
  data().budget(2, 1, 2) = 12.5f;
  data().actual(3, 1, 1) = 10;
  data().budget(3, 1, 1) = 30;
  // The two downs pass over subcategories 1 and 2, so the 1 lands in subcategory 3.
  openWindow(2).down(2).type("1").enter();
  run();
  EXPECT_EQ(data().budget(2, 1, 3), 1.0f);
  EXPECT_EQ(data().budget(2, 1, 1), 12.5f);  // passed over unchanged
  EXPECT_EQ(t.text(8, 70, 8), "      13");
  EXPECT_EQ(t.attr(8, 70), kNormal);
  EXPECT_EQ(t.text(10, 70, 8), "       1");
  // The accepted cell keeps the highlight after the field has moved on, unlike subcategory 1,
  // which was merely passed over.
  EXPECT_EQ(t.attr(10, 70), kAlert);
  EXPECT_EQ(t.text(19, 70, 8), "      27");
  // The category now counts its window total, 13 + 13 + 1.
  EXPECT_EQ(t.text(8, 25, 8), "      27");
  EXPECT_EQ(t.attr(8, 25), kAlert);
  // Budget total: 27 + 30 = 57. Shares: 27 of 57 is 47 and 30 of 57 is 53. Less the actual 10, the
  // difference is 47, and Net Income gets the same from -10 - (-57).
  EXPECT_TRUE(shows(t, {{22, 24, "       57"},
                        {23, 24, "      -57"},
                        {22, 60, "       47"},
                        {23, 60, "       47"},
                        {8, 34, "      47"},
                        {9, 34, "      53"},
                        {22, 34, "     100"}}));
  // The field has moved on to subcategory 4.
  EXPECT_TRUE(shows(t, 2, 3, "ENTER BUDGET AMOUNTS (Sub 4)"));
  EXPECT_EQ(t.attr(11, 70), kAlert);
}

TEST_F(AmountEditor, ClosingTheWindowRestoresTheTableAndMovesTheBar) {
  data().budget(3, 1, 1) = 30;
  data().actual(3, 1, 1) = 15;
  // Enter accepts 70 for subcategory 1 and moves on; Esc then closes the window from subcategory
  // 2.
  openWindow(2).type("70").enter().esc();
  run();
  // The window had covered this part of the heading and of the rule below it, so both must be
  // painted again.
  EXPECT_EQ(t.text(4, 63, 16), " Month: January ");
  EXPECT_EQ(t.text(6, 4, 74),
            "-------------------- -------- -------- -------- -------- -------- --------");
  EXPECT_EQ(t.text(8, 25, 8), "      70");
  EXPECT_EQ(t.attr(8, 25), kNormal);
  // Closing moves the bar on from category 2 to category 3.
  EXPECT_EQ(t.attr(9, 25), kAlert);
  // Every share and difference counts the new amount.
  EXPECT_TRUE(shows(t, {{8, 52, "       0"},
                        {8, 60, "       70"},
                        {9, 34, "      30"},
                        {9, 52, "     100"},
                        {9, 70, "      50"}}));
  EXPECT_TRUE(shows(t, 2, 3, "USE THE COMMAND KEYS SHOWN BELOW"));
  EXPECT_TRUE(shows(t, 25, 3, "<Esc> ESCAPE  <↑ ↓> SELECT CATEGORY  <F2> MODIFY CATEGORY"));
}

TEST_F(AmountEditor, CopyFromLastMonthTakesDecemberInJanuaryAndMovesOn) {
  // January takes its last month from month 12 of the same data set. The 75.5 is copied with its
  // fraction and shown as 76.
  data().budget(3, 12, 4) = 75.5f;
  data().budget(3, 1, 4) = 20;
  // The 9 typed before F3 is dropped: the copy replaces what is in the field, is accepted at once
  // and moves to the next subcategory.
  openWindow(3).down(3).type("9").f(3);
  run();
  EXPECT_EQ(data().budget(3, 1, 4), 75.5f);
  EXPECT_TRUE(shows(t, {{11, 70, "      76"}, {19, 70, "      76"}, {9, 25, "      76"}}));
  EXPECT_TRUE(shows(t, 2, 3, "ENTER BUDGET AMOUNTS (Sub 5)"));
}

TEST_F(AmountEditor, CopyFromLastMonthInMarchTakesFebruary) {
  data().budget(2, 2, 1) = 44;
  // A different amount in December shows that the copy looks one month back and does not use
  // December for every month.
  data().budget(2, 12, 1) = 99;
  openWindow(2, 3).f(3);
  run();
  EXPECT_EQ(data().budget(2, 3, 1), 44.0f);
}

// A value over the limits is dropped silently and the field opens again on
// the same subcategory with the old amount.
TEST_F(AmountEditor, AmountsOverTheLimitsAreRefused) {
  struct Case {
    const char* what;
    float others;  // in subcategories 1 to 9
    const char* typed;
    float stored;  // in subcategory 10 afterwards
  };
  // Nine amounts of 50000 make 450000: 60000 more gives 510000 and is refused, 50000 more gives
  // exactly 500000 and is taken. There is no such limit below zero, so -600000 is stored.
  const Case cases[] = {
      {"a single amount over 500000", 0, "600000", 0},
      {"a single amount of 500000", 0, "500000", 500000},
      {"a window total over 500000", 50000, "60000", 0},
      {"a window total of 500000", 50000, "50000", 50000},
      {"a negative amount", 0, "-600000", -600000},
  };
  for (const Case& c : cases) {
    // A new machine for each case, so that no stored amount counts towards the next window total.
    TestMachine m;
    m.state.lastItem = 1;
    m.state.budgetLoaded = 1;
    for (int sub = 1; sub <= 9; ++sub) m.state.budget.budget(5, 1, sub) = c.others;
    m.state.budget.title(5, 11) = "Tenth";
    // Down four reaches category 5, and up from subcategory 1 wraps to subcategory 10, the one the
    // nine others leave free.
    m.enter().down(4).enter().up().press(platform::keys::kHome).type(c.typed).enter();
    m.run("budedit");
    EXPECT_EQ(m.state.budget.budget(5, 1, 10), c.stored) << c.what;
    // Works because the refused cases are the ones that end with 0 stored; a case that accepts 0
    // would need a flag of its own.
    bool refused = c.stored == 0;
    // After a refusal the field stays on Tenth. After an accepted amount it wraps to subcategory
    // 1, which has no title here, hence the empty brackets.
    std::string prompt = refused ? "ENTER BUDGET AMOUNTS (Tenth)" : "ENTER BUDGET AMOUNTS ()";
    EXPECT_EQ(m.text(2, 3, int(prompt.size()) + 1), prompt + " ") << c.what;
    if (refused) {
      // The field opens again with the old 0 at its left edge and nothing left of the typed
      // digits.
      EXPECT_EQ(m.text(17, 70, 8), "0       ") << c.what;
    }
  }
}

TEST_F(AmountEditor, KeysTheFieldRefusesChangeNothing) {
  // The x is skipped and the digits around it join to 425. "ab" leaves the field as it was, so
  // Enter accepts the 0 shown.
  openWindow(2).type("4x25").enter().type("ab").enter();
  run();
  EXPECT_EQ(data().budget(2, 1, 1), 425.0f);
  EXPECT_EQ(data().budget(2, 1, 2), 0.0f);
  EXPECT_TRUE(t.tones().empty()) << "letters are refused silently";
}

// Amounts with cents are stored as typed; every figure shows them rounded.
TEST_F(AmountEditor, ADecimalPointIsTakenAndTheFiguresShowItRounded) {
  struct Case {
    const char* typed;
    float stored;
    const char* cell;   // the subcategory's cell in the window
    const char* table;  // the category's Budget cell
    int tones;          // refused keys
  };
  // A refused key is left out and the rest still counts: "1.2.5" becomes 1.25, and "4.567" loses
  // its 7 and becomes 4.56. Halves round away from zero in the figures, as 12.5 shows 13.
  const Case cases[] = {
      {"12.5", 12.5f, "      13", "      13", 0},
      {"99.50", 99.5f, "     100", "     100", 0},
      {"-0.75", -0.75f, "      -1", "      -1", 0},
      {"1.2.5", 1.25f, "       1", "       1", 1},   // a second point
      {"4.567", 4.56f, "       5", "       5", 1},   // a third decimal
      {".05", 0.05f, "       0", "       0", 0},
  };
  for (const Case& c : cases) {
    TestMachine m;
    m.state.lastItem = 1;
    m.state.budgetLoaded = 1;
    m.writeFile('B', "acval.dat", "0\r\n");
    m.enter().down(2).enter().type(c.typed).enter();
    m.run("budedit");
    EXPECT_EQ(m.state.budget.budget(3, 1, 1), c.stored) << c.typed;
    EXPECT_EQ(m.text(8, 70, 8), c.cell) << c.typed;
    EXPECT_EQ(m.text(9, 25, 8), c.table) << c.typed;
    EXPECT_EQ(int(m.tones().size()), c.tones) << c.typed;
    // A second point or a third decimal sounds a 440 hertz tone, while letters make no sound.
    for (const testing_support::Tone& tone : m.tones()) EXPECT_EQ(tone.hertz, 440) << c.typed;
  }

  // Saved as said: buval.dat carries the cents.
  openWindow(2).type("12.5").enter().type("99.50").enter().esc().esc().esc();
  // The three Escs close the window, the category table and the month choice; leaving the last one
  // saves the file.
  run();
  EXPECT_EQ(data().budget(2, 1, 1), 12.5f);
  const std::string buval = t.readFile('B', "buval.dat");
  // The line break before the figure makes the search match a whole line, so 112.5 would not pass
  // for 12.5. The typed 99.50 is written without its last zero.
  EXPECT_NE(buval.find("\n12.5\r\n"), std::string::npos);
  EXPECT_NE(buval.find("\n99.5\r\n"), std::string::npos);
}

TEST_F(AmountEditor, BarsWrapAroundBothEnds) {
  // Up from category 1 is category 14; after its window the bar is on 1.
  t.enter().up().enter().esc();
  run();
  // Category 14 was the one closed, and moving on from it wraps to category 1 on row 7.
  EXPECT_EQ(t.attr(7, 25), kAlert);
  EXPECT_EQ(t.attr(20, 25), kNormal);
  // Up from subcategory 1 is subcategory 10; Enter on 10 goes to 1.
  data().title(1, 11) = "Last";
  data().title(1, 2) = "First";
  t.enter().enter().up();
  run();
  EXPECT_TRUE(shows(t, 2, 3, "ENTER BUDGET AMOUNTS (Last) "));
  // The keys are given again from the month choice, because a new run starts there and not in the
  // window where the last one stopped.
  t.enter().enter().up().enter();
  run();
  EXPECT_TRUE(shows(t, 2, 3, "ENTER BUDGET AMOUNTS (First) "));
}

TEST_F(AmountEditor, MonthChoiceWrapsAndStartsOnJanuaryEachTime) {
  // Run without keys, so the month choice is seen as it first opens.
  run();
  EXPECT_TRUE(shows(t, {{6, 16, "┌───────────┐"},
                        {7, 16, "│ January   │"},
                        {18, 16, "│ December  │"},
                        {19, 16, "└───────────┘"}}));
  EXPECT_EQ(t.attr(7, 17), kAlert);
  EXPECT_EQ(t.attr(8, 17), kNormal);
  EXPECT_TRUE(shows(t, 25, 3, "<Esc> MENU  <↑ ↓> SELECT MONTH  <Enter> ENTER MONTH"));
  EXPECT_TRUE(shows(t, 2, 3, "USE THE COMMAND KEYS SHOWN BELOW"));

  TestMachine m;
  m.state.lastItem = 1;
  // Up from January wraps to December, and the x is ignored without moving the bar or ending the
  // choice.
  m.up().type("x").enter();
  m.run("budedit");
  EXPECT_EQ(m.text(4, 62, 17), " Month: December ");
}

TEST_F(AmountEditor, EscBackToTheMonthsForgetsTheMonth) {
  t.up().enter().esc();
  run();
  // December was chosen on row 18, yet the box opens again with the bar on January, row 7.
  EXPECT_EQ(t.attr(7, 17), kAlert);
  EXPECT_EQ(t.attr(18, 17), kNormal);
  // The table stays under the box.
  EXPECT_EQ(t.text(4, 62, 17), " Month: December ");
}

TEST_F(AmountEditor, LeavingWithoutChangesWritesNothing) {
  // One Esc each for the window, the table and the months. Nothing was accepted on the way, so the
  // menu starts without a save.
  openWindow(2).esc().esc().esc();
  Outcome out = run();
  EXPECT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "budmenu");
  EXPECT_FALSE(t.exists('B', "buval.dat"));
}

TEST_F(AmountEditor, AnyAcceptedAmountIsSavedOnLeaving) {
  struct Case {
    const char* what;
    const char* typed;
    const char* firstLine;
  };
  // Enter counts as accepting even when nothing was typed, so the second case writes the file too.
  // The amount is in category 1, month 1, subcategory 1, which is the first line of buval.dat.
  for (const Case& c :
       {Case{"a new amount", "250", "250\r\n"}, Case{"Enter over the amount shown", "", "0\r\n"}}) {
    TestMachine m;
    m.state.lastItem = 1;
    m.state.budgetLoaded = 1;
    m.writeFile('B', "acval.dat", "0\r\n");
    m.enter().enter().type(c.typed).enter().esc().esc().esc();
    Outcome out = m.run("budedit");
    EXPECT_EQ(out.module, "budmenu") << c.what;
    // Ends the test here if the file is missing, as there would be no line to compare.
    ASSERT_TRUE(m.exists('B', "buval.dat")) << c.what;
    std::string saved = m.readFile('B', "buval.dat");
    EXPECT_EQ(saved.substr(0, saved.find('\n') + 1), c.firstLine) << c.what;
  }
}

TEST_F(AmountEditor, SaveOntoAWriteProtectedDiskKeepsAskingAndKeepsTheAmounts) {
  namespace fs = std::filesystem;
  // Taking the write permission from the drive's directory plays the write-protected disk:
  // buval.dat cannot be created in it.
  fs::permissions(t.drive('B'),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // The third Esc brings the disk prompt, and the last Enter tries the save again, which fails the
  // same way and leaves the prompt standing.
  openWindow(2).type("300").enter().esc().esc().esc().enter();
  run();
  EXPECT_TRUE(shows(t, 2, 3, "INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY"));
  EXPECT_EQ(data().budget(2, 1, 1), 300.0f);
  EXPECT_FALSE(t.exists('B', "buval.dat"));
}

TEST_F(AmountEditor, BudgetMenuThatCannotStartBringsTheProgramDiskPrompt) {
  t.removeModule("budmenu");
  // Esc at the month choice leaves for budmenu, which is gone, so the editor asks for its disk.
  t.esc();
  run();
  EXPECT_TRUE(shows(t, 2, 3, "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY"));
  EXPECT_TRUE(shows(t, 25, 3, "<Esc> ESCAPE"));
  // Any key but Esc tries again; Esc runs the editor once more.
  t.esc().enter().esc();
  // This run goes through the prompt: the first Esc raises it, Enter fails once more, and the
  // second Esc opens the month choice on January again.
  run();
  EXPECT_TRUE(shows(t, 2, 3, "USE THE COMMAND KEYS SHOWN BELOW"));
  EXPECT_EQ(t.attr(7, 17), kAlert);
}

}  // namespace
