// Transaction entry in a real terminal: a first transaction disk, an
// account opened, a transaction split over two index codes, and the
// register showing the balance; then back to the main menu.
#include <gtest/gtest.h>

#include "tests/e2e/road.h"

namespace {

using e2e::UserRoad;

// Drives the transaction module by keystrokes and checks each result twice, on the screen and in
// the bytes left on drive B. This test starts without a transaction disk and lets the program make
// one; the later tests write a disk with one account first, then import a statement or change a
// record. Each step waits for its prompt before the next keys go out, since keys sent early could
// land on the wrong screen.
TEST_F(UserRoad, OpenAnAccountAndEnterASplitTransaction) {
  startSuite();
  keys({"Enter", "Enter"});
  ASSERT_TRUE(waitRow(2, "DO YOU WANT TO INITIALIZE A TRANSACTION DATA DISK?(Y/N)")) << screen();
  keys({"y"});
  ASSERT_TRUE(waitRow(2, "IS THIS YOUR FIRST TRANSACTION DATA DISK?(Y/N)")) << screen();
  keys({"y"});
  ASSERT_TRUE(waitRow(2, "INSERT A BLANK, FORMATTED DISK IN DRIVE B")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(1, " Main Program")) << screen();
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // FUNCTIONS, Transaction Entry: the module of PROGRAM DISK 2, from drive A.
  keys({"Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(1, " Transaction Entry")) << screen();
  ASSERT_TRUE(waitRow(2, "ACCOUNTS     TRANSACTIONS     IMPORT     EXIT")) << screen();
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  keys({"Enter", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE A FREE SLOT FOR THE NEW ACCOUNT")) << screen();
  EXPECT_EQ(text(24, 6, 73), "SLOTS 1 TO 5: ACCOUNTS WHOSE UNCLEARED RECORDS A SECOND DISK CARRIES OVER");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(4, "OPEN AN ACCOUNT IN SLOT 1")) << screen();
  type("CH");
  keys({"Enter"});
  type("12-3456");
  keys({"Enter"});
  type("Checking");
  keys({"Enter", "Home"});
  type("1000");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "THE ACCOUNTS OF THIS TRANSACTION DISK")) << screen();
  EXPECT_EQ(text(7, 6, 68), "│  1 │ CH │ 12-3456              │ Checking         │     1,000.00 │");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  keys({"Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE ACCOUNT WHOSE REGISTER YOU WANT")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(6, "NO TRANSACTIONS YET: F1 ADDS ONE")) << screen();
  keys({"F1"});
  ASSERT_TRUE(waitRow(4, "NEW TRANSACTION: ACCOUNT CH  12-3456  Checking")) << screen();
  EXPECT_EQ(text(6, 22, 6), "061526");  // today's date to start with
  // Home goes back to the start of the field, so the typed date replaces the one offered.
  keys({"Home"});
  type("061026");
  keys({"Enter"});
  type("101");
  keys({"Enter"});
  type("Supermarket");
  keys({"Enter"});
  type("45.50");
  // The first Enter leaves the amount, the second passes the field after it, and Home starts the
  // first split's amount, where 30 replaces what is there.
  keys({"Enter", "Enter", "Home"});
  type("30");
  keys({"Enter"});
  ASSERT_TRUE(waitText(14, 10, "15.50")) << screen();  // the rest goes to the next split
  type("0401");
  keys({"Enter"});
  ASSERT_TRUE(waitText(13, 30, "FOOD / Groceries")) << screen();
  // Enter accepts the 15.50 already filled in for the second split, so only its code has to be
  // typed.
  keys({"Enter"});
  type("0702");
  keys({"Enter"});

  ASSERT_TRUE(waitRow(6, "Supermarket")) << screen();
  // 1,000.00 - 45.50 = 954.50. With two splits there is no single index code to show, so the
  // column reads SPLT.
  EXPECT_EQ(text(6, 2, 78),
            "06/10/26 101   Supermarket                           -45.50        954.50 SPLT");
  EXPECT_EQ(text(3, 56, 24), "BALANCE           954.50");

  const std::string record = driveBytes('B', "TRANSACT.DAT");
  ASSERT_EQ(record.size(), 128u);
  // Amounts are kept in cents, right-aligned: 7 characters for the amount from offset 44 and 9 for
  // the running balance from offset 51. The payment is stored as 4550 without a sign, although the
  // register shows -45.50.
  EXPECT_EQ(record.substr(0, 60), " CH101  061026Supermarket                      4550    95450");
  // Each split takes 11 characters, 7 for cents and 4 for the index code: 3000 with 0401, then
  // 1550 with 0702. Six splits fill offsets 60 to 125, and the four unused ones hold a zero amount
  // and code 0000.
  EXPECT_EQ(record.substr(60, 22), "   30000401   15500702");
  EXPECT_EQ(record.substr(82, 44), e2e::repeatedText("    0000000", 4));
  // The explicit length of 6 keeps the zero bytes; without it the string would end at the first
  // one.
  EXPECT_EQ(driveBytes('B', "TRECORD.CNT"), std::string("\x01\x00\x01\x00\x00\x00", 6));
  const std::string account = driveBytes('B', "GENERAL.INF").substr(0, 146);
  // The opening balance at offset 38 stays 1000.00 after the payment; only the current balance at
  // offset 136 moves to 954.50.
  EXPECT_EQ(account.substr(0, 48), "CH12-3456             Checking        0001000.00");
  EXPECT_EQ(account.substr(136, 10), "0000954.50");

  // Back to the main menu, which opens on FUNCTIONS.
  keys({"Escape"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();
  keys({"Right", "Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(1, " Main Program")) << screen();
  ASSERT_TRUE(waitColour(2, 13, 0, 7)) << screen();
}

}  // namespace

namespace {

// A transaction disk in B with account A1 (111-222, opening 2,000.00) and
// the program disk's category titles.
void writeAccountDisk(const e2e::fs::path& b) {
  // Account records are 146 characters long. The first gets its code, number, title and opening
  // balance in characters 0 to 47 and its current balance in 136 to 145; the replacements match
  // those widths, so the file keeps its size.
  std::string general(15 * 146, ' ');
  general.replace(0, 48, "A1111-222             Main checking   0002000.00");
  general.replace(136, 10, "0002000.00");
  e2e::spill(b / "GENERAL.INF", general);
  e2e::spill(b / "TRANSACT.DAT", "");
  e2e::spill(b / "TRECORD.CNT", std::string("\x00\x00\x01\x00\x00\x00", 6));
  e2e::spill(b / "TRCAT.DAT", e2e::slurp(e2e::fs::path(PROGRAM_DISK) / "bucat.dat"));
  // A rule is an index code, two spaces and the text to look for in a description. These two cover
  // the payroll and market lines of the imported statement but not the power bill.
  e2e::spill(b / "RULES.TXT", "0401  CORNER MARKET\r\n0101  PAYROLL\r\n");
}

// Imports three bank lines, two of which match a rule on the disk, then codes the third by hand in
// the register. Giving that code makes the program offer a new rule, which must be added after the
// existing ones.
TEST_F(UserRoad, ImportAStatementInTheModuleAndGiveTheRestACode) {
  writeAccountDisk(drive('B'));
  e2e::spill(machine / "imports" / "june.csv",
             "Date,Description,Amount\r\n2026-06-01,PAYROLL ACME,3100.00\r\n"
             "2026-06-05,CORNER MARKET,-84.37\r\n2026-06-12,CITY POWER 0042,-61.20\r\n");
  startSuite();
  keys({"Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(1, " Transaction Entry")) << screen();
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();
  keys({"Right", "Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(5, "june.csv")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE ACCOUNT THIS STATEMENT BELONGS TO")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "IMPORT THESE 3 TRANSACTIONS?(Y/N)")) << screen();
  EXPECT_EQ(text(5, 2, 78), "06/01/26 PAYROLL ACME                      3,100.00 0101 INCOME / Salary/Wages");
  EXPECT_EQ(text(7, 2, 78), "06/12/26 CITY POWER 0042                     -61.20 0000 (NO CODE YET)        ");
  EXPECT_EQ(e2e::trimmed(row(23)), "imported 3, duplicates skipped 0, without index code 1");
  EXPECT_EQ(driveBytes('B', "TRANSACT.DAT"), "");  // nothing before the Y
  keys({"y"});
  ASSERT_TRUE(waitRow(2, "imported 3, duplicates skipped 0, without index code 1")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // The register: the uncoded payment is the last line; give it 0302.
  keys({"Left", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE ACCOUNT WHOSE REGISTER YOU WANT")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(8, "CITY POWER 0042")) << screen();
  // The balance runs through all three imported lines: 2,000.00 + 3,100.00 - 84.37 - 61.20 =
  // 4,954.43.
  EXPECT_EQ(text(8, 2, 78), "06/12/26       CITY POWER 0042                R      -61.20      4,954.43 0000");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(4, "CHANGE RECORD 3")) << screen();
  // Six Enters pass the date, number, description, amount, the field after it and the split
  // amount, leaving the cursor on the split's index code.
  keys({"Enter", "Enter", "Enter", "Enter", "Enter", "Enter", "Home"});
  type("0302");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "A RULE GIVES 0302 TO DESCRIPTIONS HOLDING: CITY POWER 0042")) << screen();
  // The offered text is the whole description, with 0042 at its end. Typing from Home replaces all
  // of it, so the saved rule holds just CITY POWER.
  keys({"Home"});
  type("CITY POWER");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "USE THE COMMAND KEYS SHOWN BELOW")) << screen();
  EXPECT_EQ(text(8, 76, 4), "0302");
  EXPECT_EQ(driveBytes('B', "RULES.TXT"), "0401  CORNER MARKET\r\n0101  PAYROLL\r\n0302  CITY POWER\r\n");
  const std::string records = driveBytes('B', "TRANSACT.DAT");
  ASSERT_EQ(records.size(), 3u * 128);
  // Record 3 starts at offset 2 x 128 = 256. Its amount and its only split both hold 6120 cents,
  // and the split now carries 0302.
  EXPECT_EQ(records.substr(256, 82),
            "RA1     061226CITY POWER 0042                  6120   495443   61200302    0000000");
  EXPECT_EQ(driveBytes('B', "GENERAL.INF").substr(136, 10), "0004954.43");
}

}  // namespace

namespace {

// Changing a record's amount in a real terminal: 99 typed over 132.45 is
// 99.00, and its one split follows.
TEST_F(UserRoad, TypingOverARecordsAmountReplacesIt) {
  // This must come first: it writes an empty TRANSACT.DAT and a matching count, which the lines
  // below replace with one record.
  writeAccountDisk(drive('B'));
  // The record has to come to exactly 128 characters: 60 up to the balance, 11 for the used split,
  // 5 x 11 for the empty ones and 2 spaces. Its balance is 2,000.00 - 132.45 = 1,867.55.
  std::string record = " A1101  061026Corner market                   13245   186755";
  record += "  132450401" + e2e::repeatedText("    0000000", 5) + "  ";
  e2e::spill(drive('B') / "TRANSACT.DAT", record);
  e2e::spill(drive('B') / "TRECORD.CNT", std::string("\x01\x00\x01\x00\x00\x00", 6));
  startSuite();
  keys({"Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(1, " Transaction Entry")) << screen();
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();
  keys({"Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE ACCOUNT WHOSE REGISTER YOU WANT")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(6, "Corner market")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(4, "CHANGE RECORD 1")) << screen();
  keys({"Enter", "Enter", "Enter"});
  type("99");
  // The blanks after 99 show that nothing of the old 132.45 is left behind in the field.
  ASSERT_TRUE(waitText(9, 22, "99        ")) << screen();
  keys({"Enter"});
  // The split was never edited; it takes the new total when the amount field is left.
  ASSERT_TRUE(waitText(13, 10, "99.00")) << screen();
  keys({"Enter", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(6, "-99.00")) << screen();
  EXPECT_EQ(text(6, 2, 78), "06/10/26 101   Corner market                         -99.00      1,901.00 0401");
  const std::string saved = driveBytes('B', "TRANSACT.DAT");
  ASSERT_EQ(saved.size(), 128u);
  // From offset 44 come the amount, the balance and the first two splits: 9900, then 200000 - 9900
  // = 190100, then 9900 with its old code 0401, then an empty split.
  EXPECT_EQ(saved.substr(44, 38), "   9900   190100   99000401    0000000");
}

}  // namespace
