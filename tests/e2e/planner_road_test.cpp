// The financial planner in a real terminal: from the main menu onto a new
// budget disk, one plan of each kind typed, worked out and saved, the list
// of the four, a summary printed, and back to the main menu.
#include <gtest/gtest.h>

#include "tests/e2e/road.h"

namespace {

using e2e::UserRoad;

TEST_F(UserRoad, OnePlanOfEachKindFromTheMainMenu) {
  startSuite();
  keys({"Enter", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "DO YOU WANT TO INITIALIZE A BUDGET DATA DISK?(Y/N)")) << screen();
  keys({"y"});
  ASSERT_TRUE(waitRow(2, "INSERT A BLANK, FORMATTED DISK IN DRIVE B")) << screen();
  keys({"Enter"});
  ASSERT_TRUE(waitRow(1, " Main Program")) << screen();
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // FUNCTIONS, Financial Planner: PROGRAM DISK 3 is drive A's program disk.
  keys({"Right", "Enter", "Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(1, " Financial Planner")) << screen();
  ASSERT_TRUE(waitRow(2, "PLANS    FORECAST     PRINT    EXIT")) << screen();
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // A savings goal: 10,000.00 by June 2027 from nothing at 0 %.
  keys({"Enter", "Down", "Enter"});
  ASSERT_TRUE(waitRow(4, "SAVINGS GOAL")) << screen();
  type("CAR");
  keys({"Enter"});
  type("10000");
  keys({"Enter"});
  type("6");
  keys({"Enter"});
  type("2027");
  keys({"F3"});
  ASSERT_TRUE(waitRow(7, "MONTHLY CONTRIBUTION NEEDED: 833.33")) << screen();
  EXPECT_EQ(e2e::trimmed(row(6)), "MONTHS LEFT: 12 (TO 06/2027)");
  keys({"F2"});
  ASSERT_TRUE(waitRow(6, "SAVINGS GOAL  CAR")) << screen();
  keys({"Escape"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // Debts: 100.00 at 12 % and 1,000.00 at 24 %, 600.00 a month.
  keys({"Enter", "Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(4, "DEBT PAYOFF")) << screen();
  type("CARDS");
  keys({"Enter"});
  type("600");
  keys({"Enter"});
  for (const char* d : {"SMALL", "100", "12", "0", "BIG", "1000", "24", "0"}) {
    type(d);
    keys({"Enter"});
  }
  keys({"F3"});
  ASSERT_TRUE(waitScreen("THE AVALANCHE SAVES 1.01 OF INTEREST OVER THE SNOWBALL")) << screen();
  keys({"F2"});
  ASSERT_TRUE(waitRow(7, "DEBT PAYOFF   CARDS")) << screen();
  keys({"Escape"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // Retirement: 100,000.00 at 65, 1,000.00 a month, no return.
  keys({"Enter", "Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(4, "RETIREMENT")) << screen();
  type("LATER");
  keys({"Enter"});
  for (const char* f : {"65", "65", "95", "100000", "", "", "", "", "1000"}) {
    type(f);
    keys({"Enter"});
  }
  keys({"Home"});
  type("0");
  keys({"F3"});
  ASSERT_TRUE(waitScreen("EXPECTED RETURN: THE MONEY RUNS OUT AT AGE 73")) << screen();
  keys({"F2"});
  ASSERT_TRUE(waitRow(8, "RETIREMENT    LATER                          RUNS OUT AT AGE 73")) << screen();
  keys({"Escape"});
  ASSERT_TRUE(waitRow(25, "SELECT MENU")) << screen();

  // A dated expense: 10,000.00 in 2 years at 5 % a year.
  keys({"Enter", "Down", "Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(waitRow(4, "DATED EXPENSE")) << screen();
  type("SCHOOL");
  keys({"Enter"});
  type("10000");
  keys({"Enter"});
  type("2");
  keys({"Enter"});
  type("5");
  keys({"F3"});
  ASSERT_TRUE(waitRow(6, "FUTURE COST IN 2 YEARS: 11,025.00")) << screen();
  keys({"F2"});
  ASSERT_TRUE(waitRow(9, "DATED EXPENSE SCHOOL                         459.38 A MONTH")) << screen();

  // The list: four plans in the order made; the last one's summary printed.
  EXPECT_EQ(e2e::trimmed(row(6)), "SAVINGS GOAL  CAR                            833.33 A MONTH");
  keys({"F4"});
  ASSERT_TRUE(waitRow(2, "IS YOUR PRINTER READY?(Y/N)")) << screen();
  keys({"y"});
  ASSERT_TRUE(waitRow(2, "USE THE COMMAND KEYS SHOWN BELOW")) << screen();
  ASSERT_TRUE(e2e::waitFor([&] { return e2e::contains(printed(), "FUTURE COST IN 2 YEARS: 11,025.00"); }));
  EXPECT_EQ(e2e::crlfLines(printed()).size(), 24u);
  EXPECT_EQ(e2e::trimmed(e2e::crlfLines(driveBytes('B', "WS.INF"))[0]), "4");

  keys({"Escape", "Right", "Right", "Right", "Enter", "Enter"});
  ASSERT_TRUE(waitRow(1, " Main Program")) << screen();
}

}  // namespace
