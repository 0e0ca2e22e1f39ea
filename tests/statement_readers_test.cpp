// The pieces the statement readers share, as tables: dates, amounts,
// descriptions in code page 437, rules, mappings and the CSV reader's
// separators and decimal marks.
#include <gtest/gtest.h>

#include <tuple>

#include "statements/dates.h"
#include "statements/readers.h"
#include "statements/rules.h"
#include "statements/text.h"

namespace {

using namespace statements;

// The readers' outcomes in the form the cases below check them.
bool parseCsvMapping(std::string_view text, CsvMapping& out, std::string& error) {
  // The qualified name is needed: unqualified, the lookup would stop at this wrapper of the same
  // name. On failure out keeps its old value, and on success error keeps its old text.
  core::Expected<CsvMapping> read = statements::parseCsvMapping(text);
  if (!read) error = read.message();
  else out = *read;
  return bool(read);
}
// A null mapping is passed on as it is and makes the reader work from the file's header line.
bool readCsv(std::string_view bytes, const CsvMapping* mapping, Statement& out, std::string& error) {
  core::Expected<Statement> read = statements::readCsv(bytes, mapping);
  if (!read) error = read.message();
  else out = *read;
  return bool(read);
}

// A year of 0 in the table means the text must be refused. Any takes the ISO, slashed and dotted
// forms, while a named form takes its own alone. Dates missing from the calendar fail too: 29
// February passes in 2024 and not in 2025.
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
      // The assertion comes before the optional is dereferenced, so a refused date ends the test
      // instead of being read.
      ASSERT_TRUE(d) << c.text;
      // Packing the date into one number compares its three parts at once: 9 March 2026 becomes
      // 20260309.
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
  // From 2026, 1975 lies 51 years back and 2075 49 ahead, so 75 becomes 2075. For 76 both are 50
  // away and the earlier, 1976, is taken. Seen from 2060, 99 is 2099, 39 years off instead of 61.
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
  // The apostrophe puts 99 in 2099; the 05 without one is below 70 and so is 2005.
  EXPECT_EQ(s.transactions[0].date.year, 2099);
  EXPECT_EQ(s.transactions[1].date.year, 2005);
}

// The flag names the decimal mark, and the other mark or a blank then groups digits in threes, so
// "1.234,56" with a comma is 123456 cents while "1,23,456.00" is refused. A minus may lead or
// trail, and parentheses also mean a negative amount.
TEST(StatementText, AmountsWithSignsGroupsAndEitherDecimalMark) {
  struct Case {
    const char* text;
    bool comma;
    long long cents;
    bool ok;
  };
  // A third decimal passes in "1.500", where it is zero, and is refused in "12.345", which is no
  // whole number of cents. The long row of nines would overflow 64 bits once turned into cents.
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
    // Both conditions are needed: a text wrongly accepted has already failed above and has no
    // amount to compare with.
    if (a && c.ok) {
      EXPECT_EQ(*a, c.cents) << c.text;
    }
  }
}

// The input may be UTF-8 or Windows-1252, and é arrives as two bytes or as E9h but ends as 82h in
// both cases. Runs of blanks, tabs and line ends shrink to one blank before the text is cut or
// filled to 30 characters.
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
    // The table leaves out trailing blanks, so they are added here to the fixed width of a record.
    padded.resize(30, ' ');
    EXPECT_EQ(recordDescription(in), padded) << in;
  }
}

TEST(StatementRules, FirstMatchCaseIgnoredCommentsAndBadLines) {
  // The text mixes what a hand-edited file may hold: a byte order mark, CRLF and LF line ends,
  // empty lines, an indented comment, and a tab or blanks after the code.
  core::Expected<std::vector<Rule>> parsed = parseRules(
      "\xEF\xBB\xBF# comment\r\n0401  grocery\r\n\r\n  # indented comment\n"
      "0402\tCoffee Bar  \n0403  caf\xC3\xA9\n0404  coffee\n");
  ASSERT_TRUE(parsed) << parsed.message();
  const std::vector<Rule>& rules = *parsed;
  EXPECT_EQ(codeFor(rules, "CORNER GROCERY 12"), "0401");
  // This text holds "coffee" as well, but the rule for 0402 stands earlier in the file than 0404
  // and so wins.
  EXPECT_EQ(codeFor(rules, "the coffee bar"), "0402");
  EXPECT_EQ(codeFor(rules, "COFFEE"), "0404");
  EXPECT_EQ(codeFor(rules, "CAF\x90 DU NORD"), "0403");  // É and é are one letter
  // A description that no rule matches gets 0000, not an empty code.
  EXPECT_EQ(codeFor(rules, "Bus"), "0000");
  // The line written for a new rule drops trailing blanks and ends in CRLF.
  EXPECT_EQ(formatRule("0501", "Bus  "), "0501  Bus\r\n");
  // Lines count from 1, and one bad line refuses the file even though the line before it is good.
  EXPECT_EQ(parseRules("0401  ok\n04x1  bad\n").message(),
            "RULES.TXT line 2: a rule is a 4-digit index code, blanks, then a text");
  EXPECT_EQ(parseRules("0401\n").message(), "RULES.TXT line 1: the rule for 0401 has no text");
}

TEST(StatementCsv, MappingsAreCheckedSettingBySetting) {
  CsvMapping m;
  std::string error;
  // The blank after the first comma is deliberate input: settings may be separated by a comma and
  // a blank.
  ASSERT_TRUE(parseCsvMapping("date=2, description=4,debit=5,credit=6,date-format=DD.MM.YYYY,decimal=comma,"
                              "skip=3,separator=tab",
                              m, error));
  EXPECT_EQ(m.date.number, 2);
  EXPECT_EQ(m.credit.number, 6);
  EXPECT_EQ(m.dateFormat, "DD.MM.YYYY");
  EXPECT_EQ(m.decimal, ',');
  EXPECT_EQ(m.skip, 3);
  EXPECT_EQ(m.separator, '\t');
  // Columns count from 1, so 0 is refused. Amount and the pair of debit and credit exclude each
  // other, and debit without credit is not enough. The messages are compared whole, so rewording
  // one in the reader means changing it here.
  const std::pair<const char*, const char*> bad[] = {
      {"date=0,description=1,amount=2", "--csv: date= takes a column number counted from 1 or its header's text"},
      {"date=1,description=2,amount=3,debit=4,credit=5", "--csv needs date=N, description=N and amount=N (or debit=N and credit=N)"},
      {"date=1,description=2,debit=4", "--csv needs date=N, description=N and amount=N (or debit=N and credit=N)"},
      {"date=1,description=2,amount=3,separator=pipe", "--csv: separator= is comma, semicolon or tab"},
      {"date=1,description=2,amount=3,colour=red", "--csv: unknown setting \"colour=red\""},
      {"date=1,description=2,amount=3,date-format=YY", "--csv: date-format= takes one day (DD or D), one month (MM, M or MMM) and one year (YYYY or YY), as DD/MM/YYYY or D MMM YYYY"},
      {"date-format=DD/QQ/YYYY", "--csv: date-format=: \"Q\" is no field (DD, D, MM, M, MMM, YYYY, YY)"},
      {"description=3+4|5,date=1,amount=2", "--csv: description= joins columns with + or takes the first not empty with |, not both"},
      {"date=1,description=2,debit=3,credit=4,type=5", "--csv: type= gives the direction of amount=; debit= and credit= have theirs"},
      {"sign=flip", "--csv: sign= is negate (charges above zero) or as-is"},
  };
  for (const auto& [text, message] : bad) {
    // m still holds the good mapping from above, because the wrapper assigns it on success alone.
    EXPECT_FALSE(parseCsvMapping(text, m, error)) << text;
    EXPECT_EQ(error, message) << text;
  }
}

// With no mapping the reader must work out the separator and the decimal mark from the bytes.
TEST(StatementCsv, SeparatorsAndDecimalMarksAreFoundFromTheFile) {
  struct Case {
    const char* bytes;
    std::vector<long long> cents;
  };
  // In the first file the semicolon separates, so the comma in "Bread, rye" stays text and
  // "1.000,00" is 100000 cents. Debit 12.00 becomes -1200. In the last file the comma in "1,000"
  // is followed by three digits and is read as grouping, giving 100000 cents and not 100.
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

// The category list and the options must yield no transactions, though the category record also
// ends in ^. The account section supplies the number.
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
  // The split lines of -6.00 and -4.00 belong to the first record and must not become transactions
  // of their own.
  ASSERT_EQ(s.transactions.size(), 2u);
  EXPECT_EQ(s.transactions[0].date.year, 1999);
  // The amount comes from the T line; the splits repeat it in parts and are not added to it.
  EXPECT_EQ(s.transactions[0].cents, -1000);
  EXPECT_EQ(s.transactions[1].date.year, 2026);
  // The second record has no payee, so its memo takes that place.
  EXPECT_EQ(s.transactions[1].description, "Only a memo");
  // The position is the line on which the record starts, counted over the whole file with its
  // skipped sections.
  EXPECT_EQ(s.transactions[1].where, "line 20");
  // A file that puts the day first is read so as a whole, once a date shows it.
  ASSERT_TRUE(readQif("!Type:Bank\nD01/02/2026\nT-1\n^\nD31/12/2025\nT-2\n^\n", s, error)) << error;
  // 31/12/2025 can be read day first alone, which settles 01/02/2026 as 1 February, or 201 in this
  // packing, although that line comes earlier.
  EXPECT_EQ(s.transactions[0].date.month * 100 + s.transactions[0].date.day, 201);
  EXPECT_EQ(s.transactions[1].date.year * 10000 + s.transactions[1].date.month * 100 + s.transactions[1].date.day,
            20251231);
  // 31/31 fits neither order, so the error names that line instead of choosing one.
  EXPECT_FALSE(readQif("!Type:Bank\nD01/02/2026\nT-1\n^\nD31/31/2025\nT-2\n^\n", s, error));
  EXPECT_EQ(error, "line 5: the date \"31/31/2025\" does not parse");
  EXPECT_FALSE(readQif("!Type:Invst\nD1/2/26\n^\n", s, error));
  EXPECT_EQ(error, "line 1: investment accounts cannot be imported");
  // The record has no D line to point at, so the error gives the line where the record begins.
  EXPECT_FALSE(readQif("!Type:Bank\nPShop\n^\n", s, error));
  EXPECT_EQ(error, "line 2: the transaction that starts here has no date (D)");
}

}  // namespace

namespace {

using namespace statements;

// An empty optional becomes 0, the value the tables below use for a refused date, so both outcomes
// need one comparison.
int ymd(const std::optional<Date>& d) { return d ? d->year * 10000 + d->month * 100 + d->day : 0; }

// DD and MM also accept a single digit, but YYYY does not accept two, so "10/02/18" fails under
// DD/MM/YYYY. A time may follow after a blank or a T; other trailing text, as in "2026-03-09x",
// refuses the date.
TEST(StatementDates, PatternsReadTheirFormsAndNoOthers) {
  struct Case {
    const char* pattern;
    const char* text;
    int date;  // 0: refused
  };
  // Month names are read in several languages, shortened or whole, with accents in UTF-8 or in a
  // single byte. "juil." is July, but "jui" is refused because it could begin both juin and
  // juillet.
  const Case cases[] = {
      {"DD/MM/YYYY", "10/02/2018", 20180210},   {"DD/MM/YYYY", "1/2/2018", 20180201},
      {"MM/DD/YYYY", "10/02/2018", 20181002},   {"MM/DD/YY", "12/31/25", 20251231},
      {"DD/MM/YYYY", "10/02/18", 0},            {"DD/MM/YYYY", "31/02/2018", 0},
      {"D MMM YYYY", "13 Jun 2025", 20250613},  {"DD-MMM-YY", "12-Dec-19", 20191212},
      {"DD MMM YY", "10 Feb 18", 20180210},     {"MMM D, YYYY", "Jan 2, 2024", 20240102},
      {"MMM D, YYYY", "January 2, 2024", 20240102}, {"YYYYMMDD", "20240102", 20240102},
      {"YYYYMMDD", "2024012", 0},               {"DD.MM.YYYY", "03.11.2025 14:12", 20251103},
      {"D MMM YYYY", "3 M\xC3\xA4rz 2025", 20250303}, {"D MMM YYYY", "3 Mrz 2025", 20250303},
      {"D MMM YYYY", "3 D\xC3\x89\x43. 2025", 20251203}, {"D MMM YYYY", "3 d\xE9\x63 2025", 20251203},
      {"D MMM YYYY", "3 juil. 2025", 20250703},   {"D MMM YYYY", "3 jui 2025", 0},
      {"D MMM YYYY", "3 ene 2025", 20250103},   {"D MMM YYYY", "3 mrt 2025", 20250303},
      {"D MMM YYYY", "3 okt 2025", 20251003},   {"D MMM YYYY", "3 Foo 2025", 0},
      {"YYYY-MM-DD", "2026-03-09T10:00:00", 20260309}, {"YYYY-MM-DD", "2026-03-09x", 0},
  };
  for (const Case& c : cases) {
    DatePattern p;
    std::string error;
    // A pattern that fails to parse ends the test here, since p would not be fit for reading.
    ASSERT_TRUE(DatePattern::parse(c.pattern, p, error)) << c.pattern << error;
    EXPECT_EQ(ymd(p.read(c.text)), c.date) << c.pattern << " " << c.text;
  }
}

// Each text is read twice, day first and month first. Forms that leave no doubt give the same date
// in both, as 05/05/26 does by chance; 13/04/2026 has a day-first reading alone, because there is
// no month 13.
TEST(StatementDates, WithoutAPatternAFormReadsOneWayOrTwo) {
  struct Case {
    const char* text;
    int dayFirst, monthFirst;  // 0: does not read so
  };
  const Case cases[] = {
      {"2026-03-09", 20260309, 20260309}, {"20260309", 20260309, 20260309},
      {"09.03.2026", 20260309, 20260309}, {"13 Jun 2025", 20250613, 20250613},
      {"Jan 2, 2024", 20240102, 20240102}, {"03/04/2026", 20260403, 20260304},
      {"13/04/2026", 20260413, 0},        {"04/13/2026", 0, 20260413},
      {"05/05/26", 20260505, 20260505},   {"12-31-2025", 0, 20251231},
      {"Pending", 0, 0},                  {"31/31/2026", 0, 0},
  };
  for (const Case& c : cases) {
    DateReadings r = readingsOf(c.text);
    EXPECT_EQ(ymd(r.dayFirst), c.dayFirst) << c.text;
    EXPECT_EQ(ymd(r.monthFirst), c.monthFirst) << c.text;
  }
  // Neither the blanks around the word nor its case matter.
  EXPECT_TRUE(pendingDate(" PENDING "));

  // The file's dates decide, else the account's memory, else a refusal.
  DateOrder o;
  std::string error;
  std::vector<DatedLine> lines = {{"line 2", "03/04/2026"}, {"line 3", "13/04/2026"}};
  ASSERT_TRUE(decideOrder(lines, DateOrder::MonthFirst, "date-format=", o, error));
  EXPECT_EQ(o, DateOrder::DayFirst);
  lines.pop_back();
  ASSERT_TRUE(decideOrder(lines, DateOrder::MonthFirst, "date-format=", o, error));
  EXPECT_EQ(o, DateOrder::MonthFirst);
  // With no deciding line and no memory the call refuses, and the message spells out both readings
  // so that the user can choose.
  EXPECT_FALSE(decideOrder(lines, DateOrder::Unknown, "date-format=", o, error));
  EXPECT_EQ(error, "line 2: the date \"03/04/2026\" reads as 3 April 2026 (day first) or as March 4, 2026 "
                   "(month first); give date-format=DD/MM/YYYY or date-format=MM/DD/YYYY");
  // Each line reads one way, but the two disagree. No single order fits the file, so both lines
  // are named.
  lines = {{"line 2", "13/04/2026"}, {"line 5", "04/13/2026"}};
  EXPECT_FALSE(decideOrder(lines, DateOrder::Unknown, "date-format=", o, error));
  EXPECT_EQ(error, "line 2: the date \"13/04/2026\" reads only day first, but line 5's \"04/13/2026\" only month first");
}

// Each row gives the signed amounts, where money out is negative, the descriptions, and the number
// of lines left out as pending or as balances.
TEST(StatementCsv, CardSignsTypeColumnsNamedColumnsAndLeftOutLines) {
  struct Case {
    const char* name;
    const char* mapping;  // "" reads the header
    const char* bytes;
    std::vector<long long> cents;
    std::vector<std::string> descriptions;
    int pending, balances;
  };
  // With sign=negate a card charge of 12.50 becomes -1250 and a payment of -100.00 becomes 10000.
  // A type column gives unsigned amounts their direction: DR, Debit and Af mean money out. For an
  // empty second column, description=2+3 joins without a stray blank, and 2|3 falls back to the
  // third.
  const Case cases[] = {
      {"card, negated", "date=1,description=2,amount=3,sign=negate,date-format=DD/MM/YYYY",
       "02/03/2026,Bookshop,12.50\n03/03/2026,Payment thank you,-100.00\n", {-1250, 10000}, {"Bookshop", "Payment thank you"}, 0, 0},
      {"type column", "date=Date,description=Details,amount=Amount,type=Type",
       "Date,Details,Amount,Type\n2026-03-02,Shop,12.50,DR\n2026-03-03,Pay,100.00,CR\n2026-03-04,Fee,1.00,Debit\n",
       {-1250, 10000, -100}, {"Shop", "Pay", "Fee"}, 0, 0},
      {"type-out", "date=1,description=2,amount=3,type=4,type-out=Af",
       "2026-03-02,Shop,12.50,Af\n2026-03-03,Pay,100.00,Bij\n", {-1250, 10000}, {"Shop", "Pay"}, 0, 0},
      {"paid in and out by name", "",
       "Transaction Date,Details,Paid out,Paid in,Balance\n13 Jun 2025,Shop,12.50,,87.50\n14 Jun 2025,Pay,,100.00,187.50\n",
       {-1250, 10000}, {"Shop", "Pay"}, 0, 0},
      {"pending and balance lines", "",
       "Date,Description,Amount\n2026-03-01,Beginning balance as of 03/01/2026,1000.00\nPending,Shop,-5.00\n"
       "2026-03-02,Shop,-4.00\n",
       {-400}, {"Shop"}, 1, 1},
      {"joined and fallen back descriptions", "date=1,description=2+3,amount=4",
       "2026-03-01,Bus,Line 5,-2.00\n2026-03-02,,Fee,-1.00\n", {-200, -100}, {"Bus Line 5", "Fee"}, 0, 0},
      {"fallback", "date=1,description=2|3,amount=4", "2026-03-01,Bus,Line 5,-2.00\n2026-03-02,,Fee,-1.00\n",
       {-200, -100}, {"Bus", "Fee"}, 0, 0},
      {"German header names", "",
       "Buchungstag;Verwendungszweck;Betrag (EUR)\n02.03.2026;Miete;-500,00\n03.03.2026;Gehalt;2.000,00\n",
       {-50000, 200000}, {"Miete", "Gehalt"}, 0, 0},
      {"Dutch and Spanish", "", "Datum,Omschrijving,Bedrag\n2026-03-02,Huur,-5.00\n", {-500}, {"Huur"}, 0, 0},
      {"French", "", "Date op\xC3\xA9ration;Libell\xC3\xA9;D\xC3\xA9\x62it euros;Cr\xC3\xA9\x64it euros\n"
       "02/03/2026;Loyer;500,00;\n13/03/2026;Salaire;;2 000,00\n", {-50000, 200000}, {"Loyer", "Salaire"}, 0, 0},
      {"UK with Value", "", "Date,Type,Description,Value,Balance\n13 Feb 2026,DEB,SHOP,-4.20,95.80\n", {-420}, {"SHOP"}, 0, 0},
      {"Dutch with its Af Bij column", "",
       "\"Datum\",\"Naam / Omschrijving\",\"Code\",\"Af Bij\",\"Bedrag (EUR)\",\"Mededelingen\"\n"
       "\"20260302\",\"Albert Heijn\",\"BA\",\"Af\",\"12,50\",\"Pas 1\"\n\"20260303\",\"Werkgever\",\"GT\",\"Bij\",\"2.000,00\",\"\"\n",
       {-1250, 200000}, {"Albert Heijn", "Werkgever"}, 0, 0},
      {"settings alone", "date-format=D MMM YYYY,sign=negate", "Fecha;Concepto;Importe\n2 mar 2026;Cafe;2,50\n",
       {-250}, {"Cafe"}, 0, 0},
  };
  for (const Case& c : cases) {
    CsvMapping m;
    std::string error;
    // An empty mapping has to reach the reader as null; a default CsvMapping would be a mapping
    // without columns, not a request to read the header.
    bool mapped = *c.mapping != 0;
    if (mapped) {
      ASSERT_TRUE(parseCsvMapping(c.mapping, m, error)) << c.name << error;
    }
    Statement s;
    ASSERT_TRUE(readCsv(c.bytes, mapped ? &m : nullptr, s, error)) << c.name << ": " << error;
    std::vector<long long> cents;
    std::vector<std::string> descriptions;
    for (const auto& t : s.transactions) {
      cents.push_back(t.cents);
      descriptions.push_back(t.description);
    }
    EXPECT_EQ(cents, c.cents) << c.name;
    EXPECT_EQ(descriptions, c.descriptions) << c.name;
    // Lines left out are counted, so a skipped line shows up in the result instead of vanishing.
    EXPECT_EQ(s.pendingLeftOut, c.pending) << c.name;
    EXPECT_EQ(s.balanceLinesLeftOut, c.balances) << c.name;
  }
  // A balance column gives the closing balance; "(EUR)" the currency.
  Statement s;
  std::string error;
  ASSERT_TRUE(readCsv("Date,Description,Amount (EUR),Balance\n2026-03-03,b,-1,98\n2026-03-02,a,-1,99\n", nullptr, s, error));
  // The rows run from newest to oldest, so the closing balance is the 98 beside 3 March and not
  // the 99 on the last line.
  EXPECT_EQ(s.closingCents, 9800);
  EXPECT_EQ(s.closingDate.day, 3);
  EXPECT_EQ(s.currency, "EUR");
}

// The messages are compared whole, so each refusal must carry the line, the text at fault and,
// where one exists, the setting that would help.
TEST(StatementCsv, RefusalsNameTheLineAndTheField) {
  // A mapping by column numbers treats the first line as data, which is why a heading line fails
  // there on its date and the message suggests skip=1. A mapping by header text instead fails on
  // the name and lists the headings found.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"date=Buchungstag,description=2,amount=3", "Datum;Text;Betrag\n01.03.2026;x;1\n",
       "--csv: date=Buchungstag: no column is headed so; the header names Datum, Text, Betrag"},
      {"date=1,description=2,amount=3,type=4", "2026-03-01,x,1.00,Maybe\n",
       "line 1: the type \"Maybe\" is neither debit nor credit; type-out=TEXT names the word for money out"},
      {"date=1,description=2,amount=3,date-format=MM/DD/YYYY", "31/01/2026,x,1.00\n",
       "line 1: the date \"31/01/2026\" does not read as date-format=MM/DD/YYYY"},
      {"date=1,description=2,amount=3", "Date,Text,Amount\n2026-03-01,x,1.00\n",
       "line 1: the date \"Date\" does not parse (a heading line? skip=1 in the mapping passes it)"},
      {"", "Date,Description,Amount\n03/04/2026,x,1.00\n",
       "line 2: the date \"03/04/2026\" reads as 3 April 2026 (day first) or as March 4, 2026 (month first); "
       "give date-format=DD/MM/YYYY or date-format=MM/DD/YYYY"},
  };
  for (const auto& [mapping, bytes, message] : cases) {
    CsvMapping m;
    std::string error;
    if (*mapping) {
      ASSERT_TRUE(parseCsvMapping(mapping, m, error)) << error;
    }
    Statement s;
    EXPECT_FALSE(readCsv(bytes, *mapping ? &m : nullptr, s, error)) << bytes;
    EXPECT_EQ(error, message) << bytes;
  }
}

// The order found in one import is handed to the next, so a shorter file from the same account
// does not swap days and months.
TEST(StatementQif, AnAccountsDatesReadAsItsEarlierImportsReadThem) {
  const char* whole = "!Type:Bank\nD02/03/2026\nT-1\nPA\n^\nD13/03/2026\nT-2\nPB\n^\n";
  // This half lacks the line with 13/03/2026, the one that settles the order, so 02/03/2026 stays
  // open between 2 March and 3 February.
  const char* firstHalf = "!Type:Bank\nD02/03/2026\nT-1\nPA\n^\n";
  Statement s;
  std::string error;
  ASSERT_TRUE(readQif(whole, s, error)) << error;
  // The statement reports the order it was read with; that value is the memory passed in below.
  EXPECT_EQ(s.dateOrder, DateOrder::DayFirst);
  EXPECT_EQ(ymd(s.transactions[0].date), 20260302);
  // The half without the deciding line reads as the account remembers.
  ASSERT_TRUE(readQif(firstHalf, s, error, s.dateOrder)) << error;
  EXPECT_EQ(ymd(s.transactions[0].date), 20260302);
  // The same bytes without a remembered order are refused, which shows that the success above came
  // from the memory alone.
  EXPECT_FALSE(readQif(firstHalf, s, error));
  EXPECT_EQ(error, "line 2: the date \"02/03/2026\" reads as 2 March 2026 (day first) or as February 3, 2026 "
                   "(month first); give date-format=DD/MM/YYYY or date-format=MM/DD/YYYY");
  // An investment section is named as the fault, not a date.
  EXPECT_FALSE(readQif("!Type:Bank\nD02/03/2026\nT-1\n^\n!Type:Invst\nD1/2/26\n^\n", s, error));
  EXPECT_EQ(error, "line 5: investment accounts cannot be imported");
}

}  // namespace
