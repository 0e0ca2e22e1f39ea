// Numbers in the print form of the era's BASIC, and VAL.
#include <gtest/gtest.h>

#include <limits>

#include "core/basic_number.h"

namespace {

// Checks three conversions against tables of input and expected output: single and double values
// to printed text, and text back to a number. Printed text starts with a space or a minus sign,
// drops the zero before the point, and switches to an E or D exponent once the plain form would
// need more than seven or sixteen digits.
TEST(BasicNumber, SinglePrecision) {
  // 1E-07 needs seven decimals and stays plain, while 1.5E-07 would need eight and takes the
  // exponent. Infinity prints as the largest finite single.
  const std::pair<float, const char*> cases[] = {
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {1.0f, " 1"},
      {-3.0f, "-3"},
      {12.5f, " 12.5"},
      {100.0f, " 100"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {0.1f, " .1"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {1234567.0f, " 1234567"},
      {9999999.0f, " 9999999"},
      {1234567.6f, " 1234568"},
      {1e7f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {-1e20f, "-1E+20"},
      {0.01f, " .01"},
      {1e-7f, " .0000001"},  // seven digits still fit the plain form
      {1e-8f, " 1E-08"},
      {1.5e-7f, " 1.5E-07"},
      {0.001234567f, " 1.234567E-03"},
      {1234568.5f, " 1234569"},  // a tie rounds up
      {12345.125f, " 12345.13"},
      {-0.0001220703125f, "-1.220703E-04"},  // 1.2207031|25: below half
      {999999.96875f, " 1000000"},  // the carry reaches a new digit
      {1234568.375f, " 1234568"},
      {std::numeric_limits<float>::max(), " 3.402823E+38"},
      {std::numeric_limits<float>::infinity(), " 3.402823E+38"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(core::basicNumber(value), text) << value;
}

TEST(BasicNumber, DoublePrecision) {
  // The same edge at sixteen digits: 1E-16 is still plain, 1D-17 is not.
  const std::pair<double, const char*> cases[] = {
      {0.0, " 0"},
      {-2.5, "-2.5"},
      {0.1, " .1"},
      {1.0 / 3.0, " .3333333333333333"},
      {1234567890123456.0, " 1234567890123456"},
      {1e16, " 1D+16"},
      {12345678901234567.0, " 1.234567890123457D+16"},
      {1234567890123456.5, " 1234567890123457"},  // a tie rounds up
      {std::numeric_limits<double>::denorm_min(), " 4.940656458412465D-324"},
      {1e-16, " .0000000000000001"},
      {1e-17, " 1D-17"},
      {1e300, " 1D+300"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(core::basicNumberDouble(value), text) << value;
}

TEST(BasicValue, ReadsAsVal) {
  // Spaces are skipped even inside a number, so "- 1 2.5 " reads as -12.5. Reading stops at the
  // first character that cannot belong, and text without digits gives 0.
  const std::pair<const char*, double> cases[] = {
      {"  12.5", 12.5},       {"-3", -3},          {"+4", 4},
      {" 1E+07", 1e7},        {"1.5D-3", 0.0015},  {"1e2", 100},
      {".5", 0.5},            {"12abc", 12},       {"1E", 1},
      {"            0", 0},   {"", 0},             {".", 0},
      {"-", 0},               {"abc", 0},          {"* E R R O R *", 0},
      {"        -42.5", -42.5},
      {"1 000", 1000},        {"- 1 2.5 ", -12.5}, {"1 E 3", 1000},
      {"\t\n7", 7},           {"1 2x3", 12},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(core::basicValue(text), value) << text;
}

}  // namespace
