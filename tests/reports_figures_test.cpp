// The number forms shared by the tables and charts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/reports/figures.h"

namespace {

using reports::formatAmount;

TEST(ReportFigures, FormatAmount) {
  struct Case {
    double value;
    int width;
    const char* text;
  };
  // The value is rounded by adding 0.5 and taking the floor, then right-aligned. A positive number
  // must leave one blank in front, so width 8 holds seven digits; a minus sign may take that
  // place. What does not fit, and infinity or NaN, becomes stars.
  const Case cases[] = {
      {1234.5, 8, "    1235"},
      {0, 8, "       0"},
      {-12, 8, "     -12"},
      {2.5, 8, "       3"},
      {0.49, 8, "       0"},
      {-0.5, 8, "       0"},   // -0.5 + 0.5 is 0
      {-2.5, 8, "      -2"},   // negative halves round towards minus infinity after + 0.5
      {-2.6, 8, "      -3"},
      {-0.51, 8, "      -1"},
      {9999999, 8, " 9999999"},
      {10000000, 8, "********"},  // no room for the leading blank
      {-9999999, 8, "-9999999"},
      {-10000000, 8, "********"},
      {10000000, 9, " 10000000"},
      {std::numeric_limits<double>::infinity(), 8, "********"},
      {std::nan(""), 9, "*********"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatAmount(c.value, c.width), c.text) << c.value;
}

TEST(ReportFigures, WholeDollarsReadsAsTheShownNumber) {
  EXPECT_EQ(reports::wholeDollars(0.5), 1);
  // -2.5 + 0.5 is -2, the same rounding as formatAmount, so sums of whole dollars agree with the
  // figures shown.
  EXPECT_EQ(reports::wholeDollars(-2.5), -2);
  EXPECT_EQ(reports::wholeDollars(41.49), 41);
}

TEST(ReportFigures, RangeTextAndPadding) {
  EXPECT_EQ(reports::rangeText(3, 3), " March ");
  EXPECT_EQ(reports::rangeText(1, 3), " January Through March ");
  EXPECT_EQ(reports::rangeText(9, 12), " September Through December ");
  EXPECT_EQ(reports::padRight(" May ", 11), " May       ");
  // Cut after exactly 20 characters, which here keeps the blank after "than".
  EXPECT_EQ(reports::fitted("A title longer than twenty", 20), "A title longer than ");
  EXPECT_EQ(reports::fitted("Food", 6), "Food  ");
}

TEST(ReportFigures, FloorToIntStaysInRange) {
  // The floor goes down for negative values too, where a plain cast would give -4.
  EXPECT_EQ(reports::floorToInt(-4.115), -5);
  EXPECT_EQ(reports::floorToInt(8.19), 8);
  EXPECT_EQ(reports::floorToInt(std::nan("")), 0);
  // Converting a double outside the range of int is undefined in C++, so large values stop at one
  // thousand million either way and NaN becomes 0.
  EXPECT_EQ(reports::floorToInt(1e30), 1000000000);
  EXPECT_EQ(reports::floorToInt(-std::numeric_limits<double>::infinity()), -1000000000);
}

}  // namespace
