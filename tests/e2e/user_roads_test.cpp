// The user's roads through the whole suite: the real start step and module
// programs in a tmux window of 80 x 25, keys as the terminal sends them,
// and the screen, the diskettes and the printer file read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/transaction_files.h"
#include "formats/transaction_records.h"
#include "tests/e2e/road.h"

namespace {

using e2e::contains;
using e2e::crlfLines;
using e2e::UserRoad;
namespace fs = std::filesystem;

const fs::path kProgramDisk = PROGRAM_DISK;

// ---- A transaction data disk, written with the record layouts of the disk

std::string accountRecord(const std::string& id, const std::string& number, const std::string& description) {
  // Field positions count from 1 and include both ends: the number in 3 to 22 has 20 characters,
  // the description in 23 to 38 has 16.
  formats::AccountRecord r;
  formats::setField(r.bytes, 1, 2, id);
  formats::setField(r.bytes, 3, 22, number);
  formats::setField(r.bytes, 23, 38, description);
  return r.bytes;
}

struct Group {
  long cents;
  std::string code;  // category and subcategory, two digits each
};

std::string transaction(const std::string& id, const std::string& reference, const std::string& date,
                        const std::string& description, const std::vector<Group>& groups) {
  // The amount and balance fields get the formats' own "zero" and "no balance" values; the money
  // the tests count on sits in the distribution groups.
  formats::TransactionRecord r;
  formats::setField(r.bytes, 2, 3, id);
  formats::setField(r.bytes, 4, 8, reference);
  formats::setField(r.bytes, 9, 14, date);
  formats::setField(r.bytes, 15, 44, description);
  formats::setField(r.bytes, 45, 51, formats::kZeroAmount);
  formats::setField(r.bytes, 52, 60, formats::kNoBalance);
  for (int g = 0; g < formats::kDistributionGroups; ++g) {
    // A group takes 11 bytes from position 61 on, so the first fills 61 to 71 and the second 72 to
    // 82. Places without a group get the empty pattern.
    int at = 61 + g * 11;
    std::string bytes = formats::kEmptyGroup;
    if (g < int(groups.size())) {
      std::string cents = std::to_string(groups[std::size_t(g)].cents);
      // The cents are right-aligned in 7 characters and followed by the 4-digit code: 125000 with
      // 0201 gives " 1250000201". More than 7 digits would make the unsigned width wrap round, so
      // amounts must stay below 100000.00.
      bytes = std::string(7 - cents.size(), ' ') + cents + groups[std::size_t(g)].code;
    }
    formats::setField(r.bytes, at, at + 10, bytes);
  }
  return r.bytes;
}

void writeTransactionDisk(const fs::path& folder, const std::vector<std::string>& accounts,
                          const std::vector<std::string>& transactions) {
  std::vector<std::string> slots = accounts;
  // The account file has a fixed number of slots. Blank records fill the rest, and accounts beyond
  // that number would be cut off.
  slots.resize(formats::kAccountSlots, std::string(formats::kAccountRecordLength, ' '));
  e2e::spill(folder / "GENERAL.INF", formats::joinRecords(slots, formats::kAccountRecordLength));
  e2e::spill(folder / "TRANSACT.DAT", formats::joinRecords(transactions, formats::kTransactionRecordLength));
  // The count must agree with the records in TRANSACT.DAT, so it is taken from the same vector. It
  // is stored as a 16-bit number.
  e2e::spill(folder / "TRECORD.CNT", formats::encodeCount(std::int16_t(transactions.size()), 1, 0));
}

// A year of figures for the reports: income 3000 a month, Rent 1200 and
// Groceries 400 budgeted every month; for January to June the actual
// income is 3100, the rent 1200 and the groceries 500.
core::BudgetData reportFigures() {
  // The arguments of budget and actual are category, month and subcategory, counted from 1. From
  // July on the actual amounts stay zero, which gives the reports a half year without figures.
  core::BudgetData data = e2e::freshBudget();
  for (int m = 1; m <= 12; ++m) {
    data.budget(1, m, 1) = 3000;
    data.budget(2, m, 1) = 1200;
    data.budget(4, m, 1) = 400;
  }
  for (int m = 1; m <= 6; ++m) {
    data.actual(1, m, 1) = 3100;
    data.actual(2, m, 1) = 1200;
    data.actual(4, m, 1) = 500;
  }
  return data;
}

// Two halves: the files that initializing leaves in drive B are checked byte by byte, then the
// budget menu loads that same disk and must show a table of zeros.
TEST_F(UserRoad, InitializeABudgetDiskThenViewTheMonthTable) {
  startSuite();
  // Enter opens the first menu, Down goes to its second item, and Enter takes it.
  keys({"Enter", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "DO YOU WANT TO INITIALIZE A BUDGET DATA DISK?(Y/N)")) << screen();
  EXPECT_EQ(text(1, 56, 24), " Initialize Budget Disk ");
  keys({"y"});
  ASSERT_TRUE(waitText(2, 3, "INSERT A BLANK, FORMATTED DISK IN DRIVE B AND PRESS THE ENTER KEY"))
      << screen();
  EXPECT_EQ(row(25), "  <Esc> MENU");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(1, " Main Program")) << screen();

  // The case of these names does not matter, since driveFile compares without regard to it.
  const char* files[] = {"bucat.dat", "buval.dat", "acval.dat", "in.st",    "in.idx",
                         "ba.st",     "ba.idx",    "ws.inf",    "ws.dat",   "gi.dat",
                         "ii.dat",    "plan",      "year.dat",  "memo.dat"};
  for (const char* f : files) EXPECT_FALSE(e2e::driveFile(drive('B'), f).empty()) << f;
  // The list above proves that the 14 files are there; the count proves that nothing else was left
  // on the disk.
  EXPECT_EQ(std::distance(fs::directory_iterator(drive('B')), fs::directory_iterator()), 14);
  for (const char* f : {"buval.dat", "acval.dat"}) {
    const std::string bytes = driveBytes('B', f);
    // There are 14 categories x 12 months x 10 subcategories = 1680 amounts, and " 0 " with its CR
    // LF takes 5 bytes, 8400 in all.
    EXPECT_EQ(bytes.size(), 1680u * 5) << f;
    EXPECT_EQ(crlfLines(bytes), std::vector<std::string>(1680, " 0 ")) << f;
  }
  EXPECT_EQ(driveBytes('B', "year.dat"), "\"2026\"\r\n");
  EXPECT_EQ(driveBytes('B', "memo.dat"), e2e::freshMemo());

  // FUNCTIONS, Budgeting, N: the budget menu loads the new disk.
  openBudgetMenu();
  EXPECT_EQ(text(1, 69, 11), " Budgeting ");
  // Black on light grey marks the current menu; the others are light grey on black.
  EXPECT_TRUE(coloured(2, 5, 0, 7)) << "FUNCTIONS is the current menu";

  chooseBudgetItem(2, 1, " View by Month");
  ASSERT_TRUE(waitRow(4, "Budget And Actual Amounts By Month")) << screen();
  EXPECT_EQ(text(4, 22, 36), " Budget And Actual Amounts By Month ");
  EXPECT_EQ(text(6, 4, 73), "       Month          Budget   %  Bgt   Actual   %  Act   $  Dif   %  Mth");
  EXPECT_EQ(text(8, 4, 74), "January                     0        0        0        0        0        0");
  EXPECT_EQ(text(19, 4, 9), "December ");
  // The total row has N/A in its last column, where the month rows show a figure.
  EXPECT_EQ(text(21, 4, 74), "Total                       0        0        0        0        0      N/A");
  EXPECT_EQ(row(25), "  <Esc> MENU  <F1> VIEW CATEGORY BY MONTH");

  keys({"Escape"});
  backInBudgetMenu();
  // On return the bar stands on the menu the item was taken from, here the second, and FUNCTIONS
  // is back in plain colours.
  EXPECT_TRUE(coloured(2, 18, 0, 7)) << "the bar opens on BUDGET/ACTUAL\n" << screen();
  EXPECT_TRUE(coloured(2, 5, 7, 0));
}

// The second question, whether this is the first transaction disk, is answered with Y, and the
// resulting files must be the empty forms with blank records and zero transactions.
TEST_F(UserRoad, InitializeAFirstTransactionDisk) {
  startSuite();
  keys({"Enter", "Enter"});
  ASSERT_TRUE(waitRow(2, "DO YOU WANT TO INITIALIZE A TRANSACTION DATA DISK?(Y/N)")) << screen();
  keys({"y"});
  ASSERT_TRUE(waitRow(2, "IS THIS YOUR FIRST TRANSACTION DATA DISK?(Y/N)")) << screen();
  keys({"y"});
  ASSERT_TRUE(waitRow(2, "INSERT A BLANK, FORMATTED DISK IN DRIVE B AND PRESS THE ENTER KEY")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(1, " Main Program")) << screen();

  EXPECT_EQ(driveBytes('B', "GENERAL.INF"), std::string(15 * 146, ' '));
  // The length is given because the text holds NUL bytes; without it the string would end before
  // its first byte.
  EXPECT_EQ(driveBytes('B', "TRECORD.CNT"), std::string("\0\0\1\0\0\0", 6));
  EXPECT_EQ(driveBytes('B', "LSTSEARC.DAT"), std::string(3000 * 2, ' '));
  EXPECT_EQ(driveBytes('B', "AUTOTR.DAT"), std::string(24 * 128, ' '));
  // driveBytes returns an empty string for a missing file too, so the existence of the empty file
  // has to be checked apart from its contents.
  EXPECT_FALSE(e2e::driveFile(drive('B'), "TRANSACT.DAT").empty());
  EXPECT_EQ(driveBytes('B', "TRANSACT.DAT"), "");
  EXPECT_EQ(driveBytes('B', "memo.dat"), e2e::freshMemo());

  // The category lists are the program disk's templates, written in the
  // same item forms.
  EXPECT_EQ(crlfLines(driveBytes('B', "trcat.dat")).size(), 154u);
  // The 154 lines are 14 categories x 11 titles, the category's own and those of its 10
  // subcategories.
  EXPECT_EQ(driveBytes('B', "trcat.dat"), e2e::slurp(kProgramDisk / "bucat.dat"));
  EXPECT_EQ(driveBytes('B', "alcat.dat"), e2e::slurp(kProgramDisk / "alcat.dat"));
}

// Changes one title and one amount, then reads the files back to show that the rest of the data
// set is as it was. The second item also shows that the title reaches another screen.
TEST_F(UserRoad, NameACategoryAndSetAnAmount) {
  // A failed ASSERT inside a helper leaves just that helper. The wrapper ends the test as well, so
  // it does not go on typing into a wrong screen.
  ASSERT_NO_FATAL_FAILURE(startInBudgetMenu(e2e::freshBudget()));

  // Modify Category Titles: the field opens on INCOME; Home clears it.
  chooseBudgetItem(1, 2, " Modify Category Titles");
  ASSERT_TRUE(waitRow(2, "ENTER CATEGORY DESCRIPTION")) << screen();
  EXPECT_EQ(text(4, 3, 24), " Modify Category Titles ");
  EXPECT_EQ(text(7, 4, 20), "INCOME              ");
  EXPECT_TRUE(coloured(7, 4, 15, 4)) << "the title under the bar is an open field";
  keys({"Home"});
  type("Household Pay");
  ASSERT_TRUE(waitText(7, 4, "Household Pay       ")) << screen();
  keys({"Enter"});
  // White on red marks the title being edited, so its move to row 8 shows that Enter took the
  // first title and went on.
  ASSERT_TRUE(waitColour(8, 4, 15, 4)) << "the bar moves to HOUSING";
  EXPECT_TRUE(coloured(7, 4, 7, 0));
  keys({"Escape"});
  ASSERT_TRUE(waitRow(2, "DO YOU WANT TO UPDATE BUDGET INDEX INFO ON YOUR TRANSACTION DATA DISK? (Y/N)"))
      << screen();
  EXPECT_EQ(row(25), "  <Esc> MENU");
  // N declines the update of the transaction disk, which is why no trcat.dat may appear in drive B
  // afterwards.
  keys({"n"});
  backInBudgetMenu();
  std::vector<std::string> titles = crlfLines(driveBytes('B', "bucat.dat"));
  ASSERT_EQ(titles.size(), 154u);
  // An edited title is stored at the field's full width, 13 letters and 7 blanks, while an
  // untouched one such as HOUSING keeps its short form.
  EXPECT_EQ(titles[0], "\"Household Pay       \"");
  // With 11 titles to a category, index 11 is the first title of category 2.
  EXPECT_EQ(titles[11], "\"HOUSING\"") << "the other titles stay as they were";
  EXPECT_TRUE(e2e::driveFile(drive('B'), "trcat.dat").empty());

  // Modify Budget Amounts: March, HOUSING, Rent/Mortgage 1250.
  chooseBudgetItem(1, 1, " Modify Budget Amounts");
  ASSERT_TRUE(waitRow(25, "SELECT MONTH")) << screen();
  // The box of months opens on January, so Down twice reaches March.
  keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(4, "Month: March")) << screen();
  EXPECT_EQ(text(4, 65, 14), " Month: March ");
  EXPECT_EQ(text(7, 4, 20), "Household Pay       ") << "the new title travelled with the data set";
  keys({"Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "ENTER BUDGET AMOUNTS (Rent/Mortgage)")) << screen();
  EXPECT_EQ(text(5, 51, 28), "          HOUSING           ");
  EXPECT_EQ(text(8, 52, 26), "Rent/Mortgage     0       ");
  type("1250");
  // While it is being typed the amount stands at the left of its 8-character field; after Enter it
  // is shown right-aligned.
  ASSERT_TRUE(waitText(8, 70, "1250    ")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "ENTER BUDGET AMOUNTS (Property Taxes)")) << screen();
  EXPECT_EQ(text(8, 70, 8), "    1250");
  EXPECT_EQ(text(19, 52, 26), "Total                 1250");
  EXPECT_EQ(text(8, 25, 8), "    1250");
  EXPECT_TRUE(coloured(8, 25, 15, 4)) << "the category's Budget cell is brought up to date";
  // Row 22 holds total expenses and row 23 net income: no income less 1250 gives -1250, brought up
  // to date while the subcategory box is still open.
  EXPECT_EQ(text(22, 24, 9), "     1250");
  EXPECT_EQ(text(22, 60, 9), "     1250");
  EXPECT_EQ(text(23, 24, 9), "    -1250");
  keys({"Escape"});
  ASSERT_TRUE(waitRow(2, "USE THE COMMAND KEYS SHOWN BELOW")) << screen();
  // HOUSING has the whole 1250 of the budgeted expenses, hence 100 percent. Nothing was spent, so
  // the difference is 1250 and the last column 0.
  EXPECT_EQ(text(8, 4, 74), "HOUSING                  1250      100        0        0     1250        0");
  keys({"Escape"});
  ASSERT_TRUE(waitRow(25, "SELECT MONTH")) << screen();
  keys({"Escape"});
  backInBudgetMenu();

  std::array<float, core::kAmounts> expected{};
  // Comparing the whole array, zero but for this one element, also catches an amount stored in a
  // second place.
  expected[std::size_t(core::BudgetData::amountIndex(2, 3, 1))] = 1250;
  EXPECT_EQ(e2e::amountsOf(e2e::driveFile(drive('B'), "buval.dat")), expected);
  // Amounts run by category, then month, then subcategory: (2 - 1) x 120 + (3 - 1) x 10 + (1 - 1)
  // = 140, counted from 0.
  EXPECT_EQ(crlfLines(driveBytes('B', "buval.dat"))[140], "1250");
  EXPECT_EQ(crlfLines(driveBytes('B', "bucat.dat"))[0], "\"Household Pay       \"");
}

// March is copied to April through July. The figures are placed so that a wrong source month, a
// range one month too long, a merge instead of a replacement or a touched actual amount would each
// show.
TEST_F(UserRoad, CopyAMonthsBudgetIntoARange) {
  core::BudgetData data = e2e::freshBudget();
  data.budget(2, 3, 1) = 1250;
  data.budget(4, 3, 3) = 75.5f;
  // February lies before the source month and must keep its income.
  data.budget(1, 2, 1) = 3000;
  data.budget(2, 4, 2) = 40;   // April: replaced by March's 0
  data.budget(2, 8, 1) = 999;  // August: outside the range
  // May is inside the destination range, but this is an actual amount, so it has to survive the
  // copy.
  data.actual(2, 5, 1) = 10;
  ASSERT_NO_FATAL_FAILURE(startInBudgetMenu(data));

  chooseBudgetItem(1, 4, " Copy Budget Amounts");
  ASSERT_TRUE(waitRow(2, "CHOOSE THE SOURCE MONTH CONTAINING THE BUDGET AMOUNTS TO BE COPIED")) << screen();
  EXPECT_EQ(text(5, 16, 13), "   SOURCE    ");
  EXPECT_EQ(text(5, 51, 13), " DESTINATION ");
  keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE DESTINATION MONTH(S) TO RECEIVE THE BUDGET AMOUNTS")) << screen();
  ASSERT_TRUE(waitRow(25, "SELECT STARTING MONTH")) << screen();
  // Down three times from January gives April as the first month; three more below give July as
  // the last.
  keys({"Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(25, "<Esc> ESCAPE <\u2191 \u2193> SELECT ENDING MONTH <Enter> ENTER ENDING MONTH <F5> RESET"))
      << screen();
  keys({"Down", "Down", "Down"});
  // Month m stands on row 6 + m, so July is row 13. Waiting for the last month first lets the
  // marking finish before the other rows are read.
  ASSERT_TRUE(waitColour(13, 52, 15, 4)) << "April to July are marked\n" << screen();
  for (int r = 10; r <= 13; ++r) EXPECT_TRUE(coloured(r, 52, 15, 4)) << "row " << r;
  // August, one row below the range, must stay unmarked.
  EXPECT_TRUE(coloured(14, 52, 7, 0));
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE SOURCE MONTH")) << screen();
  // The disk still holds the amounts as first written, although the copy was accepted on the
  // screen; they are saved on Escape.
  EXPECT_EQ(driveBytes('B', "buval.dat"), formats::encodeAmounts(data.budgetAmounts))
      << "nothing is written before the function is left";
  keys({"Escape"});
  backInBudgetMenu();

  core::BudgetData copied = data;
  // The right-hand side reads March from the untouched data. Zeros are copied too, which turns
  // April's 40 into 0.
  for (int m = 4; m <= 7; ++m)
    for (int c = 1; c <= 14; ++c)
      for (int sub = 1; sub <= 10; ++sub) copied.budget(c, m, sub) = data.budget(c, 3, sub);
  EXPECT_EQ(e2e::amountsOf(e2e::driveFile(drive('B'), "buval.dat")), copied.budgetAmounts);
  std::vector<std::string> lines = crlfLines(driveBytes('B', "buval.dat"));
  ASSERT_EQ(lines.size(), 1680u);
  // July's copy of the 75.5 shows that the fraction is kept in the text form too.
  EXPECT_EQ(lines[std::size_t(core::BudgetData::amountIndex(4, 7, 3))], "75.5");
  EXPECT_EQ(driveBytes('B', "bucat.dat"), formats::encodeTitles(data));
  EXPECT_EQ(driveBytes('B', "acval.dat"), formats::encodeAmounts(data.actualAmounts));
}

// Follows posting across two diskettes: the transaction disk replaces the budget disk in drive B
// for reading, and the budget disk must come back before the result is saved.
TEST_F(UserRoad, PostActualAmountsFromATransactionDisk) {
  core::BudgetData data = e2e::freshBudget();
  data.budget(2, 3, 1) = 1200;
  data.actual(3, 1, 1) = 55;  // rebuilt from nothing: gone afterwards
  // Seven records cover the cases. 101 has two groups, d102 is income and 105 has a blank account,
  // which counts as cash; these are posted. 103 has category 15, beyond the 14 there are, 104 is
  // from 2025, the one with reference b is a balance, and 106 belongs to the account that is
  // switched off; none of these reaches the actual amounts.
  writeTransactionDisk(machine / "disks" / "transactions",
                       {accountRecord("01", "111-222", "Checking"), accountRecord("02", "333-444", "Savings")},
                       {
                           transaction("01", "101", "031526", "Rent", {{125000, "0201"}, {12345, "0402"}}),
                           transaction("01", "d102", "041526", "Pay", {{300000, "0101"}}),
                           transaction("01", "103", "051526", "Odd code", {{5000, "1501"}}),
                           transaction("01", "104", "031525", "Last year", {{7000, "0201"}}),
                           transaction("  ", "105", "061526", "Cash", {{4000, "0501"}}),
                           transaction("01", "b", "011526", "Balance", {{99900, "0201"}}),
                           transaction("02", "106", "031526", "Excluded", {{8800, "0201"}}),
                       });
  ASSERT_NO_FATAL_FAILURE(startInBudgetMenu(data));

  // The budget disk is in the drive, so budpost asks for the other one.
  chooseBudgetItem(1, 5, " Update Actual Amounts");
  ASSERT_TRUE(waitRow(2, "INSERT YOUR TRANSACTION DATA DISK IN DRIVE B AND PRESS THE ENTER KEY")) << screen();
  keys({"F6"});
  ASSERT_TRUE(waitRow(6, "CHANGE DISKETTES")) << screen();
  keys({"b"});
  ASSERT_TRUE(waitRow(7, "Diskette for drive B:")) << screen();
  // The new disk folder is offered by its folder name, in the list that starts on row 9.
  EXPECT_EQ(text(9, 22, 12), "transactions");
  keys({"Enter"});
  ASSERT_TRUE(waitGone("CHANGE DISKETTES")) << screen();
  // Drive B has become a symbolic link, with a target relative to the machine folder.
  EXPECT_EQ(fs::read_symlink(drive('B')), fs::path("disks") / "transactions");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "USE THE KEYS BELOW TO SELECT THE ACCOUNTS TO BE INCLUDED AS ACTUAL AMOUNTS"))
      << screen();
  EXPECT_EQ(text(7, 15, 52), "\u2502  YES  \u2502 01 111-222              Checking         \u2502");
  // The 15 account slots fill rows 7 to 21, so cash transactions come on row 22. Both rows start
  // at YES.
  EXPECT_EQ(text(22, 15, 52), "\u2502  YES  \u2502                         Cash Transactions\u2502");
  // Down goes to account 02 and Enter turns its YES into NO, which keeps the 88.00 of transaction
  // 106 out.
  keys({"Down", "Enter"});
  ASSERT_TRUE(waitText(8, 18, "NO ")) << screen();

  keys({"F2"});
  ASSERT_TRUE(waitRow(2, "WHAT YEAR'S TRANSACTIONS ARE TO BE TRANSFERRED?")) << screen();
  type("26");
  ASSERT_TRUE(waitText(2, 60, "26")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "DO YOU WANT A PRINTOUT OF NON-TRANSFERABLE INDEX CODES?(Y/N)")) << screen();
  keys({"n"});
  ASSERT_TRUE(waitRow(2, "DO YOU WANT TO LOAD IN ADDITIONAL DATA FROM ANOTHER TRANSACTION FILE?(Y/N)"))
      << screen();
  // Only the group with code 1501 cannot be carried over.
  EXPECT_EQ(text(4, 27, 28), "NON-TRANSFERABLE INDEX CODES");
  // The first column is 3, as the record is the third in the file. The stored date 051526 is shown
  // as 05/15/26 and 5000 cents as 50.00.
  EXPECT_EQ(text(7, 3, 76), "     3   01   103    05/15/26 Odd code                          50.00   1501");
  // An empty next row shows that the records left out for their year, account or balance are not
  // reported as bad codes.
  EXPECT_EQ(row(8), "");

  // The save asks for the budget disk back.
  keys({"n"});
  ASSERT_TRUE(waitRow(2, "INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY")) << screen();
  keys({"F6"});
  ASSERT_TRUE(waitRow(6, "CHANGE DISKETTES")) << screen();
  keys({"b"});
  ASSERT_TRUE(waitRow(7, "Diskette for drive B:")) << screen();
  EXPECT_EQ(text(9, 22, 7), "drive-B") << "the plain folder B/ went into disks/";
  keys({"Up", "Enter"});
  ASSERT_TRUE(waitGone("CHANGE DISKETTES")) << screen();
  keys({"Enter"});
  backInBudgetMenu();
  EXPECT_TRUE(coloured(2, 5, 0, 7)) << "the bar opens on FUNCTIONS";

  // The first change of disks moved the plain folder B to this place. The files are read here and
  // the link is checked separately.
  const fs::path budgetDisk = machine / "disks" / "drive-B";
  EXPECT_EQ(fs::read_symlink(drive('B')), fs::path("disks") / "drive-B");
  core::BudgetData posted = data;
  // Posting replaces the actual amounts instead of adding to them, so the 55 set for January must
  // be gone.
  posted.actualAmounts.fill(0);
  // 125000 cents become 1250 in March, and below, 12345 become 123.45 from the same transaction's
  // second group.
  posted.actual(2, 3, 1) = 1250;
  posted.actual(4, 3, 2) = 123.45f;
  posted.actual(1, 4, 1) = 3000;
  posted.actual(5, 6, 1) = 40;
  EXPECT_EQ(e2e::amountsOf(e2e::driveFile(budgetDisk, "acval.dat")), posted.actualAmounts);
  std::vector<std::string> lines = crlfLines(e2e::slurp(e2e::driveFile(budgetDisk, "acval.dat")));
  ASSERT_EQ(lines.size(), 1680u);
  EXPECT_EQ(lines[std::size_t(core::BudgetData::amountIndex(4, 3, 2))], "123.45");
  EXPECT_EQ(e2e::slurp(e2e::driveFile(budgetDisk, "year.dat")), "\"2026\"\r\n");
  EXPECT_EQ(e2e::slurp(e2e::driveFile(budgetDisk, "buval.dat")), formats::encodeAmounts(data.budgetAmounts));
  // The amounts must not have been saved on the transaction disk while it was in the drive.
  EXPECT_TRUE(e2e::driveFile(machine / "disks" / "transactions", "acval.dat").empty());
}

// Shows one set of figures in two tables and two charts. Coming back to the budget menu between
// them makes the next item start from a known place.
TEST_F(UserRoad, TablesABarChartAndAnXChart) {
  ASSERT_NO_FATAL_FAILURE(startInBudgetMenu(reportFigures()));

  // View by Category, January through March.
  chooseBudgetItem(2, 2, " View by Category");
  chooseMonthRange(1, 3);
  ASSERT_TRUE(waitRow(4, "Budget And Actual Amounts By Category")) << screen();
  EXPECT_EQ(text(4, 3, 39), " Budget And Actual Amounts By Category ");
  EXPECT_EQ(text(4, 55, 23), " January Through March ");
  // Three months of income: 3 x 3000 = 9000 budgeted and 3 x 3100 = 9300 actual. The difference is
  // actual less budget, +300, and 9300 / 9000 gives 103 percent.
  EXPECT_EQ(text(7, 25, 53), "    9000 ********     9300 ********      300      103");
  // Percentages are of total expenses: 3600 of 4800 is 75, and 3600 of 5100 is 70.6, shown as 71.
  EXPECT_EQ(text(8, 4, 74), "HOUSING                  3600       75     3600       71        0      100");
  // For an expense the difference is budget less actual, so spending 1500 against 1200 gives -300,
  // and 125 percent of the budget.
  EXPECT_EQ(text(10, 4, 74), "FOOD                     1200       25     1500       29     -300      125");
  EXPECT_EQ(text(22, 4, 74), "Total Expenses           4800      100     5100      100     -300      N/A");
  // Net income is 9000 - 4800 budgeted and 9300 - 5100 actual, 4200 both times, so the difference
  // is 0.
  EXPECT_EQ(text(23, 4, 65), "Net Income               4200              4200                 0");
  EXPECT_EQ(row(25), "  <Esc> ESCAPE  <\u2191 \u2193> SELECT CATEGORY  <F1> VIEW SUBCATEGORIES");
  EXPECT_TRUE(coloured(7, 4, 15, 4));

  // F1 on HOUSING: its subcategories in a box over the table.
  keys({"Down", "F1"});
  ASSERT_TRUE(waitRow(5, "Budget/Actual Amounts For HOUSING")) << screen();
  EXPECT_EQ(text(5, 3, 35), " Budget/Actual Amounts For HOUSING ");
  EXPECT_EQ(text(8, 4, 74), "Rent/Mortgage            3600      100     3600      100        0      100");
  EXPECT_EQ(text(19, 4, 74), "Total                    3600      100     3600      100        0      N/A");
  keys({"Escape"});
  ASSERT_TRUE(waitRow(25, "VIEW SUBCATEGORIES")) << screen();
  EXPECT_EQ(text(10, 4, 4), "FOOD") << "the table is back under the box";
  keys({"Escape"});
  ASSERT_TRUE(waitRow(25, "SELECT STARTING MONTH")) << screen();
  keys({"Escape"});
  backInBudgetMenu();

  // View by Month: income less expenses, month by month.
  chooseBudgetItem(2, 1, " View by Month");
  ASSERT_TRUE(waitRow(5, "Net Income")) << screen();
  // January nets 3000 - 1600 = 1400 budgeted and 3100 - 1700 = 1400 actual. These are 1400 of
  // 16800, or 8 percent, and 1400 of 8400, or 17 percent.
  EXPECT_EQ(text(8, 4, 74), "January                  1400        8     1400       17        0      100");
  EXPECT_EQ(text(14, 4, 74), "July                     1400        8        0        0    -1400        0");
  // The percentage totals add up the rounded month figures: 12 x 8 = 96 and 6 x 17 = 102, not 100.
  EXPECT_EQ(text(21, 4, 74), "Total                   16800       96     8400      102    -8400      N/A");
  keys({"Escape"});
  backInBudgetMenu();

  // Bar chart of the budget, January through March.
  chooseBudgetItem(3, 1, " Bar Charts");
  chooseMonthRange(1, 3);
  ASSERT_TRUE(waitRow(2, "DO YOU WANT TO VIEW BUDGET OR ACTUAL DATA?(B/A)")) << screen();
  keys({"b"});
  ASSERT_TRUE(waitRow(25, "<F1> VIEW CATEGORY")) << screen();
  EXPECT_EQ(text(5, 3, 64), " Budget Amounts" + std::string(26, ' ') + " January Through March ");
  EXPECT_TRUE(coloured(5, 3, 15, 4));
  EXPECT_EQ(text(6, 4, 62), "      Category        Percentage   0%          38%         76%");
  // HOUSING has 75% of the expenses and FOOD 25%: sorted, with bars of 24
  // and 8 blocks on a scale to 76%.
  EXPECT_EQ(text(8, 4, 62), "HOUSING                     75%    \u2590" + e2e::repeatedText("\u2588", 24) + " \u258c");
  // Between its edges the bar area is 25 cells wide, with the line for 38 percent in the 13th.
  // Eight blocks and four blanks lead up to that line, while the 24 blocks of HOUSING cover it.
  EXPECT_EQ(text(9, 4, 62), "FOOD                        25%    \u2590" + e2e::repeatedText("\u2588", 8) + "    \u2502" +
                                std::string(12, ' ') + "\u258c");
  EXPECT_EQ(text(10, 4, 35), "UTILITIES                    0%    ");
  // Column 40 is the first cell inside the left edge, where both bars have a block.
  EXPECT_TRUE(coloured(8, 40, 2, 0)) << "the first bar is green";
  EXPECT_TRUE(coloured(9, 40, 3, 0)) << "the second bar is cyan";
  keys({"Escape"});
  ASSERT_TRUE(waitRow(25, "SELECT STARTING MONTH")) << screen();
  keys({"Escape"});
  backInBudgetMenu();

  // X-chart of HOUSING: a budget column every month, an actual column for
  // January to June, on a scale of 0 to 1200.
  chooseBudgetItem(3, 2, " X-Charts");
  ASSERT_TRUE(waitRow(25, "SELECT CATEGORY")) << screen();
  keys({"Down", "Enter"});
  ASSERT_TRUE(waitRow(25, "<F1> VIEW SUBCATEGORY")) << screen();
  EXPECT_EQ(text(5, 4, 40), " Category: HOUSING                      ");
  // Rows 6 to 22 span 1200 to 0, which makes 75 a row, so the label 900 falls on row 10.
  EXPECT_EQ(text(6, 4, 33), "   1200 " + e2e::repeatedText("_", 25));
  // A month takes two cells, budget then actual. From July on there is no actual column, so the
  // grid line shows in its place.
  EXPECT_EQ(text(10, 4, 33), "    900 _" + e2e::repeatedText("\u2588\u2593", 6) + e2e::repeatedText("\u2588_", 6));
  EXPECT_EQ(text(22, 4, 33), "      0 _" + e2e::repeatedText("\u2588\u2593", 6) + e2e::repeatedText("\u2588_", 6));
  // Row 7 has no grid line, so the missing actual columns are blanks here.
  EXPECT_EQ(text(7, 12, 26), " " + e2e::repeatedText("\u2588\u2593", 6) + e2e::repeatedText("\u2588 ", 6) + " ");
  EXPECT_EQ(text(23, 13, 23), "J F M A M J J A S O N D");
  EXPECT_EQ(text(6, 52, 8), "\u2588 Budget");
  EXPECT_EQ(text(8, 52, 8), "\u2592 Actual");
  EXPECT_TRUE(coloured(7, 13, 2, 0)) << "January is green";
  // Columns start at 13 and go on by two a month, so July is at 13 + 6 x 2 = 25.
  EXPECT_TRUE(coloured(7, 25, 3, 0)) << "July is cyan";
  keys({"Escape"});
  ASSERT_TRUE(waitRow(25, "SELECT CATEGORY")) << screen();
  keys({"Escape"});
  backInBudgetMenu();
}

// The printer file grows from one print to the next, so the list is checked first and the screen
// print is then looked for behind it.
TEST_F(UserRoad, PrintTheCategoryListAndAScreen) {
  const core::BudgetData data = reportFigures();
  ASSERT_NO_FATAL_FAILURE(startInBudgetMenu(data));

  chooseBudgetItem(1, 3, " Print Category Amounts");
  ASSERT_TRUE(waitRow(2, "BUDGET OR ACTUAL AMOUNTS? (B/A)")) << screen();
  keys({"b"});
  chooseMonthRange(1, 3);
  ASSERT_TRUE(waitRow(2, "IS YOUR PRINTER READY?(Y/N)")) << screen();
  keys({"y"});
  backInBudgetMenu();

  // Two pages of 66 lines, every line ended by CR LF, no form feed.
  const std::string list = printed();
  // Without two characters at least, the position taken from the size in the next check would wrap
  // round.
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list.substr(list.size() - 2), "\r\n");
  EXPECT_EQ(list.find('\f'), std::string::npos);
  std::vector<std::string> lines = crlfLines(list);
  ASSERT_EQ(lines.size(), 132u);
  for (const std::string& l : lines) EXPECT_LE(l.size(), 80u) << l;
  EXPECT_EQ(lines[0], std::string(24, ' ') + "BUDGET MANAGEMENT CATEGORY LIST");
  EXPECT_EQ(lines[2], std::string(28, ' ') + " January through March ");
  EXPECT_EQ(lines[4], std::string(38, ' ') + "2026");
  EXPECT_EQ(lines[6], std::string(33, ' ') + "BUDGET AMOUNTS");
  // A half line is a 5-character code, a title of 19, the dollar sign and an amount of 10, 35 in
  // all; two halves and 10 blanks make the 80 columns. The title at place 2 goes with the code
  // ending in 01.
  auto amountLine = [&](int left, int right, const char* leftAmount, const char* rightAmount) {
    auto half = [&](int c, const char* amount) {
      std::string code = (c < 10 ? "0" : "") + std::to_string(c) + "01 ";
      return code + e2e::padded(e2e::trimmed(data.title(c, 2)), 19) + "$" + amount;
    };
    return half(left, leftAmount) + std::string(10, ' ') + half(right, rightAmount);
  };
  // January to March: 3 x 3000 is 9,000 for category 1 and 3 x 1200 is 3,600 for category 2.
  EXPECT_EQ(lines[12], amountLine(1, 2, "     9,000", "     3,600"));
  EXPECT_EQ(lines[29], amountLine(3, 4, "         0", "     1,200"));
  EXPECT_EQ(lines[23], std::string(12, ' ') + "Total      $      9,000" + std::string(22, ' ') +
                           "Total      $      3,600");
  // Index 66 is the first line of the second page, since the first page fills 0 to 65.
  EXPECT_EQ(lines[66], std::string(20, ' ') + "BUDGET MANAGEMENT CATEGORY LIST (Cont'd.)");

  // F9 over the category table prints rows 3 to 24 as they stand, then a
  // line of stars.
  chooseBudgetItem(2, 2, " View by Category");
  chooseMonthRange(1, 3);
  ASSERT_TRUE(waitRow(25, "VIEW SUBCATEGORIES")) << screen();
  std::vector<std::string> shown;
  // row() comes without trailing blanks, so the rows are filled up to the 80 characters that are
  // printed. They are taken before F9, while the table stands alone on the screen.
  for (int r = 3; r <= 24; ++r) shown.push_back(e2e::padded(row(r), 80));
  keys({"F9"});
  ASSERT_TRUE(waitRow(2, "IS YOUR PRINTER READY?(Y/N)")) << screen();
  EXPECT_EQ(row(25), "  <Esc> ESCAPE");
  keys({"y"});
  ASSERT_TRUE(waitRow(2, "USE THE COMMAND KEYS SHOWN BELOW")) << screen();
  ASSERT_TRUE(waitRow(25, "VIEW SUBCATEGORIES")) << screen();
  lines = crlfLines(printed());
  // The 132 lines of the list are followed by 22 screen rows and the line of stars.
  ASSERT_EQ(lines.size(), 132u + 23u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 132, lines.begin() + 154), shown);
  EXPECT_EQ(lines[154], std::string(80, '*'));
  EXPECT_TRUE(contains(lines[132 + 10 - 3], "   FOOD                     1200       25     1500")) << "screen row 10";
}

// Writes one line on the pad from the budget menu and another from the View by Month screen. The
// second visit proves that the first text came back from the disk and was kept when the pad was
// saved again.
TEST_F(UserRoad, TheMemoPadKeepsItsTextAcrossModules) {
  ASSERT_NO_FATAL_FAILURE(startInBudgetMenu(reportFigures()));

  keys({"F8"});
  ASSERT_TRUE(waitRow(19, "<Esc> EXIT MEMO PAD")) << screen();
  EXPECT_EQ(text(7, 6, 42), std::string(32, ' ') + " MEMO PAD:");
  EXPECT_EQ(text(6, 6, 42), e2e::repeatedText("\u2500", 42));
  EXPECT_TRUE(coloured(10, 20, 15, 1));
  // The pad opens on its first line, which holds the heading; Down goes to the line below.
  keys({"Down"});
  type("Pay rent on the 1st");
  ASSERT_TRUE(waitText(8, 6, "Pay rent on the 1st")) << screen();
  keys({"Escape"});
  ASSERT_TRUE(waitGone("EXIT MEMO PAD")) << screen();
  EXPECT_EQ(row(8), "") << "the screen under the pad is back";
  std::vector<std::string> memo = crlfLines(driveBytes('B', "memo.dat"));
  // The pad is stored at a fixed size whatever is typed: 11 lines of 42 characters and CR LF, 11 x
  // 44 = 484 bytes.
  EXPECT_EQ(driveBytes('B', "memo.dat").size(), 484u);
  ASSERT_EQ(memo.size(), 11u);
  EXPECT_EQ(memo[1], e2e::padded("Pay rent on the 1st", 42));

  // In another module program the pad shows what was stored.
  chooseBudgetItem(2, 1, " View by Month");
  ASSERT_TRUE(waitRow(5, "Net Income")) << screen();
  // The pad will cover this row, so its text is kept to compare with what is shown once the pad is
  // closed.
  const std::string january = text(8, 4, 74);
  keys({"F8"});
  ASSERT_TRUE(waitRow(19, "<Esc> EXIT MEMO PAD")) << screen();
  EXPECT_EQ(text(8, 6, 42), e2e::padded("Pay rent on the 1st", 42));
  // The pad opens on the heading again, so two steps are needed to get below the line written
  // earlier.
  keys({"Down", "Down"});
  type("Car tax in May");
  ASSERT_TRUE(waitText(9, 6, "Car tax in May")) << screen();
  keys({"Escape"});
  ASSERT_TRUE(waitGone("EXIT MEMO PAD")) << screen();
  EXPECT_EQ(text(8, 4, 74), january);
  memo = crlfLines(driveBytes('B', "memo.dat"));
  EXPECT_EQ(driveBytes('B', "memo.dat").size(), 484u);
  ASSERT_EQ(memo.size(), 11u);
  EXPECT_EQ(memo[0], std::string(32, ' ') + " MEMO PAD:");
  EXPECT_EQ(memo[1], e2e::padded("Pay rent on the 1st", 42));
  EXPECT_EQ(memo[2], e2e::padded("Car tax in May", 42));
  keys({"Escape"});
  backInBudgetMenu();
}

// The calculator is used in the budget menu and its result is pasted in the amount screen, so the
// value has to outlive the change from one to the other.
TEST_F(UserRoad, ACalculatorResultIsPastedIntoAnAmount) {
  ASSERT_NO_FATAL_FAILURE(startInBudgetMenu(e2e::freshBudget()));

  // Keys one at a time, each seen on the display before the next.
  keys({"F7"});
  ASSERT_TRUE(waitText(6, 16, "             0 ")) << screen();
  EXPECT_TRUE(coloured(6, 20, 15, 4));
  keys({"1"});
  ASSERT_TRUE(waitText(6, 16, "             1 ")) << screen();
  keys({"2"});
  ASSERT_TRUE(waitText(6, 16, "            12 ")) << screen();
  const std::size_t times = row(12).find('*');
  ASSERT_NE(times, std::string::npos) << screen();
  // find counts bytes from 0 while columns count cells from 1. A box line of 3 bytes in one cell
  // adds 2 too many: a star in column 20 is found at byte 21, and 21 + 1 - 2 = 20.
  const int timesColumn = int(times) + 1 - 2;  // the box line before it takes 3 bytes
  keys({"*"});
  ASSERT_TRUE(waitColour(12, timesColumn, 1, 7)) << "the * key stays latched\n" << screen();
  keys({"3"});
  // The 3 replaces the 12 on the display instead of being added to its digits, and = then gives 12
  // x 3 = 36.
  ASSERT_TRUE(waitText(6, 16, "             3 ")) << screen();
  keys({"="});
  ASSERT_TRUE(waitText(6, 16, "            36 ")) << screen();
  keys({"Escape"});
  // The upper left corner of the box stands for the calculator, and the screen is free again when
  // no such corner is left.
  ASSERT_TRUE(waitGone("\u250c")) << screen();

  // The result travels to budedit: F10 in an amount field pastes it.
  chooseBudgetItem(1, 1, " Modify Budget Amounts");
  ASSERT_TRUE(waitRow(25, "SELECT MONTH")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(4, "Month: January")) << screen();
  keys({"Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "ENTER BUDGET AMOUNTS (Rent/Mortgage)")) << screen();
  ASSERT_TRUE(waitText(8, 70, "0       ")) << screen();
  keys({"F10"});
  // The pasted amount is right-aligned at once, unlike a typed one, and the field stays open until
  // Enter.
  ASSERT_TRUE(waitText(8, 70, "      36")) << screen();
  EXPECT_TRUE(coloured(8, 70, 15, 4));
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "ENTER BUDGET AMOUNTS (Property Taxes)")) << screen();
  EXPECT_EQ(text(19, 52, 26), "Total                   36");
  EXPECT_EQ(text(8, 25, 8), "      36");
  keys({"Escape"});
  ASSERT_TRUE(waitRow(2, "USE THE COMMAND KEYS SHOWN BELOW")) << screen();
  keys({"Escape"});
  ASSERT_TRUE(waitRow(25, "SELECT MONTH")) << screen();
  keys({"Escape"});
  backInBudgetMenu();
  // January of category 2 is element (2 - 1) x 120 = 120 of the file, stored as plain digits.
  EXPECT_EQ(crlfLines(driveBytes('B', "buval.dat"))[std::size_t(core::BudgetData::amountIndex(2, 1, 1))],
            "36");
}

// Compares the terminal before and after the suite: the screen buffer, the shell's text and the
// modes that stty reports.
TEST_F(UserRoad, ReturnToSystemGivesTheTerminalBack) {
  startSuite();
  // The suite draws on the terminal's alternate screen, so the shell's own text is hidden for now
  // but not lost.
  EXPECT_EQ(tmux.display("#{alternate_on}"), "1");
  EXPECT_FALSE(contains(screen(), "SHELL-MARKER"));
  keys({"Right", "Right", "Right", "Enter", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "DO YOU WANT TO RETURN TO THE OPERATING SYSTEM?(Y/N)")) << screen();
  EXPECT_EQ(text(1, 62, 18), " Return To System ");
  keys({"y"});
  // The shell prints this line after the suite has ended, with the exit status in it, so it shows
  // both that the suite is gone and that it returned 0.
  ASSERT_TRUE(waitScreen("suite ended 0")) << screen();
  EXPECT_EQ(tmux.display("#{alternate_on}"), "0");
  EXPECT_TRUE(contains(screen(), "SHELL-MARKER")) << screen();
  EXPECT_FALSE(contains(screen(), "Main Program")) << screen();
  // The shell writes the modes after that line and creates the file before stty has filled it, so
  // the test waits for contents and not merely for the file.
  ASSERT_TRUE(e2e::waitFor([&] { return !terminalModes("after").empty(); }));
  EXPECT_EQ(terminalModes("after"), terminalModes("before")) << "the terminal's modes are put back";
}

}  // namespace
