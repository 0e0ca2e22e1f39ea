// The pieces the statement readers share, as tables: dates, amounts,
// descriptions in code page 437, rules, mappings and the CSV reader's
// separators and decimal marks.
#include <gtest/gtest.h>

#include "statements/readers.h"
#include "statements/rules.h"
#include "statements/text.h"

namespace {

using namespace statements;

TEST(StatementText, DatesInTheirThreeFormsAndNoOthers) {
  struct Case {
    const char* text;
    DateForm form;
    int y, m, d;  // 0: refused
  };
  const Case cases[] = {
      {"2026-03-09", DateForm::Any, 2026, 3, 9},      {"03/09/2026", DateForm::Any, 2026, 3, 9},
      {"09.03.2026", DateForm::Any, 2026, 3, 9},      {"3/9/26", DateForm::Any, 2026, 3, 9},
      {"2026-03-09 14:30:00", DateForm::Any, 2026, 3, 9}, {"2024-02-29", DateForm::Any, 2024, 2, 29},
      {"2025-02-29", DateForm::Any, 0, 0, 0},         {"2026-13-01", DateForm::Any, 0, 0, 0},
      {"31.04.2026", DateForm::Any, 0, 0, 0},         {"20260309", DateForm::Any, 0, 0, 0},
      {"03/09/2026", DateForm::Iso, 0, 0, 0},         {"09.03.2026", DateForm::MonthFirst, 0, 0, 0},
      {"2026-3-9", DateForm::Iso, 2026, 3, 9},        {"26-03-09", DateForm::Iso, 0, 0, 0},
      {"", DateForm::Any, 0, 0, 0},                   {"x/y/z", DateForm::Any, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto d = parseDate(c.text, c.form);
    if (c.y == 0) {
      EXPECT_FALSE(d) << c.text;
    } else {
      ASSERT_TRUE(d) << c.text;
      EXPECT_EQ(d->year * 10000 + d->month * 100 + d->day, c.y * 10000 + c.m * 100 + c.d) << c.text;
    }
  }
}

// Two-digit years follow the transfer's rule (the year nearest to today's),
// so "99" is 1999 here as it is in a record: it was 2099 once.
TEST(StatementText, TwoDigitYearsAreTheNearestAsTheTransferReadsThem) {
  struct Case {
    const char* text;
    int today, year;
  };
  const Case cases[] = {
      {"3/9/99", 2026, 1999}, {"9.3.99", 2026, 1999}, {"3/9/26", 2026, 2026}, {"3/9/76", 2026, 1976},
      {"3/9/75", 2026, 2075}, {"3/9/05", 2026, 2005}, {"3/9/99", 2060, 2099},
  };
  for (const Case& c : cases) {
    auto d = parseDate(c.text, DateForm::Any, c.today);
    ASSERT_TRUE(d) << c.text;
    EXPECT_EQ(d->year, c.year) << c.text << " in " << c.today;
  }
  EXPECT_EQ(parseDate("12/31/99")->year, 1999);  // the clock's year, this century
  // QIF: the apostrophe marks the 2000s, 70 to 99 without it the 1900s.
  Statement s;
  std::string error;
  ASSERT_TRUE(readQif("!Type:Bank\nD12/31'99\nT-10.00\nPNew\n^\nD3/9/05\nT-1.00\nPOld\n^\n", s, error))
      << error;
  ASSERT_EQ(s.transactions.size(), 2u);
  EXPECT_EQ(s.transactions[0].date.year, 2099);
  EXPECT_EQ(s.transactions[1].date.year, 2005);
}

TEST(StatementText, AmountsWithSignsGroupsAndEitherDecimalMark) {
  struct Case {
    const char* text;
    bool comma;
    long long cents;
    bool ok;
  };
  const Case cases[] = {
      {"12.34", false, 1234, true},      {"-12.34", false, -1234, true},   {"12.34-", false, -1234, true},
      {"(12.34)", false, -1234, true},   {"$1,234.50", false, 123450, true}, {"-$5", false, -500, true},
      {"+7.5", false, 750, true},        {".99", false, 99, true},          {"1.500", false, 150, true},
      {"1.234,56", true, 123456, true},  {"-2,5", true, -250, true},        {"1 234,56", true, 123456, true},
      {"12,34", false, 0, false},        {"1,23,456.00", false, 0, false},  {"12.345", false, 0, false},
      {"1.2.3", false, 0, false},        {"", false, 0, false},             {"abc", false, 0, false},
      {"--1", false, 0, false},          {"1.", false, 0, false},           {"99999999999999999", false, 0, false},
  };
  for (const Case& c : cases) {
    auto a = parseAmount(c.text, c.comma);
    EXPECT_EQ(bool(a), c.ok) << c.text;
    if (a && c.ok) {
      EXPECT_EQ(*a, c.cents) << c.text;
    }
  }
}

TEST(StatementText, DescriptionsBecomeThirtyCharactersOfCodePage437) {
  const std::pair<std::string, std::string> cases[] = {
      {"  Caf\xC3\xA9\t\tau  lait ", "Caf\x82 au lait"},                 // UTF-8, blanks made one
      {"Caf\xE9 M\xFCller \x80", "Caf\x82 M\x81ller EUR"},               // Windows-1252
      {"\xE2\x80\x9CQuoted\xE2\x80\x9D \xE2\x80\x94 \xC5\xA0koda", "\"Quoted\" - Skoda"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},                                // nothing near in the code page
      {"A very long description of a payee that goes on", "A very long description of a p"},
      {"Line\r\nbreak", "Line break"},
  };
  for (const auto& [in, want] : cases) {
    std::string padded = want;
    padded.resize(30, ' ');
    EXPECT_EQ(recordDescription(in), padded) << in;
  }
}

TEST(StatementRules, FirstMatchCaseIgnoredCommentsAndBadLines) {
  std::vector<Rule> rules;
  std::string error;
  ASSERT_TRUE(parseRules("\xEF\xBB\xBF# comment\r\n0401  grocery\r\n\r\n  # indented comment\n"
                         "0402\tCoffee Bar  \n0403  caf\xC3\xA9\n0404  coffee\n",
                         rules, error))
      << error;
  EXPECT_EQ(codeFor(rules, "CORNER GROCERY 12"), "0401");
  EXPECT_EQ(codeFor(rules, "the coffee bar"), "0402");
  EXPECT_EQ(codeFor(rules, "COFFEE"), "0404");
  EXPECT_EQ(codeFor(rules, "CAF\x90 DU NORD"), "0403");  // É and é are one letter
  EXPECT_EQ(codeFor(rules, "Bus"), "0000");
  EXPECT_EQ(formatRule("0501", "Bus  "), "0501  Bus\r\n");
  EXPECT_FALSE(parseRules("0401  ok\n04x1  bad\n", rules, error));
  EXPECT_EQ(error, "RULES.TXT line 2: a rule is a 4-digit index code, blanks, then a text");
  EXPECT_FALSE(parseRules("0401\n", rules, error));
  EXPECT_EQ(error, "RULES.TXT line 1: the rule for 0401 has no text");
}

TEST(StatementCsv, MappingsAreCheckedSettingBySetting) {
  CsvMapping m;
  std::string error;
  ASSERT_TRUE(parseCsvMapping("date=2, description=4,debit=5,credit=6,date-format=DD.MM.YYYY,decimal=comma,"
                              "skip=3,separator=tab",
                              m, error));
  EXPECT_EQ(m.date, 2);
  EXPECT_EQ(m.credit, 6);
  EXPECT_EQ(m.dateForm, DateForm::DayFirst);
  EXPECT_EQ(m.decimal, ',');
  EXPECT_EQ(m.skip, 3);
  EXPECT_EQ(m.separator, '\t');
  const std::pair<const char*, const char*> bad[] = {
      {"date=0,description=1,amount=2", "--csv: date= takes a column number counted from 1"},
      {"date=1,description=2,amount=3,debit=4,credit=5", "--csv needs date=N, description=N and amount=N (or debit=N and credit=N)"},
      {"date=1,description=2,debit=4", "--csv needs date=N, description=N and amount=N (or debit=N and credit=N)"},
      {"date=1,description=2,amount=3,separator=pipe", "--csv: separator= is comma, semicolon or tab"},
      {"date=1,description=2,amount=3,colour=red", "--csv: unknown setting \"colour=red\""},
      {"date=1,description=2,amount=3,date-format=YY", "--csv: date-format= is YYYY-MM-DD, MM/DD/YYYY or DD.MM.YYYY"},
  };
  for (const auto& [text, message] : bad) {
    EXPECT_FALSE(parseCsvMapping(text, m, error)) << text;
    EXPECT_EQ(error, message) << text;
  }
}

TEST(StatementCsv, SeparatorsAndDecimalMarksAreFoundFromTheFile) {
  struct Case {
    const char* bytes;
    std::vector<long long> cents;
  };
  const Case cases[] = {
      {"Date;Description;Amount\n01.03.2026;Bread, rye;-2,50\n02.03.2026;Pay;1.000,00\n", {-250, 100000}},
      {"Date\tDescription\tAmount\n2026-03-01\tTab; text\t-2.50\n", {-250}},
      {"Date,Name,Debit,Credit\n2026-03-01,Shop,12.00,\n2026-03-02,Pay,,\"1,000.00\"\n", {-1200, 100000}},
      {"\"Date\",\"Memo\",\"Amount\"\r\n\"2026-03-01\",\"x\",\"1,000\"\r\n", {100000}},
  };
  for (const Case& c : cases) {
    Statement s;
    std::string error;
    ASSERT_TRUE(readCsv(c.bytes, nullptr, s, error)) << c.bytes << error;
    std::vector<long long> got;
    for (const auto& t : s.transactions) got.push_back(t.cents);
    EXPECT_EQ(got, c.cents) << c.bytes;
  }
}

TEST(StatementQif, RecordsSplitsAndTheNonMoneySectionsAreRead) {
  Statement s;
  std::string error;
  ASSERT_TRUE(readQif("!Option:AutoSwitch\n!Account\nN111-222\nTBank\n^\n!Clear:AutoSwitch\n"
                      "!Type:Cat\nNFood\nE\n^\n"
                      "!Type:Bank\nD12/31/99\nT-10.00\nPOld\nSFood\n$-6.00\nSHome\n$-4.00\n^\n"
                      "D1/2'26\nT20\nMOnly a memo\n^\n",
                      s, error))
      << error;
  EXPECT_EQ(s.accountNumber, "111-222");
  ASSERT_EQ(s.transactions.size(), 2u);
  EXPECT_EQ(s.transactions[0].date.year, 1999);
  EXPECT_EQ(s.transactions[0].cents, -1000);
  EXPECT_EQ(s.transactions[1].date.year, 2026);
  EXPECT_EQ(s.transactions[1].description, "Only a memo");
  EXPECT_EQ(s.transactions[1].where, "line 20");
  // A file that puts the day first is read so as a whole, once a date shows it.
  ASSERT_TRUE(readQif("!Type:Bank\nD01/02/2026\nT-1\n^\nD31/12/2025\nT-2\n^\n", s, error)) << error;
  EXPECT_EQ(s.transactions[0].date.month * 100 + s.transactions[0].date.day, 201);
  EXPECT_EQ(s.transactions[1].date.year * 10000 + s.transactions[1].date.month * 100 + s.transactions[1].date.day,
            20251231);
  EXPECT_FALSE(readQif("!Type:Bank\nD01/02/2026\nT-1\n^\nD31/31/2025\nT-2\n^\n", s, error));
  EXPECT_EQ(error, "line 5: the date \"31/31/2025\" does not parse");
  EXPECT_FALSE(readQif("!Type:Invst\nD1/2/26\n^\n", s, error));
  EXPECT_EQ(error, "line 1: investment accounts cannot be imported");
  EXPECT_FALSE(readQif("!Type:Bank\nPShop\n^\n", s, error));
  EXPECT_EQ(error, "line 2: the transaction that starts here has no date (D)");
}

}  // namespace
