// What budpost shows and prints: the account table and its keys, the year
// question, the non-transferable list on the screen and on the printer.
#include <gtest/gtest.h>

#include <algorithm>

#include "modules/budpost/year_question.h"
#include "tests/budpost_disk_test.h"

namespace {

using namespace budpost_test;
using testing_support::Outcome;

// Takes a string, not a char, because the box-drawing characters take several bytes each in UTF-8
// and std::string's fill constructor repeats a single char. A count of zero gives an empty string.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The pieces must add up to the 52 columns read from column 15: a 7-column mark, 41 columns of
// text, the blank put before it and three borders. A shorter text has to be padded by the caller,
// or the right border no longer lines up.
std::string tableRow(const std::string& mark, const std::string& text) {
  return "│" + mark + "│ " + text + "│";
}

// No keys are queued, so the run stops at its first key wait and leaves the opening table on the
// screen to be read.
TEST(BudpostScreens, AccountTableWithItsBoxMarksAndHighlight) {
  TestMachine t;
  startedFromBudgetMenu(t);
  writeDisk(t, Disk{});
  ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::KeysRanOut);

  EXPECT_EQ(t.text(2, 3, 74),
            "USE THE KEYS BELOW TO SELECT THE ACCOUNTS TO BE INCLUDED AS ACTUAL AMOUNTS");
  EXPECT_EQ(t.text(25, 3, 65), "<Esc> MENU  <↑ ↓> SELECT ACCOUNT  <Enter> INCLUDE?  <F2> CONTINUE");
  EXPECT_EQ(t.text(4, 15, 52), "┌" + repeat("─", 7) + "┬" + repeat("─", 42) + "┐");
  EXPECT_EQ(t.text(5, 15, 52), "│INCLUDE│ ID    ACCOUNT NUMBER      DESCRIPTION    │");
  EXPECT_EQ(t.text(6, 15, 52), "├" + repeat("─", 7) + "┼" + repeat("─", 42) + "┤");
  EXPECT_EQ(t.text(7, 15, 52), tableRow("  YES  ", "A1 111-222              Checking         "));
  EXPECT_EQ(t.text(8, 15, 52), tableRow("  YES  ", "A2 333-444              Savings          "));
  // The disk has two accounts, so the third slot is blank and starts at NO. The cash row below the
  // slots starts at YES without an account record.
  EXPECT_EQ(t.text(9, 15, 52), tableRow("  NO   ", std::string(41, ' ')));
  EXPECT_EQ(t.text(22, 15, 52), tableRow("  YES  ", std::string(21, ' ') + "   Cash Transactions"));
  EXPECT_EQ(t.text(23, 15, 52), "└" + repeat("─", 7) + "┴" + repeat("─", 42) + "┘");
  // The current row's text, from its leading space, in the alert colours.
  EXPECT_EQ(t.attr(7, 23), 0x07);
  // With the table at column 15, the mark fills columns 16 to 22 and a border stands at 23. The
  // highlight therefore runs from 24 to 65, and the borders at 23 and 66 keep the normal
  // attribute.
  EXPECT_EQ(t.attr(7, 24), 0x4F);
  EXPECT_EQ(t.attr(7, 65), 0x4F);
  EXPECT_EQ(t.attr(7, 66), 0x07);
  EXPECT_EQ(t.attr(8, 24), 0x07);
}

// The digits 2 and 8 act as down and up here. The highlight goes 7, 8 (toggled), 9 (refused), 8,
// 7, 22 (toggled) and back to 7, so the checks below depend on the exact order of these keys.
TEST(BudpostScreens, AccountKeysMoveWrapAndToggle) {
  TestMachine t;
  startedFromBudgetMenu(t);
  writeDisk(t, Disk{});
  t.down().enter();  // A2 to NO
  t.type("2").enter();  // an empty slot stays NO
  t.type("8").up(2).enter();  // up past row 7 to the cash row, which toggles
  t.type("2");  // down past row 22 to row 7
  t.f(9).type("y");  // the screen printed, the instruction back
  ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(2, 3, 74),
            "USE THE KEYS BELOW TO SELECT THE ACCOUNTS TO BE INCLUDED AS ACTUAL AMOUNTS");
  EXPECT_EQ(t.text(25, 3, 14), "<Esc> MENU  <↑");
  const std::string printed = t.printed(1);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 22 + 1);
  EXPECT_EQ(t.text(8, 18, 3), "NO ");
  EXPECT_EQ(t.text(9, 15, 10), "│  NO   │ ");
  EXPECT_EQ(t.text(22, 18, 3), "NO ");
  EXPECT_EQ(t.text(7, 18, 3), "YES");
  EXPECT_EQ(t.attr(7, 24), 0x4F);
  // These rows were highlighted on the way, and each must have its normal colours back once the
  // highlight has left it.
  for (int row : {8, 9, 22}) EXPECT_EQ(t.attr(row, 24), 0x07) << row;
}

TEST(BudpostScreens, YearIsTheNearestWithThoseTwoDigits) {
  struct Case {
    int twoDigits, today, year;
  };
  // In 2026, 75 gives 2075, which is 49 years off against 51 for 1975. For 76 both candidates are
  // 50 years off and the earlier, 1976, wins; 50 asked in 2100 is the same tie and gives 2050.
  for (const Case& c : {Case{26, 2026, 2026}, Case{99, 2026, 1999}, Case{0, 2026, 2000},
                        Case{75, 2026, 2075}, Case{76, 2026, 1976}, Case{5, 1999, 2005},
                        Case{50, 2100, 2050}})
    EXPECT_EQ(modules::budpost::nearestYear(c.twoDigits, c.today), c.year)
        << c.twoDigits << " in " << c.today;
}

TEST(BudpostScreens, YearQuestionShowsTodaysCenturyAndAsksAgainForNoYear) {
  TestMachine t;
  startedFromBudgetMenu(t);
  writeDisk(t, Disk{});
  t.f(2);
  ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(2, 3, 47), "WHAT YEAR'S TRANSACTIONS ARE TO BE TRANSFERRED?");
  EXPECT_EQ(t.text(2, 57, 6), " 20   ");
  for (int c = 57; c <= 62; ++c) EXPECT_EQ(t.attr(2, c), 0x4F) << c;
  EXPECT_EQ(t.text(25, 3, 10), "<Esc> MENU");

  // A negative year and an empty field are asked again; 99 is 1999.
  Disk d;
  // The two records differ in year and amount, so the total shows which was taken: 10.00 is the
  // 1999 record alone, while 20.00 or 30.00 would mean the 2026 one was counted.
  d.transactions = {spending(1000, "0201", "061599"), spending(2000, "0201", "061526")};
  writeDisk(t, d);
  // The earlier run ended at the year question, so this one begins again at the account table and
  // needs F2 once more. The last two keys decline the printout and a further disk.
  t.f(2).type("-5").enter().enter().type("99").enter().type("N").type("N");
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.state.budget.year, "1999");
  EXPECT_EQ(out.state.budget.actual(2, 6, 1), 10.0f);
  // The setup wrote 2025 to this file, so finding 1999 shows that the save replaced it with the
  // year asked for.
  EXPECT_EQ(t.readFile('B', "year.dat"), "\"1999\"\r\n");
}

// Index code 1501 is non-transferable, so each record yields exactly one list line, and line n
// carries record number n. The page counts in the tests below rely on this.
Disk listedRecords(int n) {
  Disk d;
  d.transactions.assign(std::size_t(n), spending(100, "1501"));
  return d;
}

// List lines fill rows 7 to 22, which is sixteen, so a seventeenth record is the smallest case
// that needs a second screen.
TEST(BudpostScreens, ScreenListWaitsAfterSixteenLinesWithoutPrintout) {
  TestMachine t;
  startedFromBudgetMenu(t);
  writeDisk(t, listedRecords(17));
  transferWithoutPrintout(t);
  ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(2, 3, 32), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(t.text(25, 3, 16), "<Enter> CONTINUE");
  EXPECT_EQ(t.text(4, 27, 28), "NON-TRANSFERABLE INDEX CODES");
  EXPECT_EQ(t.text(5, 3, 76),
            "TRANS #  ID   REF #    DATE             DESCRIPTION           AMOUNT   INDEX");
  EXPECT_EQ(t.text(6, 3, 77),
            "------- ---- ------- -------- ------------------------------ -------- -------");
  EXPECT_EQ(t.text(7, 3, 76), listed(1, "    1.00", "1501"));
  EXPECT_EQ(t.text(22, 3, 76), listed(16, "    1.00", "1501"));

  transferWithoutPrintout(t);
  t.enter();
  ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(5, 3, 7), "TRANS #");
  EXPECT_EQ(t.text(7, 3, 76), listed(17, "    1.00", "1501"));
  // Record 2 stood on this row on the first screen; a blank row shows that the old lines are
  // cleared before the next ones are written.
  EXPECT_EQ(t.row(8), std::string(80, ' '));
}

std::string printedLine(const std::string& text) { return text + "\r\n"; }

std::string printedHeading() {
  return printedLine(std::string(26, ' ') + "NON-TRANSFERABLE INDEX CODES") +
         printedLine("TRANS #  ID   REF #    DATE             DESCRIPTION           AMOUNT   INDEX") +
         printedLine("------- ---- ------- -------- ------------------------------ -------- -------");
}

TEST(BudpostScreens, PrintedPagesHaveHeadingFiftyLinesAndFootAndTheLastIsFinished) {
  TestMachine t;
  startedFromBudgetMenu(t);
  writeDisk(t, listedRecords(53));
  acceptAccountsAndYear(t);
  t.type("Y").type("Y").type("N");  // printout, printer ready, no further disk
  Outcome out = t.run("budpost");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);

  std::string page1 = printedHeading();
  for (int n = 1; n <= 50; ++n) page1 += printedLine(listed(n, "    1.00", "1501"));
  // A full page is 3 heading lines, 50 list lines and 11 foot lines: nine blank, the page number
  // and one more blank, 64 in all.
  page1 += repeat("\r\n", 9) + printedLine(std::string(37, ' ') + "- 1 -") + "\r\n";
  std::string page2 = printedHeading();
  for (int n = 51; n <= 53; ++n) page2 += printedLine(listed(n, "    1.00", "1501"));
  // The last page has only 3 list lines, so 47 blank lines stand in for the rest before its own
  // foot of six blank lines, the number and six more, 66 lines in all.
  page2 += repeat("\r\n", 47 + 6) + printedLine(std::string(35, ' ') + "- 2 -") + repeat("\r\n", 6);
  EXPECT_EQ(t.printed(1), page1 + page2);
}

// The fiftieth line already brings the page's foot, so ending the run must add neither a second
// heading nor another foot. The count of 64 line ends would show either.
TEST(BudpostScreens, ExactlyFiftyLinesLeaveNoPageToFinish) {
  TestMachine t;
  startedFromBudgetMenu(t);
  writeDisk(t, listedRecords(50));
  acceptAccountsAndYear(t);
  t.type("Y").type("Y").type("N");
  ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::StartedModule);
  const std::string printed = t.printed(1);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 3 + 50 + 11);
  EXPECT_TRUE(printed.ends_with(std::string(37, ' ') + "- 1 -\r\n\r\n"));
}

// The indent is 39 (37 on a finished last page) less the page number's
// decimal text, a blank and the digits: one less from page 10 on.
TEST(BudpostScreens, TwoDigitPageNumbersAreIndentedOneLess) {
  TestMachine t;
  startedFromBudgetMenu(t);
  // Ten full pages take 500 records; the one left over makes page 11 a last page to be finished,
  // so both kinds of foot appear with a two-digit number.
  writeDisk(t, listedRecords(501));
  acceptAccountsAndYear(t);
  t.type("Y").type("Y").type("N");
  ASSERT_EQ(t.run("budpost").kind, Outcome::Kind::StartedModule);
  const std::string printed = t.printed(1);
  // The line end in front fixes where the indent starts. Without it, a line indented by 37 would
  // also contain these 36 blanks and pass. The indent is 39 less the three characters of a blank
  // and "10".
  const std::string page10 = "\r\n" + std::string(36, ' ') + "- 10 -\r\n\r\n";
  EXPECT_NE(printed.find(page10), std::string::npos);
  EXPECT_TRUE(printed.ends_with("\r\n" + std::string(34, ' ') + "- 11 -" + repeat("\r\n", 7)));
}

}  // namespace
