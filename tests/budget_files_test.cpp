// The four budget data files: item forms written, forms read, and damage.
#include "formats/budget_files.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include "tests/budmenu_fixture.h"

namespace {

using budmenu_testing::crlfLines;
using budmenu_testing::repeatedLine;
using core::BudgetData;
using formats::ItemStatus;
using Amounts = std::array<float, core::kAmounts>;

// Checks the conversions between budget data in memory and the text of its files, without any
// disk: amounts, titles and the year are encoded to lines, decoded from the forms that different
// writers leave, and refused when damaged. Decoders report a status and leave the caller's object
// as it was unless that is ItemStatus::Ok, so the damage tests preset it and look for the preset
// afterwards. The short amount text must still read back to the same float, which sameBits checks
// bit by bit, since == treats 0 and -0 as equal.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(BudgetFiles, AmountTextIsShortPlainDecimal) {
  struct Case {
    float value;
    const char* text;
  };
  // In these cases plain digits run up to 100000000 and down to 0.0001, while 1E+09 and -2.5E-05
  // take an exponent of two digits. 123456789.0f is stored as 123456792, and 12345679 with a zero
  // added is enough to name it. Minus zero loses its sign.
  const Case cases[] = {
      {0.0f, "0"},          {-0.0f, "0"},           {7.0f, "7"},
      {-500.0f, "-500"},    {500000.0f, "500000"},  {1234.5f, "1234.5"},
      {0.01f, "0.01"},      {-0.5f, "-0.5"},        {123456.78f, "123456.78"},
      {99.99f, "99.99"},    {1e8f, "100000000"},    {123456789.0f, "123456790"},
      {1e9f, "1E+09"},      {1e20f, "1E+20"},       {-2.5e-5f, "-2.5E-05"},
      {0.0001f, "0.0001"},  {FLT_MAX, "3.4028235E+38"},
  };
  for (const Case& c : cases) EXPECT_EQ(formats::budgetAmountText(c.value), c.text) << c.value;
}

TEST(BudgetFiles, EveryAmountReadsBackToTheSameFloat) {
  // Cents that seven digits cannot hold, negatives, the limit, the extremes,
  // and a value that a detour through double would round to its neighbour.
  const float values[] = {123456.78f, -123456.78f, 499999.99f, 500000.0f, -500000.0f,
                          0.01f,      1234567.0f,  0.1f,       1.0f / 3,  FLT_MAX,
                          -FLT_MAX,   FLT_MIN,     1e-45f,     7.038531e-26f};
  Amounts amounts{};
  for (std::size_t i = 0; i < amounts.size(); ++i)
    amounts[i] = values[i % std::size(values)] * (i % 2 ? 1.0f : -1.0f);
  Amounts back{};
  ASSERT_EQ(formats::decodeAmounts(formats::encodeAmounts(amounts), back), ItemStatus::Ok);
  for (std::size_t i = 0; i < amounts.size(); ++i)
    ASSERT_TRUE(sameBits(amounts[i], back[i])) << i << ": " << formats::budgetAmountText(amounts[i]);
}

TEST(BudgetFiles, LineNumberMapsToCategoryMonthSubcategory) {
  BudgetData d;
  // The line index is (category - 1) x 120 + (month - 1) x 10 + subcategory - 1, so category 2
  // starts at 120 and the last item is 1560 + 110 + 9 = 1679.
  d.budget(1, 1, 1) = 1;
  d.budget(1, 2, 1) = 2;
  d.budget(2, 1, 1) = 3;
  d.budget(1, 1, 10) = 4;
  d.budget(14, 12, 10) = 5;
  std::vector<std::string> l = crlfLines(formats::encodeAmounts(d.budgetAmounts));
  ASSERT_EQ(l.size(), 1680u);
  EXPECT_EQ(l[0], "1");
  EXPECT_EQ(l[10], "2");
  EXPECT_EQ(l[120], "3");
  EXPECT_EQ(l[9], "4");
  EXPECT_EQ(l[1679], "5");
  EXPECT_EQ(l[1], "0");
}

TEST(BudgetFiles, TitlesAreQuotedAndReadBackWhole) {
  BudgetData d;
  d.title(1, 1) = "Income";
  d.title(1, 2) = "Salary, after taxes";
  // The quotes keep these outer blanks; an unquoted title would lose them.
  d.title(3, 4) = "  Rent   ";
  d.title(14, 11) = "Last";
  std::string bytes = formats::encodeTitles(d);
  std::vector<std::string> l = crlfLines(bytes);
  ASSERT_EQ(l.size(), 154u);
  EXPECT_EQ(l[0], "\"Income\"");
  EXPECT_EQ(l[1], "\"Salary, after taxes\"");
  // An empty title still takes a line, or the titles after it would move up a slot.
  EXPECT_EQ(l[2], "\"\"");
  EXPECT_EQ(l[153], "\"Last\"");

  BudgetData back;
  ASSERT_EQ(formats::decodeTitles(bytes, back), ItemStatus::Ok);
  EXPECT_EQ(back.titleSlots, d.titleSlots);
  EXPECT_EQ(formats::encodeYear("2026"), "\"2026\"\r\n");
}

TEST(BudgetFiles, ReaderTakesTheFormsOfEveryWriter) {
  // diskinit writes " 0 " lines; hand-made files have blanks and exponents.
  Amounts amounts{};
  amounts.fill(9);
  ASSERT_EQ(formats::decodeAmounts(repeatedLine(" 0 ", 1680), amounts), ItemStatus::Ok);
  for (float a : amounts) ASSERT_EQ(a, 0.0f);

  // A number too small for single precision is zero, not damage.
  std::string mixed = "  12.5  \r\n-3\r\n1.5E+03\r\n2D2\r\n+7\r\n.25\r\n1E-50\r\n-4.2D-99\r\n" +
                      repeatedLine("0", 1672);
  // Eight special lines and 1672 zeros make the full 1680. D marks an exponent as E does, so 2D2
  // is 2 x 100 = 200.
  ASSERT_EQ(formats::decodeAmounts(mixed, amounts), ItemStatus::Ok);
  EXPECT_EQ(amounts[0], 12.5f);
  EXPECT_EQ(amounts[1], -3.0f);
  EXPECT_EQ(amounts[2], 1500.0f);
  EXPECT_EQ(amounts[3], 200.0f);
  EXPECT_EQ(amounts[4], 7.0f);
  EXPECT_EQ(amounts[5], 0.25f);
  EXPECT_EQ(amounts[6], 0.0f);
  EXPECT_EQ(amounts[7], 0.0f);
  // A tiny negative may end as -0, which passes the comparison above; the text must be a bare 0
  // either way.
  EXPECT_EQ(formats::budgetAmountText(amounts[7]), "0");

  // A longer file: what follows the last item is ignored.
  ASSERT_EQ(formats::decodeAmounts(repeatedLine("1", 1680) + repeatedLine("2", 40), amounts),
            ItemStatus::Ok);
  EXPECT_EQ(amounts[1679], 1.0f);

  // Unquoted titles run to a comma or the line end, trailing blanks removed.
  BudgetData d;
  std::string titles = "  Income   \r\n\"Pay, net\"\r\n" + repeatedLine("\"x\"", 152);
  ASSERT_EQ(formats::decodeTitles(titles, d), ItemStatus::Ok);
  EXPECT_EQ(d.title(1, 1), "Income");
  EXPECT_EQ(d.title(1, 2), "Pay, net");

  std::string year;
  ASSERT_EQ(formats::decodeYear("\"2026\"\r\nmore\r\n", year), ItemStatus::Ok);
  EXPECT_EQ(year, "2026");
  ASSERT_EQ(formats::decodeYear("1999\r\n", year), ItemStatus::Ok);
  EXPECT_EQ(year, "1999");
}

TEST(BudgetFiles, DamagedFilesLeaveTheMemberUnchanged) {
  struct Case {
    const char* what;
    std::string bytes;
    ItemStatus status;
  };
  // Where a bad line is put in, the count still comes to 1680 (500 + 1 + 1179, 100 + 1 + 1579), so
  // the line itself is at fault and not the length of the file. 1E+39 is above FLT_MAX, about
  // 3.4E+38: too large is damage, although too small is zero.
  const Case amountCases[] = {
      {"cut short", repeatedLine("1", 1679), ItemStatus::PastEnd},
      {"empty", "", ItemStatus::PastEnd},
      {"a word for an amount", repeatedLine("1", 500) + "ten\r\n" + repeatedLine("1", 1179),
       ItemStatus::NotANumber},
      {"binary bytes", std::string("\x01\xff\x00\x80", 4) + "\r\n" + repeatedLine("1", 1679),
       ItemStatus::NotANumber},
      {"too large for a float", "1E+39\r\n" + repeatedLine("1", 1679), ItemStatus::NotANumber},
      {"a very long line", std::string(100000, '9') + "\r\n" + repeatedLine("1", 1679),
       ItemStatus::NotANumber},
      {"an empty line", repeatedLine("1", 100) + "\r\n" + repeatedLine("1", 1579),
       ItemStatus::NotANumber},
  };
  for (const Case& c : amountCases) {
    Amounts amounts{};
    // In the case cut short, 1679 good items come before the failure, so amounts stored as they
    // are read would overwrite the 42s.
    amounts.fill(42);
    EXPECT_EQ(formats::decodeAmounts(c.bytes, amounts), c.status) << c.what;
    for (float a : amounts) ASSERT_EQ(a, 42.0f) << c.what;
  }

  BudgetData d;
  d.title(2, 3) = "kept";
  EXPECT_EQ(formats::decodeTitles(repeatedLine("\"a\"", 153), d), ItemStatus::PastEnd);
  EXPECT_EQ(d.title(2, 3), "kept");
  // A missing closing quote or a very long line is still one title.
  std::string odd = "\"Open\r\n" + std::string(5000, 'x') + "\r\n" + repeatedLine("\"a\"", 152);
  ASSERT_EQ(formats::decodeTitles(odd, d), ItemStatus::Ok);
  EXPECT_EQ(d.title(1, 1), "Open");
  // A title that is too long is cut to the limit, whereas the overlong amount above is refused.
  EXPECT_EQ(d.title(1, 2).size(), formats::kLongestItem);

  std::string year = "1999";
  EXPECT_EQ(formats::decodeYear("", year), ItemStatus::PastEnd);
  EXPECT_EQ(year, "1999");
}

}  // namespace
