// The user's roads through the whole suite: the real start step and module
// programs in a tmux window of 80 x 25, keys as the terminal sends them,
// and the screen, the diskettes and the printer file read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/transaction_records.h"
#include "tests/e2e/road.h"

namespace {

using e2e::contains;
using e2e::crlfLines;
using e2e::UserRoad;
namespace fs = std::filesystem;

const fs::path kProgramDisk = PROGRAM_DISK;

TEST_F(UserRoad, InitializeABudgetDiskThenViewTheMonthTable) {
  startSuite();
  keys({"Enter", "Down", "Enter"});
  ASSERT_TRUE(waitRow(2, "DO YOU WANT TO INITIALIZE A BUDGET DATA DISK?(Y/N)")) << screen();
  EXPECT_EQ(text(1, 56, 24), " Initialize Budget Disk ");
  keys({"y"});
  ASSERT_TRUE(waitText(2, 3, "INSERT A BLANK, FORMATTED DISK IN DRIVE B AND PRESS THE ENTER KEY"))
      << screen();
  EXPECT_EQ(row(25), "  <Esc> MENU");
  keys({"Enter"});
  ASSERT_TRUE(waitRow(1, " Main Program")) << screen();

  const char* files[] = {"bucat.dat", "buval.dat", "acval.dat", "in.st",    "in.idx",
                         "ba.st",     "ba.idx",    "ws.inf",    "ws.dat",   "gi.dat",
                         "ii.dat",    "plan",      "year.dat",  "memo.dat"};
  for (const char* f : files) EXPECT_FALSE(e2e::driveFile(drive('B'), f).empty()) << f;
  EXPECT_EQ(std::distance(fs::directory_iterator(drive('B')), fs::directory_iterator()), 14);
  for (const char* f : {"buval.dat", "acval.dat"}) {
    const std::string bytes = driveBytes('B', f);
    EXPECT_EQ(bytes.size(), 1680u * 5) << f;
    EXPECT_EQ(crlfLines(bytes), std::vector<std::string>(1680, " 0 ")) << f;
  }
  EXPECT_EQ(driveBytes('B', "year.dat"), "\"2026\"\r\n");
  EXPECT_EQ(driveBytes('B', "memo.dat"), e2e::freshMemo());

  // FUNCTIONS, Budgeting, N: the budget menu loads the new disk.
  openBudgetMenu();
  EXPECT_EQ(text(1, 69, 11), " Budgeting ");
  EXPECT_TRUE(coloured(2, 5, 0, 7)) << "FUNCTIONS is the current menu";

  chooseBudgetItem(2, 1, " View by Month");
  ASSERT_TRUE(waitRow(4, "Budget And Actual Amounts By Month")) << screen();
  EXPECT_EQ(text(4, 22, 36), " Budget And Actual Amounts By Month ");
  EXPECT_EQ(text(6, 4, 73), "       Month          Budget   %  Bgt   Actual   %  Act   $  Dif   %  Mth");
  EXPECT_EQ(text(8, 4, 74), "January                     0        0        0        0        0        0");
  EXPECT_EQ(text(19, 4, 9), "December ");
  EXPECT_EQ(text(21, 4, 74), "Total                       0        0        0        0        0      N/A");
  EXPECT_EQ(row(25), "  <Esc> MENU  <F1> VIEW CATEGORY BY MONTH");

  keys({"Escape"});
  backInBudgetMenu();
  EXPECT_TRUE(coloured(2, 18, 0, 7)) << "the bar opens on BUDGET/ACTUAL\n" << screen();
  EXPECT_TRUE(coloured(2, 5, 7, 0));
}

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
  EXPECT_EQ(driveBytes('B', "TRECORD.CNT"), std::string("\0\0\1\0\0\0", 6));
  EXPECT_EQ(driveBytes('B', "LSTSEARC.DAT"), std::string(3000 * 2, ' '));
  EXPECT_EQ(driveBytes('B', "AUTOTR.DAT"), std::string(24 * 128, ' '));
  EXPECT_FALSE(e2e::driveFile(drive('B'), "TRANSACT.DAT").empty());
  EXPECT_EQ(driveBytes('B', "TRANSACT.DAT"), "");
  EXPECT_EQ(driveBytes('B', "memo.dat"), e2e::freshMemo());

  // The category lists are the program disk's templates.
  common::BudgetData written;
  ASSERT_EQ(formats::decodeTitles(driveBytes('B', "trcat.dat"), written), formats::ItemStatus::Ok);
  EXPECT_EQ(written.titleSlots, e2e::freshBudget().titleSlots);
  EXPECT_EQ(crlfLines(driveBytes('B', "trcat.dat")).size(), 154u);
  // alcat.dat: the template's count and its count times 10 entries.
  auto entries = [](const std::string& bytes) {
    formats::ItemReader in(bytes);
    double count = -1;
    std::vector<std::string> out;
    if (in.readNumber(count) != formats::ItemStatus::Ok || count < 0 || count > 50) return out;
    out.push_back(std::to_string(int(count)));
    for (std::string item; int(out.size()) <= int(count) * 10 && in.readText(item) == formats::ItemStatus::Ok;)
      out.push_back(item);
    return out;
  };
  std::vector<std::string> alcat = entries(driveBytes('B', "alcat.dat"));
  ASSERT_FALSE(alcat.empty());
  EXPECT_EQ(alcat.size(), 1 + 10 * std::size_t(std::stoi(alcat[0])));
  EXPECT_EQ(alcat, entries(e2e::slurp(kProgramDisk / "alcat.dat")));
  EXPECT_EQ(crlfLines(driveBytes('B', "alcat.dat")).size(), alcat.size());
}

}  // namespace
