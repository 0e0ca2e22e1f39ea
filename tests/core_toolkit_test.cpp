// The toolkit below every layer: money forms, text helpers, the calendar,
// the outcome type and the DOS error table.
#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/expected.h"
#include "core/money.h"
#include "core/text.h"
#include "platform/dos_error.h"

namespace {

// One table drives all four money forms, so a row shows how they part ways for one amount. The
// record form is seven characters of bare cents with at least three digits: 5 gives four blanks
// and 005. It has no room for a sign or an eighth digit, so -123456 comes out as zero and
// 100000000 stops at 9999999. The screen form groups thousands, the plain form does not, and the
// journal form puts its dollar sign before the minus.
TEST(CoreMoney, EachFormOfTheSameCents) {
  struct Case {
    long cents;
    const char* record;
    const char* screen;
    const char* plain;
    const char* journal;
  };
  const Case cases[] = {
      {0, "    000", "0.00", "0.00", "$0.00"},
      {5, "    005", "0.05", "0.05", "$0.05"},
      {123456, " 123456", "1,234.56", "1234.56", "$1234.56"},
      {-123456, "    000", "-1,234.56", "-1234.56", "$-1234.56"},
      {100000000, "9999999", "1,000,000.00", "1000000.00", "$1000000.00"},
      {-99999, "    000", "-999.99", "-999.99", "$-999.99"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::recordAmount(c.cents), c.record) << c.cents;
    EXPECT_EQ(core::screenMoney(c.cents), c.screen) << c.cents;
    EXPECT_EQ(core::plainMoney(c.cents), c.plain) << c.cents;
    EXPECT_EQ(core::journalMoney(c.cents), c.journal) << c.cents;
  }
}

// The columns of the screens: right-aligned, and a column that would
// grow shows asterisks instead.
TEST(CoreMoney, InAWidthAndInAColumn) {
  EXPECT_EQ(core::screenMoney(123456, 10), "  1,234.56");
  EXPECT_EQ(core::screenMoney(123456, 0), "1,234.56");
  // The width is a minimum: this amount needs nine characters, so a width of 6 changes nothing and
  // no digit is lost.
  EXPECT_EQ(core::screenMoney(-123456, 6), "-1,234.56");
  EXPECT_EQ(core::screenMoneyColumn(-123456, 9), "-1,234.56");
  // One character short is enough to fill the column with asterisks: nine are needed here and
  // eight are there.
  EXPECT_EQ(core::screenMoneyColumn(-123456, 8), "********");
  EXPECT_EQ(core::screenMoneyColumn(5, 0), "");
  EXPECT_EQ(core::fieldMoney(0), "0.00");
  // The flag blanks an exact zero only; -5 cents below still prints with the flag set.
  EXPECT_EQ(core::fieldMoney(0, true), "");
  EXPECT_EQ(core::fieldMoney(-5, true), "-0.05");
}

// An empty field counts as zero, not as a failure. Blanks and commas are dropped wherever the
// cases put them, so " 7 . 0 5" is 705 cents, and a single decimal is tenths: "12.5" gives 1250.
// An empty optional marks a refusal: three decimals, a second point, a sign or point without
// digits, a minus that is not the single leading one, letters, and an amount that is too large.
TEST(CoreMoney, WhatAUserTypes) {
  struct Case {
    const char* text;
    std::optional<long> cents;
  };
  const Case cases[] = {
      {"", 0},          {"12", 1200},     {"12.5", 1250},     {"-0.75", -75}, {"1,234.56", 123456},
      {" 7 . 0 5", 705}, {"1.234", {}},   {"1.2.3", {}},      {"-", {}},      {".", {}},
      {"1-2", {}},      {"12a", {}},      {"--1", {}},        {"999999999999999", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(core::parseMoney(c.text), c.cents) << c.text;
}

TEST(CoreText, TrimCaseAndWidths) {
  EXPECT_EQ(core::trimmed("  a b  "), "a b");
  EXPECT_EQ(core::trimmed(" \t a\r\n", core::kWhiteSpace), "a");
  EXPECT_EQ(core::trimmed("\ta\t"), "\ta\t");  // the disks' fields pad with blanks only
  EXPECT_EQ(core::trimmed("    "), "");
  EXPECT_EQ(core::trimmedRight("  a  "), "  a");
  // The byte 8E lies outside ASCII and must pass through unchanged.
  EXPECT_EQ(core::lower("AbC\x8E"), "abc\x8E");
  EXPECT_EQ(core::upper("aBc"), "ABC");
  EXPECT_TRUE(core::equalIgnoringCase("BUCAT.dat", "bucat.DAT"));
  EXPECT_FALSE(core::equalIgnoringCase("bucat.dat", "bucat.da"));
  EXPECT_EQ(core::padded("abc", 5), "abc  ");
  using Lines = std::vector<std::string_view>;
  // A CR before the LF belongs to the line end and is dropped, while the empty line between two
  // LFs keeps its own entry.
  EXPECT_EQ(core::splitLines("a\r\nb\n\nc"), (Lines{"a", "b", "", "c"}));
  EXPECT_EQ(core::splitLines("a\n"), (Lines{"a"}));  // a final LF starts no line
  EXPECT_EQ(core::splitLines("a\r"), (Lines{"a"}));
  EXPECT_EQ(core::splitLines("\n\r\n"), (Lines{"", ""}));
  EXPECT_EQ(core::splitLines(""), Lines{});
  // Padding makes the length exact and cuts what is too long. The right alignment below only ever
  // adds blanks, so "123456" in a width of 3 comes back whole.
  EXPECT_EQ(core::padded("abcdef", 3), "abc");
  EXPECT_EQ(core::rightAligned("12", 5), "   12");
  EXPECT_EQ(core::rightAligned("123456", 3), "123456");
}

TEST(CoreCalendar, DaysOfTheGregorianCalendar) {
  EXPECT_TRUE(core::validDate(2024, 2, 29));
  EXPECT_FALSE(core::validDate(2025, 2, 29));
  // A century year is a leap year only when 400 divides it, which is why 1900 fails here and 2000
  // passes below.
  EXPECT_FALSE(core::validDate(1900, 2, 29));
  EXPECT_TRUE(core::validDate(2000, 2, 29));
  EXPECT_FALSE(core::validDate(2026, 4, 31));
  EXPECT_FALSE(core::validDate(2026, 13, 1));
  EXPECT_FALSE(core::validDate(2026, 0, 1));
  EXPECT_FALSE(core::validDate(0, 1, 1));
  EXPECT_EQ(core::daysInMonth(2024, 2), 29);
  EXPECT_EQ(core::daysInMonth(2026, 12), 31);
  // A month outside 1 to 12 has zero days, so no day in it can be valid.
  EXPECT_EQ(core::daysInMonth(2026, 13), 0);
  // A two-digit year goes to the century that brings it closest to the given year: 1999 is 27
  // years from 2026, 2099 would be 73.
  EXPECT_EQ(core::nearestYear(99, 2026), 1999);
  EXPECT_EQ(core::nearestYear(26, 2026), 2026);
  EXPECT_EQ(core::slashedDate("123126"), "12/31/26");
  EXPECT_EQ(core::slashedDate("12312"), "12312");  // a damaged record's date as it stands
}

TEST(CoreExpected, CarriesTheValueOrTheFailure) {
  core::Expected<int> good = 7;
  // The assertion stops the test before the value is read, since only a success holds one.
  ASSERT_TRUE(good);
  EXPECT_EQ(*good, 7);
  core::Expected<int> bad = core::fail("bucat.dat is damaged", 72);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.message(), "bucat.dat is damaged");
  EXPECT_EQ(bad.dosError(), 72);
  core::Status done;
  EXPECT_TRUE(done);
  // A failure can be made from a DOS error number alone; a default-made status, as above, is a
  // success.
  core::Status failed = core::failDos(61);
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.dosError(), 61);
}

TEST(DosErrors, OneTableWithNamesBoxesAndWords) {
  int previous = 0, boxes = 0;
  for (const platform::DosErrorEntry& e : platform::dosErrors()) {
    // Starting from 0, this demands positive numbers in strictly rising order, which also rules
    // out a number listed twice.
    EXPECT_GT(int(e.error), previous) << e.name;
    previous = e.error;
    if (e.boxText) ++boxes;
  }
  EXPECT_EQ(boxes, 17);  // the error table of the shared state
  EXPECT_STREQ(platform::dosErrorEntry(72)->boxText, "DISK MEDIA ERROR");
  EXPECT_STREQ(platform::dosErrorEntry(52)->name, "kBadFileNumber");
  // Error 53 is in the table but has no box text, whereas 99 below has no entry at all. Callers
  // have two different nulls to check.
  EXPECT_EQ(platform::dosErrorEntry(53)->boxText, nullptr);
  EXPECT_EQ(platform::dosErrorWords(61), "the disk is full");
  // The words are kept apart from the box text: 72 has a box text, yet its words fall back to the
  // bare number.
  EXPECT_EQ(platform::dosErrorWords(72), "error 72");
  EXPECT_EQ(platform::dosErrorEntry(99), nullptr);
}

}  // namespace
