// View by Month: the Net Income month table, category by month and
// subcategory by month.
#include <gtest/gtest.h>

#include "tests/reports_test_data.h"

namespace {

using namespace reports_test;
using testing_support::Outcome;
using testing_support::TestMachine;

// Plays keys into the budview module's month view and checks the cells of its three levels: net
// income by month, one category by month and one subcategory by month. F1 opens a list over the
// current table, Enter goes a level down and Esc a level up, ending at the budget menu. The levels
// show the same few amounts added up differently, so the expected figures can be worked out from
// prepare. Amounts and keys must be set before run.
const std::string kRule =
    "-------------------- -------- -------- -------- -------- -------- --------";

class ViewByMonth : public ::testing::Test {
 protected:
  ViewByMonth() { prepare(t); }
  // Static and apart from the constructor, so that the extra machines inside a test start from the
  // same amounts as the fixture's own.
  static void prepare(TestMachine& m) {
    titledData(m);
    m.state.lastItem = 1;
    setAmounts(m, 1, 1, 1, 1000, 1200);  // income in January
    setAmounts(m, 1, 1, 2, 50, 60);
    setAmounts(m, 2, 1, 4, 300, 350);    // housing in January
    setAmounts(m, 3, 2, 1, 100, 0);      // food in February
  }
  Outcome run() { return t.run("budview"); }
  TestMachine t;
};

// The shares are of the year's total: 750 of 650 is 115 percent, more than 100 because February is
// negative. The last column is actual in percent of budget, 910 of 750, or 121.
TEST_F(ViewByMonth, NetIncomeTableIsIncomeMinusExpensesWithActualMinusBudget) {
  EXPECT_EQ(run().kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(t.text(4, 22, 36), " Budget And Actual Amounts By Month ");
  EXPECT_EQ(t.attr(4, 22), kAlert);
  EXPECT_EQ(t.attr(4, 21), kNormal);
  EXPECT_EQ(t.text(5, 3, 12), " Net Income ");
  EXPECT_EQ(t.attr(5, 3), kAlert);
  EXPECT_EQ(t.text(5, 60, 19), " All Subcategories ");
  EXPECT_EQ(t.attr(5, 78), kAlert);
  EXPECT_EQ(t.text(6, 4, 73),
            "       Month          Budget   %  Bgt   Actual   %  Act   $  Dif   %  Mth");
  EXPECT_EQ(t.text(7, 4, 74), kRule);
  EXPECT_EQ(t.text(20, 4, 74), kRule);
  // January: 1050 - 300 budget, 1260 - 350 actual; February: 0 - 100.
  EXPECT_EQ(t.text(8, 4, 74), tableRow("January ", "750", "115", "910", "100", "160", "121"));
  // February has only a food budget of 100, so its net budget is -100. Actual minus budget is then
  // 0 - (-100) = 100, and -100 of 650 gives -15.
  EXPECT_EQ(t.text(9, 4, 74), tableRow("February ", "-100", "-15", "0", "0", "100", "0"));
  EXPECT_EQ(t.text(19, 4, 74), tableRow("December ", "0", "0", "0", "0", "0", "0"));
  EXPECT_EQ(t.text(21, 4, 74), totalRow("Total", "650", "100", "910", "100", "260", "N/A"));
  EXPECT_EQ(keyLine(t), "<Esc> MENU  <F1> VIEW CATEGORY BY MONTH");
}

TEST_F(ViewByMonth, EscReturnsToTheBudgetMenu) {
  // The q is there to be ignored; Esc alone starts the menu.
  t.type("q").esc();
  Outcome out = run();
  EXPECT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "budmenu");
}

TEST_F(ViewByMonth, CategoryListOverTheTable) {
  // The list opens on Income in row 7, so two steps down highlight row 9.
  t.f(1).down(2);
  run();
  EXPECT_EQ(t.text(6, 16, 22), topBorder(20));
  EXPECT_EQ(t.text(7, 16, 22), "│" + padded("Income", 20) + "│");
  EXPECT_EQ(t.text(20, 16, 22), "│" + padded("Other", 20) + "│");
  EXPECT_EQ(t.text(21, 16, 22), bottomBorder(20));
  EXPECT_EQ(t.attr(9, 17), kAlert);
  EXPECT_EQ(t.attr(7, 17), kNormal);
  EXPECT_EQ(keyLine(t), "<Esc> ESCAPE  <↑ ↓> SELECT CATEGORY  <Enter> ENTER CATEGORY");

  // Esc puts the table back and the month table's keys are offered again.
  TestMachine m;
  prepare(m);
  // The cursor is moved before Esc, so the test also shows that a highlighted category is not
  // taken without Enter.
  m.f(1).up().esc();
  m.run("budview");
  EXPECT_EQ(m.text(8, 4, 74), tableRow("January ", "750", "115", "910", "100", "160", "121"));
  EXPECT_EQ(keyLine(m), "<Esc> MENU  <F1> VIEW CATEGORY BY MONTH");
}

TEST_F(ViewByMonth, CategoryByMonth) {
  // The income category: the difference is actual minus budget.
  t.f(1).enter();
  run();
  EXPECT_EQ(t.text(4, 22, 36), " Budget And Actual Amounts By Month ");
  EXPECT_EQ(t.text(5, 3, 19), " Category: Income  ");
  EXPECT_EQ(t.attr(5, 20), kAlert);
  EXPECT_EQ(t.attr(5, 21), kNormal);
  EXPECT_EQ(t.text(5, 60, 19), " All Subcategories ");
  // Both income subcategories are added: 1000 + 50 against 1200 + 60. The difference is 210, and
  // 1260 of 1050 is 120 percent.
  EXPECT_EQ(t.text(8, 4, 74), tableRow("January ", "1050", "100", "1260", "100", "210", "120"));
  EXPECT_EQ(t.text(21, 4, 74), totalRow("Total", "1050", "100", "1260", "100", "210", "N/A"));
  EXPECT_EQ(keyLine(t), "<Esc> ESCAPE  <F1> VIEW SUBCATEGORY BY MONTH");

  // An expense category: budget minus actual.
  TestMachine m;
  prepare(m);
  m.f(1).down().enter();
  m.run("budview");
  EXPECT_EQ(m.text(5, 3, 21), " Category: Housing   ");
  // For housing the sign turns round: 300 - 350 is -50.
  EXPECT_EQ(m.text(8, 4, 74), tableRow("January ", "300", "100", "350", "100", "-50", "117"));
  EXPECT_EQ(m.text(9, 4, 74), tableRow("February ", "0", "0", "0", "0", "0", "0"));
}

TEST_F(ViewByMonth, EscFromCategoryByMonthBringsTheNetIncomeTableBack) {
  t.f(1).enter().type("z").esc();
  run();
  EXPECT_EQ(t.text(5, 3, 13), " Net Income  ");
  EXPECT_EQ(t.attr(5, 14), kAlert);
  // The category heading was highlighted up to column 20, so a normal column 15 shows that the
  // longer one was cleared.
  EXPECT_EQ(t.attr(5, 15), kNormal);
  EXPECT_EQ(t.text(8, 4, 74), tableRow("January ", "750", "115", "910", "100", "160", "121"));
  EXPECT_EQ(keyLine(t), "<Esc> MENU  <F1> VIEW CATEGORY BY MONTH");
  // The difference is budget minus actual again for the next category.
  TestMachine m;
  prepare(m);
  // Income is viewed first because its difference is worked out the other way round. If that
  // carried over to housing, the figure would be 50 and not -50.
  m.f(1).enter().esc().f(1).down().enter();
  m.run("budview");
  EXPECT_EQ(m.text(8, 60, 9), "      -50");
}

TEST_F(ViewByMonth, SubcategoryByMonth) {
  t.f(1).enter().f(1).down();
  run();
  EXPECT_EQ(t.text(6, 16, 22), topBorder(20));
  EXPECT_EQ(t.text(8, 16, 22), "│" + padded("Sub 1.2", 20) + "│");
  // The list has ten subcategories in rows 7 to 16, so its lower border is four rows higher than
  // in the category list.
  EXPECT_EQ(t.text(17, 16, 22), bottomBorder(20));
  EXPECT_EQ(t.attr(8, 17), kAlert);
  EXPECT_EQ(keyLine(t), "<Esc> ESCAPE  <↑ ↓> SELECT SUBCATEGORY  <Enter> ENTER SUBCATEGORY");

  // Esc in the list: category by month as it was.
  TestMachine l;
  prepare(l);
  l.f(1).enter().f(1).down().esc();
  l.run("budview");
  EXPECT_EQ(l.text(8, 4, 74), tableRow("January ", "1050", "100", "1260", "100", "210", "120"));
  // Row 10 is March, and offset 12 of a table row is screen column 16. These 22 columns are the
  // ones the list covered, so they must hold table text again.
  EXPECT_EQ(l.text(10, 16, 22), tableRow("March ", "0", "0", "0", "0", "0", "0").substr(12, 22));
  EXPECT_EQ(keyLine(l), "<Esc> ESCAPE  <F1> VIEW SUBCATEGORY BY MONTH");

  TestMachine m;
  prepare(m);
  m.f(1).enter().f(1).down().enter().type("x");  // only Esc leaves
  m.run("budview");
  EXPECT_EQ(m.text(5, 3, 18), " Category: Income ");
  EXPECT_EQ(m.text(5, 56, 23), "  Subcategory: Sub 1.2 ");
  EXPECT_EQ(m.attr(5, 56), kNormal);
  EXPECT_EQ(m.attr(5, 57), kAlert);
  // Just the second income subcategory counts now, 50 against 60. The difference is still actual
  // minus budget, as for the whole category.
  EXPECT_EQ(m.text(8, 4, 74), tableRow("January ", "50", "100", "60", "100", "10", "120"));
  EXPECT_EQ(m.text(21, 4, 74), totalRow("Total", "50", "100", "60", "100", "10", "N/A"));
  EXPECT_EQ(keyLine(m), "<Esc> ESCAPE");

  // Esc: category by month again, all subcategories.
  TestMachine e;
  prepare(e);
  // Esc from the subcategory table goes straight to the category table and does not stop at the
  // list.
  e.f(1).enter().f(1).down().enter().esc();
  e.run("budview");
  EXPECT_EQ(e.text(5, 3, 18), " Category: Income ");
  EXPECT_EQ(e.text(5, 60, 19), " All Subcategories ");
  EXPECT_EQ(e.text(8, 4, 74), tableRow("January ", "1050", "100", "1260", "100", "210", "120"));
  EXPECT_EQ(keyLine(e), "<Esc> ESCAPE  <F1> VIEW SUBCATEGORY BY MONTH");
}

}  // namespace
