// Reconciling with the bank's statement by keys: a statement that balances,
// one that needs an adjustment, an account with nothing to reconcile.
#include <gtest/gtest.h>

#include "formats/reconciliations.h"
#include "tests/register_fixture.h"

namespace {

using namespace register_fixture;

// The last argument marks the coffee as cleared already. The shop of 06/20 is dated after the
// statement of 06/15, and the power bill lies before it but is never marked.
std::vector<std::string> june() {
  return {record(fields("CH", "d", "060126", "Salary", 250000, "0101")),
          record(fields("CH", "101", "060226", "Rent", 95000, "0201")),
          record(fields("CH", "", "060326", "Coffee", 500, "0401", true)),
          record(fields("CH", "102", "061026", "Power", 8000, "0302")),
          record(fields("CH", "", "062026", "Shop", 2000, "0401"))};
}

TEST(LedgerReconcile, MarkedRecordsThatBalanceGetRAndTheReconciliationIsKept) {
  TestMachine t;
  writeDisk(t, june());
  // CH, today's date, the statement's 2,545.00; the salary and the rent marked.
  choose(fromMainMenu(t), 2, 5).enter().enter().type("2545").enter().type("  ");
  // Each of the two spaces marks a record and moves to the next one. The coffee is not listed,
  // since it is cleared, but it counts in the total: 1,000.00 to open with, plus 2,500.00, less
  // 950.00 and 5.00, is 2,545.00.
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.row(6)), "06/01/26 d     Salary                         R    2,500.00");
  EXPECT_EQ(trimmed(t.row(7)), "06/02/26 101   Rent                           R     -950.00");
  EXPECT_EQ(trimmed(t.row(8)), "06/10/26 102   Power                                 -80.00");
  EXPECT_EQ(trimmed(t.row(9)), "");  // the shop is after the statement
  EXPECT_EQ(trimmed(t.row(24)), "CLEARED 2,545.00   STATEMENT 2,545.00   DIFFERENCE 0.00");

  choose(fromMainMenu(t), 2, 5).enter().enter().type("2545").enter().type("  ").f(2);
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "RECONCILED TO 2,545.00 ON 06/15/26: 2 RECORDS MARKED R");
  formats::TransactionBook book = loadBook(t);
  std::string marks;
  for (const auto& r : book.records()) marks += r.cleared();
  // In disk order, the third R is the coffee's old one, which is why the message speaks of two
  // records.
  EXPECT_EQ(marks, "RRR  ");
  // The second sum is the register's balance on that date, which includes the uncleared power
  // bill: 254500 - 8000 = 246500.
  EXPECT_EQ(t.readFile('B', "RECONCIL.TXT"), "CH 2026-06-15 254500 246500\r\n");
}

TEST(LedgerReconcile, ADifferenceFinishesOnlyWithAnAdjustmentOnTheUsersWord) {
  TestMachine t;
  writeDisk(t, june());
  choose(fromMainMenu(t), 2, 5).enter().enter().type("2540").enter().type("  ").f(2);
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  // The difference is the statement less the cleared sum, 2,540.00 - 2,545.00, and F2 alone does
  // not finish while it is not zero.
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "THE DIFFERENCE IS -5.00: FINISH WITH AN ADJUSTMENT RECORD FOR IT?(Y/N)");
  EXPECT_EQ(trimmed(t.row(24)), "CLEARED 2,545.00   STATEMENT 2,540.00   DIFFERENCE -5.00");

  choose(fromMainMenu(t), 2, 5).enter().enter().type("2540").enter().type("  ").f(2).type("n");
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  // N must leave everything undone: no adjustment among the records and no line for the
  // reconciliation.
  EXPECT_EQ(loadBook(t).recordCount(), 5);
  EXPECT_FALSE(t.exists('B', "RECONCIL.TXT"));

  choose(fromMainMenu(t), 2, 5).enter().enter().type("2540").enter().type("  ").f(2).type("y");
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "RECONCILED TO 2,540.00 ON 06/15/26: 2 RECORDS MARKED R, ONE ADJUSTMENT");
  formats::TransactionBook book = loadBook(t);
  ASSERT_EQ(book.recordCount(), 6);
  const formats::TransactionRecord& adjustment = book.records()[5];
  // The adjustment is an ordinary record at the end of the file, dated as the statement, with the
  // 500 cents as a charge.
  EXPECT_EQ(adjustment.bytes.substr(0, 51), "RCH     061526RECONCILIATION ADJUSTMENT         500");
  // The adjustment counts as cleared itself, which brings the cleared balance down to the
  // statement's; the register's balance falls by the same 500, to 246000.
  EXPECT_EQ(formats::clearedBalance(book, "CH", {2026, 6, 15}), 254000);
  EXPECT_EQ(t.readFile('B', "RECONCIL.TXT"), "CH 2026-06-15 254000 246000\r\n");
}

TEST(LedgerReconcile, AnAccountWithoutRecordsAndABadBalanceAreSaidAtTheirField) {
  TestMachine t;
  writeDisk(t, june());
  // Down moves from CH to SV, an open account that none of the records name.
  choose(fromMainMenu(t), 2, 5).down().enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "ACCOUNT SV HAS NO RECORDS YET: NOTHING TO RECONCILE");

  // The third Enter leaves the balance field empty, which is refused as no sum and not taken as
  // zero.
  choose(fromMainMenu(t), 2, 5).enter().enter().enter();
  ASSERT_EQ(t.run("ledger").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(trimmed(t.text(2, 3, 77)), "THE ENDING BALANCE IS A SUM SUCH AS 1234.56 OR -20.00");
}

TEST(LedgerReconcile, KeptReconciliationsReadBackAndDamagedLinesAreNamed) {
  std::string problem;
  auto kept = formats::decodeReconciliations(
      "# ours\r\nCH 2026-06-15 254500 246500\r\nA  2026-07-31 -2000 0\nCH 2026-02-30 1 1\r\n", &problem);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].accountId, "A ");
  EXPECT_EQ(kept[1].statementCents, -2000);
  EXPECT_EQ(problem, "line 4 of RECONCIL.TXT is not ID DATE STATEMENT REGISTER");
  EXPECT_EQ(formats::encodeReconciliation(kept[0]), "CH 2026-06-15 254500 246500\r\n");
}

}  // namespace
