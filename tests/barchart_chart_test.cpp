// Bar charts: the dialogue, the category chart and the subcategory chart,
// keys in and the chart's cells out.
#include <gtest/gtest.h>

#include "tests/reports_test_data.h"

namespace {

using namespace reports_test;
using testing_support::Outcome;
using testing_support::TestMachine;

// Columns C + 2 to C + 63 of a bar row: label, share and the empty scale.
std::string barRow(const std::string& label, const std::string& share) {
  // The row is 62 cells wide. Its first 35 characters are plain ASCII, so cutting it to 32 bytes,
  // as the tests do, cannot split one of the line characters that follow.
  return padded(label, 20) + "  " + right(share, 8) + "%" + blanks(4) + "▐" + blanks(12) + "│" +
         blanks(12) + "▌";
}
// Has the same widths as a bar row, 20 + 2 + 10 + 3 and then the scale, so the edges of the scale
// line up.
const std::string kRule = std::string(20, '-') + "  " + std::string(10, '-') + "   ▐" +
                          blanks(12) + "│" + blanks(12) + "▌";
std::string scale(const std::string& half, const std::string& top) {
  // 27 characters, the width of the scale with both its edges: zero at the left, half the top
  // value in the middle and the top value at the right.
  return "0%" + right(half, 12) + "%" + right(top, 11) + "%";
}
// The run of bar cells from column `from`, and whether only those are set.
int barLength(const TestMachine& t, int row, int from) {
  // Both the full block and the medium shade count as bar, which lets the same check serve colour
  // and monochrome screens.
  int n = 0;
  while (from + n <= 80 && (t.ch(row, from + n) == 0xDB || t.ch(row, from + n) == 0xB1)) ++n;
  return n;
}

class BarChart : public ::testing::Test {
 protected:
  BarChart() { prepare(t); }
  // Static, so that a test can bring further machines to the same starting state as the fixture's
  // own.
  static void prepare(TestMachine& m) {
    titledData(m);
    m.state.lastMenu = 3;
    m.state.lastItem = 1;
  }
  // The category chart of January's budget amounts.
  static void januaryBudget(TestMachine& m) { m.enter().enter().type("b"); }
  Outcome run() { return t.run("barchart"); }
  TestMachine t;
};

TEST_F(BarChart, AllZeroChart) {
  januaryBudget(t);
  EXPECT_EQ(run().kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(4, 2, 66), topBorder(64));
  EXPECT_EQ(t.text(5, 2, 66), "│ Budget Amounts" + blanks(40) + " January │");
  EXPECT_EQ(t.attr(5, 3), kAlert);
  EXPECT_EQ(t.attr(5, 66), kAlert);
  // With nothing to show the scale still runs to 4, which avoids a division by a top value of
  // zero.
  EXPECT_EQ(t.text(6, 4, 62), "      Category        Percentage   " + scale("2", "4"));
  EXPECT_EQ(t.text(7, 4, 62), kRule);
  // Equal shares, here zeros, stay in the order of the categories.
  for (int i = 1; i <= 13; ++i) {
    EXPECT_EQ(t.text(7 + i, 4, 62), barRow(kCategoryTitles[i], "0")) << "bar " << i;
    EXPECT_EQ(barLength(t, 7 + i, 40), 0);
  }
  EXPECT_EQ(t.text(21, 4, 62), kRule);
  EXPECT_EQ(t.text(22, 4, 62), blanks(35) + scale("2", "4"));
  EXPECT_EQ(t.text(23, 2, 66), bottomBorder(64));
  EXPECT_EQ(t.text(22, 2, 1), "│");
  EXPECT_EQ(promptLine(t), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(keyLine(t), "<Esc> ESCAPE  <F1> VIEW CATEGORY");
}

TEST_F(BarChart, SharesScaleAndBarsOfTheChosenMonths) {
  // The arguments are category, month, subcategory, budget and actual amount. Housing gets 200 in
  // February and 100 in March, in two subcategories, and the chart adds them up.
  setAmounts(t, 2, 2, 1, 200, 0);  // housing 300 over January to March
  setAmounts(t, 2, 3, 5, 100, 0);
  setAmounts(t, 3, 1, 1, 100, 7);  // food 100
  setAmounts(t, 3, 4, 1, 500, 0);  // April is outside the range
  setAmounts(t, 1, 1, 1, 9000, 0);  // income is not charted
  // The range starts at January; two steps down choose March as its end. A capital B answers like
  // a small one.
  t.enter().down(2).enter().type("B");
  run();
  EXPECT_EQ(t.text(5, 3, 64), " Budget Amounts" + blanks(26) + " January Through March ");
  // Housing has 300 of 400, or 75 percent. The top of the scale is the largest share taken up to a
  // multiple of 4, here 76, and the middle is half of that.
  EXPECT_EQ(t.text(6, 4, 62), "      Category        Percentage   " + scale("38", "76"));
  EXPECT_EQ(t.text(8, 4, 32), barRow("Housing", "75").substr(0, 32));
  EXPECT_EQ(t.text(9, 4, 32), barRow("Food", "25").substr(0, 32));
  EXPECT_EQ(t.text(10, 4, 62), barRow("Transport", "0"));
  // A full bar has 25 cells and fractions are dropped: 75 / 76 * 25 is 24.7 and gives 24, 25 / 76
  // * 25 is 8.2 and gives 8.
  EXPECT_EQ(barLength(t, 8, 40), 24);
  EXPECT_EQ(barLength(t, 9, 40), 8);
  EXPECT_EQ(t.ch(8, 39), 0xDE);
  // The 24 cells fill columns 40 to 63, which leaves the last one before the right edge blank.
  EXPECT_EQ(t.ch(8, 64), ' ');
  EXPECT_EQ(t.ch(9, 52), 0xB3);  // the scale's middle line beyond the bar
  EXPECT_EQ(t.ch(8, 65), 0xDD);
  // Colours by position: green, then cyan, on the normal background.
  EXPECT_EQ(t.attr(8, 40), 0x02);
  EXPECT_EQ(t.attr(9, 40), 0x03);
  EXPECT_EQ(t.attr(8, 64), kNormal);
  EXPECT_EQ(t.attr(8, 4), kNormal);
  EXPECT_EQ(t.text(22, 4, 62), blanks(35) + scale("38", "76"));
}

TEST_F(BarChart, ActualAmountsAndAskingAgainOnOtherKeys) {
  setAmounts(t, 4, 1, 1, 0, 40);
  // The x is no answer, so the question stays and the run ends there waiting for a key.
  t.enter().enter().type("x");
  run();
  EXPECT_EQ(promptLine(t), "DO YOU WANT TO VIEW BUDGET OR ACTUAL DATA?(B/A)");
  EXPECT_EQ(keyLine(t), "<Esc> ESCAPE");

  TestMachine m;
  prepare(m);
  setAmounts(m, 4, 1, 1, 0, 40);
  // The x is passed over and the a after it still counts. With a single actual amount, Transport
  // has the whole 100 percent and a full bar.
  m.enter().enter().type("xa");
  m.run("barchart");
  EXPECT_EQ(m.text(5, 3, 15), " Actual Amounts");
  EXPECT_EQ(m.text(8, 4, 32), barRow("Transport", "100").substr(0, 32));
  EXPECT_EQ(barLength(m, 8, 40), 25);
}

TEST_F(BarChart, SortingAndShares) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, float>> values;     // category, January budget
    std::vector<std::tuple<int, const char*, const char*, int>> bars;  // row, label, share, length
    const char* top;                               // MX
  };
  // The tops follow the multiple of 4: 12 stays 12, 50 becomes 52, 33 becomes 36. A negative
  // amount is set to 0 before the total is formed, so Food has 100 percent of 100. Three equal
  // amounts show 33 each, and the missing percent is not handed out.
  const std::vector<Case> cases = {
      {"shares of 12 fill the bar",
       {{2, 12}, {3, 12}, {4, 12}, {5, 12}, {6, 12}, {7, 12}, {8, 12}, {9, 12}, {10, 4}},
       {{8, "Housing", "12", 25}, {15, "Savings", "12", 25}, {16, "Insurance", "4", 8}},
       "12"},
      {"equal shares keep category order",
       {{2, 10}, {3, 10}, {4, 20}},
       {{8, "Transport", "50", 24}, {9, "Housing", "25", 12}, {10, "Food", "25", 12}},
       "52"},
      {"a negative value counts as 0",
       {{2, -50}, {3, 100}},
       {{8, "Food", "100", 25}, {9, "Housing", "0", 0}, {10, "Transport", "0", 0}},
       "100"},
      {"shares rounded separately",
       {{2, 1}, {3, 1}, {4, 1}},
       {{8, "Housing", "33", 22}, {10, "Transport", "33", 22}, {11, "Health", "0", 0}},
       "36"},
  };
  for (const Case& c : cases) {
    // Each case has a fresh machine, so amounts of one case cannot add to those of the next.
    TestMachine m;
    prepare(m);
    for (auto [category, value] : c.values) setAmounts(m, category, 1, 1, value, 0);
    januaryBudget(m);
    m.run("barchart");
    // Columns 54 to 65 hold the top value, which stands both above and below the bars.
    EXPECT_EQ(m.text(6, 54, 12), right(c.top, 11) + "%") << c.name;
    EXPECT_EQ(m.text(22, 54, 12), right(c.top, 11) + "%") << c.name;
    for (auto [row, label, share, length] : c.bars) {
      EXPECT_EQ(m.text(row, 4, 32), barRow(label, share).substr(0, 32)) << c.name << ", row " << row;
      EXPECT_EQ(barLength(m, row, 40), length) << c.name << ", row " << row;
    }
  }
}

TEST_F(BarChart, MonochromeBarsAlternateBlockAndShade) {
  t.state.noColorMonitor = 1;
  setAmounts(t, 2, 1, 1, 50, 0);
  setAmounts(t, 3, 1, 1, 30, 0);
  setAmounts(t, 4, 1, 1, 20, 0);
  januaryBudget(t);
  run();
  // All the bars have the same attribute here, so the change of character is what tells neighbours
  // apart.
  EXPECT_EQ(t.ch(8, 40), 0xB1);  // odd positions: the medium shade
  EXPECT_EQ(t.ch(9, 40), 0xDB);
  EXPECT_EQ(t.ch(10, 40), 0xB1);
  EXPECT_EQ(t.attr(8, 40), 0x0F);
  EXPECT_EQ(t.attr(9, 40), 0x0F);
  EXPECT_EQ(t.attr(5, 3), kReverse);
}

TEST_F(BarChart, SubcategoryChartOverTheCategoryChart) {
  // Ends at the open category list: 300 and 100 go to two subcategories of the first category in
  // January, and F1 is pressed on the finished chart.
  auto wages = [](TestMachine& m) {
    prepare(m);
    setAmounts(m, 1, 1, 2, 300, 0);
    setAmounts(m, 1, 1, 7, 100, 0);
    m.state.budget.title(1, 1) = "Wages   ";
    januaryBudget(m);
    m.f(1);
  };
  wages(t);
  run();
  EXPECT_EQ(keyLine(t), "<Esc> ESCAPE  <↑ ↓> SELECT CATEGORY  <Enter> ENTER CATEGORY");
  EXPECT_EQ(t.text(7, 16, 22), "│" + padded("Wages", 20) + "│");

  TestMachine m;
  wages(m);
  // The list opens on its first entry, so Enter alone takes the income category, which the
  // category chart leaves out.
  m.enter();  // the income category may be charted here
  m.run("barchart");
  // This chart stands ten columns further right than the category chart, so its bars are counted
  // from column 50 and not 40. Its first bar is on row 10.
  EXPECT_EQ(m.text(6, 12, 66), topBorder(64));
  EXPECT_EQ(m.text(7, 13, 64), " Wages (Budget)" + blanks(15) + blanks(25) + " January ");
  EXPECT_EQ(m.attr(7, 13), kAlert);
  EXPECT_EQ(m.text(8, 14, 62), "    Subcategory       Percentage   " + scale("38", "76"));
  EXPECT_EQ(m.text(10, 14, 32), barRow("Sub 1.2", "75").substr(0, 32));
  EXPECT_EQ(m.text(11, 14, 32), barRow("Sub 1.7", "25").substr(0, 32));
  // The shares are of the category's own total: 300 and 100 of 400. Subcategories without an
  // amount follow in their own order.
  EXPECT_EQ(m.text(12, 14, 32), barRow("Sub 1.1", "0").substr(0, 32));
  EXPECT_EQ(barLength(m, 10, 50), 24);
  EXPECT_EQ(m.text(21, 14, 62), blanks(35) + scale("38", "76"));
  EXPECT_EQ(m.text(22, 12, 66), bottomBorder(64));
  EXPECT_EQ(m.text(5, 2, 10), "│ Budget A");  // the category chart shows on the left
  EXPECT_EQ(keyLine(m), "<Esc> ESCAPE");

  // Any key puts the category chart back.
  TestMachine k;
  wages(k);
  // q has no meaning of its own here. The checks below look at both edges of the screen, since the
  // smaller chart covered most of the larger one.
  k.enter().type("q");
  k.run("barchart");
  EXPECT_EQ(k.text(6, 4, 62), "      Category        Percentage   " + scale("2", "4"));
  EXPECT_EQ(k.text(22, 2, 66), "│ " + blanks(35) + scale("2", "4") + " │");
  EXPECT_EQ(k.text(8, 4, 62), barRow("Housing", "0"));
  EXPECT_EQ(keyLine(k), "<Esc> ESCAPE  <F1> VIEW CATEGORY");
}

TEST_F(BarChart, EscapesLeadBackToTheMonthRangeAndTheBudgetMenu) {
  // Esc at the question and Esc at the chart both bring the box back.
  januaryBudget(t);
  // Esc at the chart goes back one step, to the choice of months, and does not leave the module.
  t.esc();
  run();
  EXPECT_EQ(t.text(7, 16, 13), "│ January   │");
  EXPECT_EQ(t.text(6, 2, 14), "│       Catego");  // the chart stays around the box

  TestMachine m;
  prepare(m);
  // The first Esc leaves the question for the month range, the second leaves the range for the
  // budget menu.
  m.enter().enter().esc().esc();
  Outcome out = m.run("barchart");
  EXPECT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "budmenu");

  // Esc in the category list: the chart whole again, waiting for its keys.
  TestMachine l;
  prepare(l);
  januaryBudget(l);
  // Moving down first shows that a selection left with Esc has no effect. The rows checked below
  // must have been drawn again where the list lay over them.
  l.f(1).down(3).esc();
  l.run("barchart");
  EXPECT_EQ(l.text(8, 4, 62), barRow("Housing", "0"));
  EXPECT_EQ(l.text(12, 4, 62), barRow("Clothing", "0"));
  EXPECT_EQ(promptLine(l), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(keyLine(l), "<Esc> ESCAPE  <F1> VIEW CATEGORY");
}

TEST_F(BarChart, PrintScreenPrintsBarsAsRunsOfStars) {
  setAmounts(t, 2, 1, 1, 300, 0);
  setAmounts(t, 3, 1, 1, 100, 0);
  januaryBudget(t);
  // F9 asks before it prints, and y confirms.
  t.f(9).type("y");
  run();
  const std::string printed = t.printed(1);
  // 23 lines of 80 characters, each with its two-character line end. The first is screen row 3,
  // which is why the helper below takes 3 from the row.
  ASSERT_EQ(printed.size(), 23u * 82u);
  auto line = [&](int row) { return printed.substr(std::size_t(row - 3) * 82, 80); };
  EXPECT_EQ(line(8).substr(0, 34), " * Housing                     75%");
  EXPECT_EQ(line(8).substr(38, 27), "*" + std::string(24, '*') + " *");
  // Offset 38 is column 39, the left edge. Eight stars of bar are followed by four blanks up to
  // the scale's middle line at column 52, then twelve blanks and the right edge; edges and lines
  // print as stars as well.
  EXPECT_EQ(line(9).substr(38, 27), "*" + std::string(8, '*') + blanks(4) + "*" + blanks(12) + "*");
  EXPECT_EQ(line(4), " *" + std::string(64, '*') + "*" + blanks(13));
  EXPECT_EQ(printed.substr(22 * 82), std::string(80, '*') + "\r\n");
  // The chart waits for its keys again, as it was.
  EXPECT_EQ(keyLine(t), "<Esc> ESCAPE  <F1> VIEW CATEGORY");
  // The bar is still green: printing must not leave its stars or other colours on the screen.
  EXPECT_EQ(t.attr(8, 40), 0x02);
}

}  // namespace
