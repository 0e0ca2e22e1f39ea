// Search by keys: text and an amount range across accounts, no criteria,
// Enter opening the register on the record, LSTSEARC.DAT keeping the last
// criteria.
#include <gtest/gtest.h>

#include "formats/record_search.h"
#include "tests/register_fixture.h"

namespace {

using namespace register_fixture;

// The records are not in date order: the last one has the earliest date. It also names no account,
// and the word plumber comes in three spellings.
std::vector<std::string> year() {
  return {record(fields("CH", "301", "031426", "Plumber Jones", 18000, "0205")),
          record(fields("CH", "", "031526", "Market", 4500, "0401")),
          record(fields("SV", "", "041026", "PLUMBER (leak)", 9000, "0205")),
          record(fields("CH", "", "051026", "Plumber Jones", 40000, "0205")),
          record(fields("  ", "", "020126", "plumber tip", 1000, "0205"))};
}

TEST(LedgerSearch, TextAndAnAmountRangeAcrossAccountsInDateOrder) {
  TestMachine t;
  writeDisk(t, year());
  choose(fromMainMenu(t), 2, 6).type("plumber").enter().type("50").enter().type("200").enter().enter().enter().enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  // Capitals do not matter to the text, and the range looks at the size of an amount without its
  // sign, so -180.00 and -90.00 lie between 50 and 200. The 400.00 and the 10.00 fall outside.
  EXPECT_EQ(trimmed(t.row(3)), "2 RECORDS FOUND");
  EXPECT_EQ(trimmed(t.row(6)), "CH   03/14/26 301   Plumber Jones                         -180.00 0205");
  EXPECT_EQ(trimmed(t.row(7)), "SV   04/10/26       PLUMBER (leak)                         -90.00 0205");
  EXPECT_EQ(trimmed(t.row(8)), "");
  // The criteria are kept for the next search once the results are left.
  choose(fromMainMenu(t), 2, 6).type("plumber").enter().type("50").enter().type("200").enter().enter().enter().enter();
  t.esc();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  const std::string kept = t.readFile('B', "LSTSEARC.DAT");
  ASSERT_EQ(kept.size(), 6000u);
  // The text takes 30 columns and each amount ten, written with its decimals although 50 and 200
  // were typed.
  EXPECT_EQ(kept.substr(0, 50), "plumber                       50.00     200.00    ");
}

TEST(LedgerSearch, DatesCodesAndExactAmountsCombineAndNoCriteriaIsSaid) {
  formats::TransactionBook book = formats::TransactionBook::empty();
  ASSERT_EQ(book.openAccount(1, "CH", "1", "Checking", 0), "");
  ASSERT_EQ(book.openAccount(7, "SV", "2", "Savings", 0), "");
  for (const std::string& r : year()) {
    formats::TransactionFields f = formats::fieldsOf(formats::TransactionRecord{r});
    ASSERT_EQ(book.add(f), "");
  }
  formats::SearchCriteria c;
  c.code = "02";
  c.dateFrom = formats::Day{2026, 3, 1};
  c.dateTo = formats::Day{2026, 4, 30};
  // The code matches by its beginning, so "02" finds 0205. Of the four records with that code, the
  // dates leave out those of February and May; the results are positions in the book, counted from
  // 0.
  EXPECT_EQ(formats::searchRecords(book, c, 2026), (std::vector<int>{0, 2}));
  c = {};
  // Equal limits ask for one exact amount, here 10.00 in cents, so both ends of the range belong
  // to it.
  c.amountFrom = c.amountTo = 1000;
  EXPECT_EQ(formats::searchRecords(book, c, 2026), (std::vector<int>{4}));
  c = {};
  c.text = "PLUMBER";
  // The order is by date, not by position: February 1, March 14, April 10, May 10.
  EXPECT_EQ(formats::searchRecords(book, c, 2026), (std::vector<int>{4, 0, 2, 3}));

  TestMachine t;
  writeDisk(t, year());
  // Six Enters pass through the six fields and leave them all empty.
  choose(fromMainMenu(t), 2, 6).enter().enter().enter().enter().enter().enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "TYPE AT LEAST ONE THING TO LOOK FOR");
}

TEST(LedgerSearch, EnterOpensTheRecordInItsRegister) {
  TestMachine t;
  writeDisk(t, year());
  // The first six Enters go through the fields; the seventh opens the result found.
  choose(fromMainMenu(t), 2, 6).type("leak").enter().enter().enter().enter().enter().enter().enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(3, 2, 30), "ACCOUNT SV  998877  Savings   ");
  // The line is counted within the account, which has one record, and the record number over the
  // whole disk, starting at 1.
  EXPECT_EQ(trimmed(t.text(24, 2, 78)), "LINE 1 OF 1  (RECORD 3)");

  // The next search starts from the last one's criteria.
  choose(fromMainMenu(t), 2, 6);
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(6, 29, 4), "leak");
}

}  // namespace
