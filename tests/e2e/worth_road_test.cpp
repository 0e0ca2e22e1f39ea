// Assets and liabilities in a real terminal: an asset/liability disk made
// from the main menu, the residence revalued, the mortgage given its loan
// terms and its schedule shown; then the balance sheet printed from PRINT.
#include <gtest/gtest.h>

#include "tests/e2e/road.h"

namespace {

using e2e::UserRoad;

// The steps share one running suite, so each starts from the menu or screen the one before left. A
// screen that does not come ends the test there and is printed, since later keys would then go to
// the wrong place.
TEST_F(UserRoad, AnItemALoanAndThePrintedBalanceSheet) {
  startSuite();
  keys({"Enter", "Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "DO YOU WANT TO INITIALIZE AN ASSET/LIABILITY DATA DISK?(Y/N)")) << screen();
  keys({"y"});
  ASSERT_TRUE(waitRow(2, "INSERT A BLANK, FORMATTED DISK IN DRIVE B")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(1, " Main Program")) << screen();
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // FUNCTIONS, Assets/Liabilities.
  keys({"Right", "Enter", "Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(1, " Assets/Liabilities")) << screen();
  ASSERT_TRUE(waitRow(2, "ITEMS     LOANS/LINKS     NET WORTH     EXIT")) << screen();
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // Revalue the residence (the 13th asset of the template): 350,000.00.
  keys({"Enter", "Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE ITEM TO REVALUE")) << screen();
  // The list opens on its first item, so twelve Downs reach the 13th.
  for (int i = 0; i < 12; ++i) keys({"Down"});
  keys({"Enter"});
  ASSERT_TRUE(waitRow(5, "1130 Residence")) << screen();
  keys({"Home"});
  type("350000");
  keys({"Enter", "Enter"});
  ASSERT_TRUE(waitRow(2, "ITEM REVALUED: 1130 Residence")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // LOANS/LINKS, Loan Terms: the mortgage (the 6th liability), 100,000.00
  // at 4 % over 360 months.
  keys({"Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE LIABILITY THAT IS A LOAN")) << screen();
  // Five Downs from the first liability reach the 6th.
  for (int i = 0; i < 5; ++i) keys({"Down"});
  keys({"Enter"});
  ASSERT_TRUE(waitRow(4, "LOAN TERMS OF 2060 Home Mortgage")) << screen();
  keys({"Home"});
  type("100000");
  keys({"Enter"});
  type("4");
  keys({"Enter"});
  // The payment is shown while the form is still open, as soon as principal and rate are in; the
  // three Enters after it go through the rest.
  ASSERT_TRUE(waitRow(16, "MONTHLY PAYMENT 477.42")) << screen();
  keys({"Enter", "Enter", "Enter"});
  // Nothing has been paid off yet: the first payment falls on 07-01-2026, after the session's day
  // of 06-15-2026.
  ASSERT_TRUE(waitRow(2, "LOAN TERMS KEPT: THE BALANCE TODAY IS 100,000.00")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();
  // No Right is needed here, because the menu bar still stands on LOANS/LINKS.
  keys({"Enter", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "CHOOSE THE LOAN")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(4, "PRINCIPAL 100,000.00   RATE 4.000 %   360 PAYMENTS OF 477.42")) << screen();
  // A month's interest is 100,000.00 x 4 % / 12 = 333.33; the payment's other 144.09 lowers the
  // principal to 99,855.91.
  ASSERT_TRUE(waitRow(9, "     1  07-01-2026         477.42         333.33         144.09      99,855.91")) << screen();
  keys({"Escape"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // EXIT, Return to Main Menu; PRINT, Balance Sheet.
  keys({"Right", "Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(1, " Main Program")) << screen();
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();
  keys({"Right", "Enter", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY")) << screen();
  // Escape passes over the budget disk, and the suite goes on to ask for the asset/liability disk.
  keys({"Escape"});
  ASSERT_TRUE(waitRow(2, "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE B AND PRESS THE ENTER KEY")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "BALANCE SHEET AS OF (MM-DD-YYYY): 06-15-2026")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(2, "DO YOU WANT TO COMPARE WITH A MONTH OF THE HISTORY?(Y/N)")) << screen();
  keys({"n"});
  ASSERT_TRUE(waitRow(7, "   Cash on Hand")) << screen();
  // 70 columns of heading and the 10 of the date fill the row of 80.
  EXPECT_EQ(text(6, 1, 80), e2e::padded("ASSETS", 70) + "06-15-2026");
  keys({"Escape"});
  ASSERT_TRUE(waitRow(2, "IS YOUR PRINTER READY?(Y/N)")) << screen();
  keys({"y"});
  // The main menu comes back after the printing, so the printer's output is read only once it is
  // there.
  ASSERT_TRUE(waitRow(1, " Main Program")) << screen();
  const std::vector<std::string> lines = e2e::crlfLines(printed());
  // This must hold before the fixed indexes below are used.
  ASSERT_EQ(lines.size(), 66u);
  // The value ends in column 80: the 10 characters of "350,000.00" leave 70 for the padded text.
  const auto line = [](const std::string& text, const std::string& value) {
    return e2e::padded(text, 80 - value.size()) + value;
  };
  EXPECT_EQ(lines[16], line("   Residence", "350,000.00"));
  // The total equals the residence alone, so the template's other assets add nothing.
  EXPECT_EQ(lines[26], line("                                          TOTAL ASSETS", "350,000.00"));
  EXPECT_EQ(lines[34], line("   Home Mortgage", "100,000.00"));
  // 350,000.00 of assets less the 100,000.00 mortgage.
  EXPECT_EQ(lines[43], line("                                          NET WORTH", "250,000.00"));
}

}  // namespace
