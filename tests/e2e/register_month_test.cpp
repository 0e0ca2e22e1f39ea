// A household's June in a real terminal: the rent and the salary kept as
// automatic transactions and posted when due, a transfer to savings, the
// bank's statement imported against what was posted, the account
// reconciled.
#include <gtest/gtest.h>

#include "tests/e2e/road.h"

namespace {

using e2e::UserRoad;

// Checking CH (slot 1, 1,000.00) and savings SV (slot 2), the titles.
void writeHousehold(const e2e::fs::path& b) {
  // 15 account slots of 146 bytes each, blank until filled. Every replace below puts in a text
  // exactly as long as the range it replaces (48 or 10 characters); a longer or shorter one would
  // shift all the slots behind it.
  std::string general(15 * 146, ' ');
  general.replace(0, 48, "CH12-3456             Checking        0001000.00");
  general.replace(136, 10, "0001000.00");
  // Slot 2 starts at byte 146, so its second balance sits at 146 + 136 = 282, as slot 1's sits at
  // 136.
  general.replace(146, 48, "SV998877              Savings         0000500.00");
  general.replace(146 + 136, 10, "0000500.00");
  e2e::spill(b / "GENERAL.INF", general);
  e2e::spill(b / "TRANSACT.DAT", "");
  // The length 6 is given because the bytes hold NULs: built from the bare literal, the string
  // would end at the first one and the file would be empty.
  e2e::spill(b / "TRECORD.CNT", std::string("\x00\x00\x01\x00\x00\x00", 6));
  // 24 blank records of 128 bytes, the 24 free slots the automatic transactions screen counts
  // below.
  e2e::spill(b / "AUTOTR.DAT", std::string(24 * 128, ' '));
  e2e::spill(b / "LSTSEARC.DAT", std::string(6000, ' '));
  e2e::spill(b / "TRCAT.DAT", e2e::slurp(e2e::fs::path(PROGRAM_DISK) / "bucat.dat"));
}

// Every stage works on the records the one before it left, so the order is fixed: two posted, two
// from the transfer and one imported make the five counted at the end.
TEST_F(UserRoad, AHouseholdsMonthPostedTransferredImportedAndReconciled) {
  writeHousehold(drive('B'));
  // The balances run on from the account's opening 1,000.00: less 950.00 is 50.00, plus 3,100.00
  // is 3,150.00, less 500.00 is 2,650.00, less 2.50 is 2,647.50. The rent is dated a day after the
  // record it has to match.
  e2e::spill(machine / "imports" / "june.csv",
             "Date,Description,Amount,Balance\r\n"
             "2026-06-02,RENT ELM STREET,-950.00,50.00\r\n"
             "2026-06-15,ACME PAYROLL,3100.00,3150.00\r\n"
             "2026-06-15,TO SAVINGS 998877,-500.00,2650.00\r\n"
             "2026-06-15,ACCOUNT FEE,-2.50,2647.50\r\n");
  startSuite();
  keys({"Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(1, " Transaction Entry")) << screen();
  // The menu must be up before more keys are sent, and a failed wait ends the test, since later
  // keys would land on the wrong screen.
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // The rent: monthly on the 1st, from June 1.
  keys({"Right", "Enter", "Down", "Enter"});
  ASSERT_TRUE(waitRow(3, "AUTOMATIC TRANSACTIONS (0 OF 24 SLOTS USED)")) << screen();
  keys({"F1"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE ACCOUNT THE AUTOMATIC TRANSACTION IS FOR")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(4, "AUTOMATIC TRANSACTION 1, ACCOUNT CH: THE NEXT RECORD IT POSTS")) << screen();
  // The date field already holds today; Home goes back to its start so that the typed date
  // replaces it.
  keys({"Home"});
  type("060126");
  keys({"Enter"});
  type("RENT");
  keys({"Enter"});
  type("Rent");
  keys({"Enter"});
  type("950");
  keys({"Enter", "Enter", "Enter"});
  type("0201");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(4, "WHEN IT FALLS DUE")) << screen();
  EXPECT_EQ(text(9, 22, 2), "1 ");  // the first date's day
  keys({"Home"});
  type("M");
  keys({"Enter", "Enter", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(6, "MONTHLY 1     06/01/26 CH   Rent")) << screen();
  // The salary: money in, monthly on the 15th.
  keys({"F1", "Enter"});
  ASSERT_TRUE(waitRow(4, "AUTOMATIC TRANSACTION 2")) << screen();
  keys({"Enter"});  // today, June 15
  // Both amounts are typed without a sign; this d, where the rent has RENT, makes the record money
  // in.
  type("d");
  keys({"Enter"});
  type("Salary");
  keys({"Enter"});
  type("3100");
  keys({"Enter", "Enter", "Enter"});
  type("0101");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(4, "WHEN IT FALLS DUE")) << screen();
  keys({"Home"});
  type("M");
  keys({"Enter", "Enter", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(7, "MONTHLY 15    06/15/26 CH   Salary                     3,100.00")) << screen();

  // Out to the main menu and in again: the module says what is due.
  keys({"Escape", "Right", "Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(1, " Main Program")) << screen();
  keys({"Enter", "Enter"});
  // Due includes today: 06/01/26 and 06/15/26 are both no later than June 15, hence 2.
  ASSERT_TRUE(waitRow(12, "2 AUTOMATIC TRANSACTIONS ARE DUE: TRANSACTIONS > Post what is due")) << screen();
  keys({"Right", "Enter", "Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "POST WHAT IS DUE UP TO (MMDDYY):  061526")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "POST THESE 2 TRANSACTIONS?(Y/N)")) << screen();
  keys({"y"});
  ASSERT_TRUE(waitRow(2, "2 RECORDS POSTED; THE NEXT DATES MOVED ON")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // 500.00 to savings.
  keys({"Enter", "Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE ACCOUNT THE MONEY COMES FROM")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE ACCOUNT THE MONEY GOES TO")) << screen();
  keys({"Down", "Enter"});
  ASSERT_TRUE(waitRow(4, "TRANSFER FROM CH Checking TO SV Savings")) << screen();
  keys({"Enter"});
  type("500");
  keys({"Enter", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(2, "TRANSFERRED 500.00 FROM CH Checking TO SV Savings: TWO RECORDS WRITTEN")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // The bank's statement: what was posted and transferred is cleared, the fee added.
  keys({"Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(5, "june.csv")) << screen();
  keys({"Enter", "Enter"});
  // Of the four statement lines, rent, salary and transfer match existing records; only the fee is
  // new, and it comes in without an index code.
  ASSERT_TRUE(waitRow(2, "IMPORT 1 AND CLEAR 3 TYPED BY HAND?(Y/N)")) << screen();
  EXPECT_EQ(text(5, 2, 78), "06/02/26 RENT ELM STREET                    -950.00 = 06/01/26 Rent           ");
  EXPECT_EQ(e2e::trimmed(row(23)), "imported 1, duplicates skipped 0, without index code 1, matched 3");
  // The balance is already worked out with the pending import, before y confirms it.
  EXPECT_EQ(e2e::trimmed(row(24)), "closing balance 2,647.50 on 06/15/26 agrees with the cleared balance");
  keys({"y"});
  ASSERT_TRUE(waitRow(4, "imported 1, duplicates skipped 0, without index code 1, matched 3")) << screen();
  EXPECT_EQ(e2e::trimmed(row(5)), "closing balance 2,647.50 on 06/15/26 agrees with the cleared balance");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // Reconciled: everything the statement shows is cleared already.
  keys({"Left", "Enter", "Down", "Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE ACCOUNT TO RECONCILE WITH ITS STATEMENT")) << screen();
  keys({"Enter", "Enter"});
  type("2647.50");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(24, "CLEARED 2,647.50   STATEMENT 2,647.50   DIFFERENCE 0.00")) << screen();
  keys({"F2"});
  // The import has already marked the matched and added records R, so none is left to mark here.
  ASSERT_TRUE(waitRow(2, "RECONCILED TO 2,647.50 ON 06/15/26: 0 RECORDS MARKED R")) << screen();
  // The amounts are kept in cents: 2,647.50 is 264750.
  EXPECT_EQ(driveBytes('B', "RECONCIL.TXT"), "CH 2026-06-15 264750 264750\r\n");
  const std::string records = driveBytes('B', "TRANSACT.DAT");
  // Checked first, because substr below throws when its start lies past the end.
  ASSERT_EQ(records.size(), 5u * 128);
  for (int i = 0; i < 5; ++i) {
    const std::string one = records.substr(std::size_t(i) * 128, 128);
    // Byte 0 holds the mark and bytes 1 and 2 the account; the savings side of the transfer is
    // exempt, as only CH was reconciled.
    EXPECT_TRUE(one.substr(1, 2) != "CH" || one[0] == 'R') << i;
  }
}

}  // namespace
