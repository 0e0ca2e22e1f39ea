// The income module as a user drives it: from the main menu's hand-over
// to the statement on the screen and on the printer, the template pairs of
// the two disks, the comparison disk, and what it refuses.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>

#include "commands/report_kinds.h"
#include "formats/income_statement.h"
#include "modules/income/income.h"
#include "tests/budmenu_fixture.h"
#include "tests/income_fixture.h"
#include "tests/reports_test_data.h"

namespace {

using namespace income_testing;
using budmenu_testing::crlfLines;
using budmenu_testing::putBudgetDisk;
using reports_test::keyLine;
using reports_test::promptLine;
using testing_support::DiskChangingConsole;
using testing_support::Outcome;
using testing_support::TestMachine;

// The key line expected while a statement is on view. The printing test expects it again after the
// page is out, because printing with F2 has to come back to the same view.
const std::string kViewKeys = "<Esc> MENU  <↑ ↓> SCROLL  <PgUp PgDn> PAGE  <F2> PRINT";

// Tests queue keystrokes first and then call run, which plays them until the module hands over or
// the keys run out. What is left on the screen at that point is what the expectations read.
struct IncomeModule : ::testing::Test {
  IncomeModule() {
    putBudgetDisk(t, household());
    t.state.lastMenu = 3;  // as the main menu hands over
    t.state.budgetLoaded = 0;
  }
  // VIEW > Statement, months `first` to `last`.
  TestMachine& viewMonths(int first, int last) {
    // The two Enters open VIEW and take Statement. The starting month counts down from January,
    // and the ending month's bar begins at the starting month, so only the difference is pressed:
    // 1 to 3 is no Down, Enter, two Downs, Enter; 3 to 3 is two Downs, Enter, Enter.
    t.enter().enter().down(first - 1).enter().down(last - first).enter();
    return t;
  }
  // Formats the same household through the shipped template directly, so the screen and printer
  // are checked against the formatter and not against text copied into the tests. The source holds
  // a pointer to d, which therefore has to live until the lines are made.
  std::vector<std::string> statementLines(int first, int last) {
    const core::BudgetData d = household();
    return formats::incomeStatement(shippedTemplate(), {{&d, {first, last}}, std::nullopt}).lines;
  }
  // Rows 3 to 24 against lines from `top` of the statement.
  void expectRows(const std::vector<std::string>& lines, std::size_t top) {
    // These 22 rows are the scrolling area. Rows past the end of the statement must be 80 blanks,
    // which also catches text left over from an earlier screen. The padding can only lengthen a
    // line, so lines may be at most 80 characters.
    for (int r = 3; r <= 24; ++r) {
      const std::size_t i = top + std::size_t(r - 3);
      EXPECT_EQ(t.row(r), left(i < lines.size() ? lines[i] : "", 80)) << "row " << r;
    }
  }
  TestMachine t;
};

TEST_F(IncomeModule, LoadsTheBudgetDiskAndShowsTheStatementScrolling) {
  // The keys after this one count on the menu bar still being at VIEW, so an Esc that did leave
  // the module would make the checks below fail.
  t.press(platform::keys::kEsc);  // the menu bar: Esc does nothing there
  viewMonths(1, 3);
  EXPECT_EQ(t.run("income").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(keyLine(t), kViewKeys);
  EXPECT_EQ(t.text(1, 69, 11), " Statement ");
  const std::vector<std::string> lines = statementLines(1, 3);
  expectRows(lines, 0);

  TestMachine m;
  putBudgetDisk(m, household());
  m.state.lastMenu = 3;
  m.enter().enter().enter().down(2).enter().press(platform::keys::kPageDown).up();
  m.run("income");
  // The last screen shows the last 22 lines; Up goes back one.
  for (int r = 3; r <= 24; ++r) EXPECT_EQ(m.row(r), left(lines[std::size_t(r - 3 + 14)], 80)) << "row " << r;
}

TEST_F(IncomeModule, TheMainMenusIncomeStatementStartsIt) {
  // A machine of its own is needed because the fixture's already carries the state that the main
  // menu has to hand over by itself here.
  TestMachine m;
  putBudgetDisk(m, household());
  m.right(2).enter().enter();
  std::vector<std::string> started;
  m.runChain("mainmenu", &started);
  // The chain follows hand-overs from module to module until the keys run out, so the list also
  // shows that the income module started nothing further.
  EXPECT_EQ(started, (std::vector<std::string>{"mainmenu", "income"}));
  EXPECT_EQ(m.text(1, 62, 18), " Income Statement ");
  EXPECT_EQ(m.text(2, 5, 30), " VIEW    PRINT    COMPARE    E");
  EXPECT_EQ(keyLine(m), "<← →> SELECT MENU  <Enter> PULL-DOWN MENU");
  EXPECT_EQ(m.row(12), left(std::string(19, ' ') + "STATEMENTS ARE SHOWN WITHOUT A COMPARISON", 80));
}

TEST_F(IncomeModule, ReturnToMainMenuLeavesNoLineOfItsOwnBehind) {
  TestMachine m;
  putBudgetDisk(m, household());
  m.right(2).enter().enter();
  // Three to the right of VIEW is EXIT, past PRINT and COMPARE; the Enters open it and take its
  // return item.
  m.right(3).enter().enter();
  std::vector<std::string> started;
  m.runChain("mainmenu", &started);
  EXPECT_EQ(started, (std::vector<std::string>{"mainmenu", "income", "mainmenu"}));
  EXPECT_EQ(m.text(1, 66, 14), " Main Program ");
  // The income module writes its comparison notice on row 12, so a screen that was not cleared on
  // the way back would show up here.
  for (int r = 3; r <= 24; ++r) EXPECT_EQ(m.row(r), std::string(80, ' ')) << "row " << r;
}

TEST_F(IncomeModule, TheMonthRangeBoxOfTheReports) {
  // The keys stop once March is entered as the starting month, which leaves the box waiting for
  // the ending month with its bar already on March.
  t.enter().enter().down(2).enter();
  t.run("income");
  EXPECT_EQ(t.text(4, 16, 25), " Months Of The Statement ");
  EXPECT_EQ(t.attr(4, 16), reports_test::kAlert);
  EXPECT_EQ(t.text(9, 16, 13), "│ March     │");
  EXPECT_EQ(t.attr(9, 17), reports_test::kAlert);
  EXPECT_EQ(keyLine(t), "<Esc> MENU  <↑ ↓> SELECT ENDING MONTH  <Enter> ENTER ENDING MONTH  <F5> RESET");
}

TEST_F(IncomeModule, PrintsThePagesAndTheCommandWritesTheSamePage) {
  viewMonths(3, 3).f(2).type("y");
  t.run("income");
  const std::vector<std::string> printed = crlfLines(t.printed());
  // One month fills a single page of 66 lines. The statement stands at the top and the remaining
  // lines are empty, as the loop below checks.
  ASSERT_EQ(printed.size(), 66u);
  const std::vector<std::string> lines = statementLines(3, 3);
  for (std::size_t i = 0; i < printed.size(); ++i)
    EXPECT_EQ(printed[i], i < lines.size() ? lines[i] : "") << "line " << i + 1;
  EXPECT_EQ(keyLine(t), kViewKeys);

  // budget report writes the printed page.
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const char* args[] = {"--from", "3", "--to", "3"};
  // The command reads the same disks through the machine's folder, so its output can be compared
  // with what the module has just printed.
  ASSERT_EQ(commands::incomeStatementReport(t.folder.string(), 4, args, out, err), 0);
  std::rewind(out);
  std::string text;
  // The character is kept in an int so that EOF stays distinct from a byte of value 255.
  for (int c; (c = std::fgetc(out)) != EOF;) text += char(c);
  std::string expected;
  for (const std::string& line : printed) expected += line + "\n";
  EXPECT_EQ(text, expected);
  std::fclose(out);
  std::fclose(err);
}

TEST_F(IncomeModule, PrinterQuestionAnsweredNoPrintsNothing) {
  t.enter().down().down().right().enter().enter().enter().enter().type("n");
  t.run("income");
  EXPECT_EQ(t.printed(), "");
  // An empty printer alone would not prove that the question was asked. This second machine gives
  // no answer, so the question is still on the screen when the keys run out.
  TestMachine m;
  putBudgetDisk(m, household());
  m.right().enter().enter().enter().enter();
  m.run("income");
  EXPECT_EQ(promptLine(m), "IS YOUR PRINTER READY?(Y/N)");
}

TEST_F(IncomeModule, EscAtTheBudgetDiskPromptGoesBackToTheMainMenu) {
  TestMachine m;  // no budget disk in B
  m.state.lastMenu = 3;
  m.esc();
  Outcome out = m.run("income");
  EXPECT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "mainmenu");
  EXPECT_EQ(out.state.lastMenu, 3);

  // EXIT > Return to Main Menu, likewise on PRINT.
  t.right(3).enter().enter();
  out = t.run("income");
  EXPECT_EQ(out.module, "mainmenu");
  EXPECT_EQ(out.state.lastMenu, 3);
}

TEST_F(IncomeModule, ADamagedBudgetDiskIsAskedForAgainAndLeftAlone) {
  t.writeFile('B', "BUVAL.DAT", "12\r\nnot a number\r\n");
  EXPECT_EQ(t.run("income").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), "INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
  t.esc();
  EXPECT_EQ(t.run("income").module, "mainmenu");
  // Comparing the whole file shows that neither run repaired or rewrote the damaged amounts.
  EXPECT_EQ(t.readFile('B', "BUVAL.DAT"), "12\r\nnot a number\r\n");
}

TEST_F(IncomeModule, TheBudgetDisksOwnTemplateComesFirst) {
  // A line with an empty code is plain text. 0101 is category 1, item 1, the salary of the test
  // data; 0099 gives what is left of income after expenses.
  const TemplateFiles own = templateFiles({{"OUR YEAR", ""}, {"Pay", "0101"}, {"Kept", "0099"}});
  t.writeFile('B', "IN.ST", own.text);
  t.writeFile('B', "IN.IDX", own.index);
  viewMonths(3, 3);
  t.run("income");
  EXPECT_EQ(t.row(3), left("OUR YEAR", 80));
  EXPECT_EQ(t.row(6), left(budgetLine("Pay", "4,250.00", "4,000.00", "250.00", "99.8"), 80));
  // March income is 4,250.00 + 9.87 = 4,259.87 and expenses are 1,500.00 + 615.33, leaving
  // 2,144.54, or 50.3 percent of income. Budgeted, 4,010.00 less 2,100.00 leaves 1,910.00, hence
  // the difference of 234.54.
  EXPECT_EQ(t.row(7), left(budgetLine("Kept", "2,144.54", "1,910.00", "234.54", "50.3"), 80));
}

TEST_F(IncomeModule, ADamagedTemplateIsNamedAndProgramDisk3sIsUsed) {
  // The third character is the letter O, not a zero, so the code fails the check for four digits.
  TemplateFiles bad = templateFiles({{"Pay", "01O1"}});
  t.writeFile('B', "IN.ST", bad.text);
  t.writeFile('B', "IN.IDX", bad.index);
  t.run("income");
  EXPECT_EQ(promptLine(t),
            "TEMPLATE: LINE 1 OF THE TEMPLATE'S INDEX FILE IS NOT A FOUR-DIGIT CODE: 01O1");
  EXPECT_EQ(keyLine(t), "<Esc> MENU  <Enter> USE PROGRAM DISK 3'S TEMPLATE");
  EXPECT_EQ(t.readFile('B', "IN.IDX"), bad.index);  // nothing written

  TestMachine m;
  putBudgetDisk(m, household());
  m.writeFile('B', "IN.ST", bad.text);  // the index file is missing
  m.enter().enter().enter().down(2).enter().enter();
  m.run("income");
  EXPECT_EQ(m.row(4), left("                              INCOME STATEMENT", 80));

  TestMachine n;
  putBudgetDisk(n, household());
  // 1501 has the right form, unlike the code above, but stands for no line of the statement, so a
  // different message is expected that names the file and the code.
  const TemplateFiles unknown = templateFiles({{"Pay", "1501"}});
  n.writeFile('B', "IN.ST", unknown.text);
  n.writeFile('B', "IN.IDX", unknown.index);
  n.run("income");
  EXPECT_EQ(promptLine(n), "TEMPLATE: LINE 1 OF IN.IDX: 1501 NAMES NO LINE OF AN INCOME STATEMENT");
}

TEST_F(IncomeModule, WithoutATemplateAnywhereProgramDisk3IsAskedFor) {
  // Both spellings are removed because file names may be case-sensitive; removing a name that does
  // not exist is no error.
  for (const char* name : {"IN.ST", "in.st", "IN.IDX", "in.idx"}) std::filesystem::remove(t.drive('A') / name);
  t.run("income");
  EXPECT_EQ(promptLine(t), "INSERT PROGRAM DISK 3 IN DRIVE A AND PRESS THE ENTER KEY");
  TestMachine m;
  putBudgetDisk(m, household());
  for (const char* name : {"IN.ST", "in.st", "IN.IDX", "in.idx"}) std::filesystem::remove(m.drive('A') / name);
  m.esc();
  EXPECT_EQ(m.run("income").module, "mainmenu");
}

TEST_F(IncomeModule, ComparedWithOtherMonths) {
  // COMPARE > With Other Months; then VIEW > Statement: April to June
  // against January to March.
  t.right(2).enter().down(2).enter();
  // Back at VIEW, the statement's own months are asked for first, April and then June. The
  // comparison's months follow in a second round, January and then March.
  t.left(2).enter().enter().down(3).enter().down(2).enter();
  t.enter().down(2).enter();
  t.run("income");
  const core::BudgetData d = household();
  const std::vector<std::string> lines =
      formats::incomeStatement(shippedTemplate(), {{&d, {4, 6}}, formats::StatementSource{&d, {1, 3}}}).lines;
  expectRows(lines, 0);
  EXPECT_EQ(t.row(5), left("        April Through June 2026 Compared With January Through March 2026", 80));
}

TEST_F(IncomeModule, AnotherYearFromTheDiskettesOfDisks) {
  // Lays out a budget disk as a folder under disks. The streams are temporaries that close at the
  // end of their statements, so the files are complete before the module runs.
  auto shelve = [](TestMachine& on, const std::string& name, const core::BudgetData& d) {
    const std::filesystem::path folder = on.folder / "disks" / name;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "BUCAT.DAT", std::ios::binary) << formats::encodeTitles(d);
    std::ofstream(folder / "BUVAL.DAT", std::ios::binary) << formats::encodeAmounts(d.budgetAmounts);
    std::ofstream(folder / "ACVAL.DAT", std::ios::binary) << formats::encodeAmounts(d.actualAmounts);
    std::ofstream(folder / "YEAR.DAT", std::ios::binary) << formats::encodeYear(d.year);
  };
  auto shelf = [&](TestMachine& on) {
    shelve(on, "budget-2025", household(0.9, "2025"));
    shelve(on, "copy-of-2026", household());  // this year: not offered
    // A folder without budget files, which must not be offered either.
    std::filesystem::create_directories(on.folder / "disks" / "transactions");
  };
  shelf(t);
  // COMPARE > With Another Year: the list, then the statement of January
  // to March beside 2025.
  t.right(2).enter().down().enter();
  t.run("income");
  EXPECT_EQ(t.text(6, 16, 36), "┌" + reports_test::repeated("─", 34) + "┐");
  EXPECT_EQ(t.text(7, 16, 36), "│ budget-2025                 2025 │");
  EXPECT_EQ(t.text(8, 16, 36), "│ The disk in drive B              │");
  // The bottom border directly below the second entry proves that neither the copy of 2026 nor the
  // transactions folder is listed.
  EXPECT_EQ(t.text(9, 16, 36), "└" + reports_test::repeated("─", 34) + "┘");
  EXPECT_EQ(t.attr(7, 17), reports_test::kAlert);
  EXPECT_EQ(keyLine(t), "<Esc> MENU  <↑ ↓> SELECT DISK  <Enter> ENTER DISK");

  TestMachine m;
  putBudgetDisk(m, household());
  shelf(m);
  m.right(2).enter().down().enter().enter();
  // No months are asked for the other year: the comparison takes the statement's own range, so the
  // keys end with March.
  m.left(2).enter().enter().enter().down(2).enter();
  m.run("income");
  EXPECT_EQ(m.row(5), left("      January Through March 2026 Compared With January Through March 2025", 80));
  // Salary is 4,000 + 4,000 + 4,250 = 12,250.00, and 90 percent of that is 11,025.00. The change
  // of 1,225.00 is 11.1 percent of the 2025 amount.
  EXPECT_EQ(m.row(9), left(comparedLine("   Salary/Wages", "12,250.00", "99.7", "11,025.00", "1,225.00", "11.1"), 80));
  EXPECT_TRUE(std::filesystem::is_directory(m.folder / "B"));  // the drives as they were
  // The directory check above follows links, so a link left in place of drive B would pass it;
  // this one rules that out.
  EXPECT_FALSE(std::filesystem::is_symlink(m.folder / "B"));
}

// Runs the module directly on a console that can act while a key is awaited, so that the disk in
// drive B can be changed in the middle of a run.
struct OtherYear : IncomeModule {
  DiskChangingConsole console;
  // The order of these members matters: the machine is built on the console, and the session on
  // the machine. The fixture's own members exist before them, being part of the base.
  platform::Machine machine{t.folder, t.config, console};
  common::Session s{machine, t.state, t.launcher(), modules::income::kTraits};

  void keys(std::initializer_list<platform::Key> ks) {
    for (platform::Key k : ks) console.keys.push_back(k);
  }
  // The key waits up to the other year's disk prompt: the menu bar, the
  // COMPARE pull-down and its second item.
  void toOtherYearPrompt() {
    using namespace platform::keys;
    keys({kRight, kRight, kEnter, kDown, kEnter});
    // Actions are matched to key waits in order. These five empty ones stand for the five keys
    // above, so the next action added falls on the wait at the disk prompt; a change to the key
    // path needs the same count here.
    for (int i = 0; i < 5; ++i) console.atKeyWait.push_back({});
  }
  // Running out of keys is the normal end of a script and leaves the screen to be examined. Other
  // exceptions pass through and fail the test.
  void run() {
    try {
      modules::income::run(s);
    } catch (const testing_support::KeysExhausted&) {
    }
  }
  // Reads the prompt from row 2 and trims the padding. On a blank row the search finds nothing,
  // and adding 1 wraps to 0, which gives an empty string.
  std::string prompt() const {
    std::string row;
    for (int c = 3; c <= 80; ++c) row += char(machine.video().character(2, c));
    return row.substr(0, row.find_last_not_of(' ') + 1);
  }
};

TEST_F(OtherYear, AnotherYearsDiskFromTheDriveThenYoursBack) {
  using namespace platform::keys;
  toOtherYearPrompt();
  keys({kEnter});  // at the prompt for the other disk: 2025 goes in
  console.atKeyWait.push_back([&] { putBudgetDisk(t, household(0.9, "2025")); });
  keys({kEnter});  // at the prompt for your disk: 2026 back
  // The prompt is checked inside the action because later screens overwrite it, and before the
  // disk goes back in, while 2025 is still in the drive.
  console.atKeyWait.push_back([&] {
    EXPECT_EQ(prompt(), "INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY");
    putBudgetDisk(t, household());
  });
  // VIEW > Statement, January to March.
  keys({kLeft, kLeft, kEnter, kEnter, kEnter, kDown, kDown, kEnter});
  run();
  const std::string row5 = [&] {
    std::string r;
    for (int c = 1; c <= 80; ++c) r += char(machine.video().character(5, c));
    return r;
  }();
  EXPECT_EQ(row5, left("      January Through March 2026 Compared With January Through March 2025", 80));
  std::string row9;
  for (int c = 1; c <= 80; ++c) row9 += char(machine.video().character(9, c));
  // By now the 2025 disk has left the drive, so its amounts must have been kept from when it was
  // read.
  EXPECT_EQ(row9, left(comparedLine("   Salary/Wages", "12,250.00", "99.7", "11,025.00", "1,225.00", "11.1"), 80));
}

TEST_F(OtherYear, ADiskOfTheSameYearIsSaidSo) {
  using namespace platform::keys;
  toOtherYearPrompt();
  keys({kEnter});  // your own disk is still in the drive
  // An empty action leaves the drive as it was, so the module reads 2026 a second time.
  console.atKeyWait.push_back({});
  run();
  EXPECT_EQ(prompt(), "THIS DISK HOLDS 2026 AS YOURS DOES - PRESS ANY KEY TO CONTINUE");
}

TEST_F(OtherYear, ADamagedDiskIsSaidSoAndLeftAlone) {
  using namespace platform::keys;
  toOtherYearPrompt();
  keys({kEnter});
  // Only the budgeted amounts are replaced, with a second line that is no number; the disk's other
  // files stay as they were.
  console.atKeyWait.push_back([&] { t.writeFile('B', "BUVAL.DAT", "1\r\nx\r\n"); });
  run();
  EXPECT_EQ(prompt(), "THIS BUDGET DATA DISK IS DAMAGED - PRESS ANY KEY TO CONTINUE");
  EXPECT_EQ(t.readFile('B', "BUVAL.DAT"), "1\r\nx\r\n");
}

}  // namespace
