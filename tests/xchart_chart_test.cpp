// X-charts: the scale, the columns of the twelve months, the legend and the
// dialogue, keys in and the chart's cells out.
#include <gtest/gtest.h>

#include "tests/reports_test_data.h"

namespace {

using namespace reports_test;
using testing_support::Outcome;
using testing_support::TestMachine;

std::string level(const std::string& value) { return right(value, 7) + " " + std::string(25, '_'); }

// The rows that column i (1 to 24) of a chart at `left` fills, as the
// first and last row holding its block or shade; 0, 0 when it has none.
std::pair<int, int> columnSpan(const TestMachine& t, int left, int i) {
  const std::uint8_t cell = i % 2 == 1 ? 0xDB : 0xB2;
  int first = 0, last = 0;
  for (int row = 1; row <= 25; ++row)
    if (t.ch(row, left + 9 + i) == cell) {
      if (first == 0) first = row;
      last = row;
    }
  return {first, last};
}

class XChart : public ::testing::Test {
 protected:
  XChart() { prepare(t); }
  static void prepare(TestMachine& m) {
    titledData(m);
    m.state.lastMenu = 3;
    m.state.lastItem = 2;
  }
  // The chart of category 2 (Housing).
  static void housingChart(TestMachine& m) { m.down().enter(); }
  Outcome run() { return t.run("xchart"); }
  TestMachine t;
};

TEST_F(XChart, ChartFrameLegendAndTitle) {
  for (int m = 1; m <= 12; ++m) setAmounts(t, 2, m, 1, 100, 0);
  housingChart(t);
  EXPECT_EQ(run().kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(4, 3, 42), topBorder(40));
  EXPECT_EQ(t.text(24, 3, 42), bottomBorder(40));
  EXPECT_EQ(t.text(23, 3, 42), "│" + blanks(9) + "J F M A M J J A S O N D" + blanks(8) + "│");
  EXPECT_EQ(t.text(5, 4, 40), " Category: " + padded("Housing", 29));
  EXPECT_EQ(t.attr(5, 4), kAlert);
  EXPECT_EQ(t.attr(5, 43), kAlert);
  EXPECT_EQ(t.text(5, 50, 12), topBorder(10));
  EXPECT_EQ(t.text(6, 50, 12), "│ █ Budget │");
  EXPECT_EQ(t.text(7, 50, 12), "│" + blanks(10) + "│");
  EXPECT_EQ(t.text(8, 50, 12), "│ ▒ Actual │");
  EXPECT_EQ(t.text(9, 50, 12), bottomBorder(10));
  EXPECT_EQ(keyLine(t), "<Esc> ESCAPE  <F1> VIEW SUBCATEGORY");
  EXPECT_EQ(promptLine(t), "USE THE COMMAND KEYS SHOWN BELOW");
  // Month colours on the normal background: January green, February cyan,
  // May blue, June green again.
  EXPECT_EQ(t.attr(22, 13), 0x02);
  EXPECT_EQ(t.attr(22, 15), 0x03);
  EXPECT_EQ(t.attr(22, 21), 0x01);
  EXPECT_EQ(t.attr(22, 23), 0x02);
  EXPECT_EQ(t.attr(22, 14), kNormal);
}

TEST_F(XChart, ScaleAndColumns) {
  struct Column {
    int i;  // 1 to 24
    int first, last;
  };
  struct Case {
    const char* name;
    std::vector<std::tuple<int, float, float>> months;  // month, budget, actual
    std::vector<const char*> levels;                    // rows 6, 10, 14, 18, 22
    std::vector<Column> columns;
  };
  const std::vector<Case> cases = {
      {"budget 100, actual 0",
       {{1, 100, 0}, {2, 100, 0}, {12, 100, 0}},
       {"100", "75", "50", "25", "0"},
       {{1, 7, 22}, {2, 0, 0}, {3, 7, 22}, {23, 7, 22}, {24, 0, 0}, {5, 0, 0}}},
      {"50 and -30",
       {{1, 50, -30}},
       {"52", "26", "0", "-26", "-52"},
       {{1, 7, 14}, {2, 15, 19}}},
      {"all negative",
       {{1, -100, 0}, {2, 0, -40}},
       {"0", "-25", "-50", "-75", "-100"},
       {{1, 7, 22}, {4, 7, 12}, {3, 0, 0}}},
      {"all zero", {}, {"4", "3", "2", "1", "0"}, {{1, 0, 0}, {2, 0, 0}}},
      {"whole value lifted to a multiple of 4",
       {{3, 13, 4}},
       {"16", "12", "8", "4", "0"},
       {{5, 10, 22}, {6, 19, 22}}},
      // With cents the top level can lie under the largest value: the
      // column stops at the top level row inside the box.
      {"cents above the top level", {{1, 4.9f, 0}}, {"4", "3", "2", "1", "0"}, {{1, 6, 22}}},
      // Largest value under 0.25: the scale of an all-zero chart.
      {"largest value under 0.25", {{1, 0.2f, 0.1f}}, {"4", "3", "2", "1", "0"}, {{1, 22, 22}, {2, 0, 0}}},
      // Any largest value under 1 lifts to 0 as well.
      {"largest value under 1", {{1, 0.9f, 0}}, {"4", "3", "2", "1", "0"}, {{1, 19, 22}}},
  };
  for (const Case& c : cases) {
    TestMachine m;
    prepare(m);
    for (auto [month, budget, actual] : c.months) setAmounts(m, 2, month, 4, budget, actual);
    housingChart(m);
    m.run("xchart");
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(m.text(4 * k + 2, 4, 8), right(c.levels[std::size_t(k - 1)], 7) + " ")
          << c.name << ", level " << k;
    for (const Column& col : c.columns)
      EXPECT_EQ(columnSpan(m, 3, col.i), std::make_pair(col.first, col.last))
          << c.name << ", column " << col.i;
    EXPECT_EQ(m.text(4, 3, 42), topBorder(40)) << c.name;
    EXPECT_EQ(m.text(5, 4, 11), " Category: ") << c.name;
  }
}

TEST_F(XChart, LevelLinesRunUnderTheColumns) {
  setAmounts(t, 2, 1, 1, 50, -30);
  housingChart(t);
  run();
  EXPECT_EQ(t.text(6, 4, 33), level("52"));
  EXPECT_EQ(t.text(14, 4, 33), level("0").substr(0, 9) + "█" + std::string(23, '_'));
  EXPECT_EQ(t.text(18, 4, 33), level("-26").substr(0, 10) + "▓" + std::string(22, '_'));
}

TEST_F(XChart, MonochromeMonthsAreBrightWhite) {
  t.state.noColorMonitor = 1;
  setAmounts(t, 2, 1, 1, 10, 10);
  setAmounts(t, 2, 2, 1, 10, 10);
  housingChart(t);
  run();
  EXPECT_EQ(t.attr(22, 13), 0x0F);
  EXPECT_EQ(t.attr(22, 16), 0x0F);
  EXPECT_EQ(t.attr(5, 4), kReverse);
}

TEST_F(XChart, SubcategoryChartOverTheRightOfTheCategoryChart) {
  auto subcategoryList = [](TestMachine& m) {
    prepare(m);
    setAmounts(m, 2, 1, 3, 100, 0);
    setAmounts(m, 2, 1, 4, 0, -50);
    housingChart(m);
    m.f(1);
  };
  subcategoryList(t);
  run();
  EXPECT_EQ(keyLine(t), "<Esc> ESCAPE  <↑ ↓> SELECT SUBCATEGORY  <Enter> ENTER SUBCATEGORY");
  EXPECT_EQ(t.text(7, 16, 22), "│" + padded("Sub 2.1", 20) + "│");

  TestMachine m;
  subcategoryList(m);
  m.down(2).enter();  // Sub 2.3: budget 100 in January
  m.run("xchart");
  EXPECT_EQ(m.text(4, 37, 42), topBorder(40));
  EXPECT_EQ(m.text(5, 38, 40), " Subcategory: " + padded("Sub 2.3", 26));
  EXPECT_EQ(m.attr(5, 38), kAlert);
  EXPECT_EQ(m.text(6, 38, 33), level("100"));
  EXPECT_EQ(columnSpan(m, 37, 1), std::make_pair(7, 22));
  EXPECT_EQ(m.text(23, 47, 23), "J F M A M J J A S O N D");
  // The legend at row 12, column 1, over the category chart's left edge.
  EXPECT_EQ(m.text(12, 1, 12), topBorder(10));
  EXPECT_EQ(m.text(13, 1, 12), "│ █ Budget │");
  EXPECT_EQ(m.text(15, 1, 12), "│ ▒ Actual │");
  EXPECT_EQ(m.text(16, 1, 12), bottomBorder(10));
  EXPECT_EQ(m.text(4, 3, 10), "┌─────────");  // the category chart on the left
  EXPECT_EQ(keyLine(m), "<Esc> ESCAPE");

  // Any key brings the category chart back whole.
  TestMachine k;
  subcategoryList(k);
  k.enter().type("q");
  k.run("xchart");
  EXPECT_EQ(k.text(4, 3, 42), topBorder(40));
  EXPECT_EQ(k.text(5, 50, 12), topBorder(10));
  EXPECT_EQ(k.text(13, 1, 12), "  │" + blanks(9));
  EXPECT_EQ(columnSpan(k, 3, 1), std::make_pair(7, 14));
  EXPECT_EQ(columnSpan(k, 3, 2), std::make_pair(15, 18));
  EXPECT_EQ(keyLine(k), "<Esc> ESCAPE  <F1> VIEW SUBCATEGORY");
}

TEST_F(XChart, CategoryListAndTheWayBackToTheBudgetMenu) {
  run();
  EXPECT_EQ(t.text(6, 16, 22), topBorder(20));
  EXPECT_EQ(t.attr(7, 17), kAlert);
  EXPECT_EQ(keyLine(t), "<Esc> MENU  <↑ ↓> SELECT CATEGORY  <Enter> ENTER CATEGORY");
  EXPECT_EQ(promptLine(t), "USE THE COMMAND KEYS SHOWN BELOW");

  // Esc at the chart draws the list over it; Esc in the list leaves.
  TestMachine m;
  prepare(m);
  housingChart(m);
  m.esc();
  m.run("xchart");
  EXPECT_EQ(m.text(8, 16, 22), "│" + padded("Housing", 20) + "│");
  EXPECT_EQ(m.text(4, 3, 10), "┌─────────");

  // Esc in the subcategory list: the category chart and its keys again.
  TestMachine l;
  prepare(l);
  setAmounts(l, 2, 1, 1, 100, 0);
  housingChart(l);
  l.f(1).down(2).esc();
  l.run("xchart");
  EXPECT_EQ(columnSpan(l, 3, 1), std::make_pair(7, 22));
  EXPECT_EQ(l.text(9, 16, 22), std::string(22, ' '));
  EXPECT_EQ(keyLine(l), "<Esc> ESCAPE  <F1> VIEW SUBCATEGORY");

  TestMachine e;
  prepare(e);
  housingChart(e);
  e.esc().esc();
  Outcome out = e.run("xchart");
  EXPECT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "budmenu");
}

TEST_F(XChart, PrintScreenKeepsLevelsAndLettersAndStarsTheColumns) {
  setAmounts(t, 2, 1, 1, 100, 0);
  housingChart(t);
  t.f(9).type("Y");
  run();
  const std::string printed = t.printed(1);
  ASSERT_EQ(printed.size(), 23u * 82u);
  auto line = [&](int row) { return printed.substr(std::size_t(row - 3) * 82, 80); };
  EXPECT_EQ(line(6).substr(2, 34), "*    100 " + std::string(25, '_'));
  EXPECT_EQ(line(10).substr(2, 34), "*     75 _*" + std::string(23, '_'));
  EXPECT_EQ(line(23).substr(2, 34), "*         J F M A M J J A S O N D ");
}

}  // namespace
