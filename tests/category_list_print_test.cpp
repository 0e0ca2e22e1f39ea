// Print Category Amounts: the questions, the printed pages byte for byte,
// thousands separators, Esc and printer failures while printing.
#include <gtest/gtest.h>

#include <vector>

#include "modules/budmenu/category_list_print.h"
#include "tests/budmenu_fixture.h"

namespace {

using namespace budmenu_testing;
using testing_support::Outcome;

// Each test queues keys from the menu bar, lets budmenu run until the script is used up, then
// compares the bytes caught from printer 1 or the text left on the screen. KeysRanOut is therefore
// the normal end of a run here. The fixture writes listingData to the budget disk before its
// tests, and the amounts are picked so that rounding, sign, month range and column width each show
// in the output. Expected lines are built from blanks and literal text, two categories side by
// side in 80 columns.
std::string blanks(int n) { return std::string(std::size_t(n), ' '); }

// Titles and amounts of categories 1 to 3; the rest stay empty and zero.
core::BudgetData listingData() {
  // Title slot 1 names the category and slot s + 1 its subcategory s, so title(2, 11) belongs to
  // subcategory 10. Amounts are indexed by category, month and subcategory, without that shift.
  core::BudgetData d;
  d.year = "2026";
  d.title(1, 1) = "  Income  ";
  d.title(1, 2) = "Salary";
  d.title(1, 3) = "Bonus, yearly";
  d.title(2, 1) = "Home";
  d.title(2, 2) = "Rent";
  d.title(2, 11) = "Repairs";
  d.budget(1, 1, 1) = 1000;
  d.budget(1, 2, 1) = 234.4f;  // 1234.4 shows 1,234
  // Three months of 400000 add up to 1,200,000, which needs two separators.
  for (int m = 1; m <= 3; ++m) d.budget(1, m, 2) = 400000;
  d.budget(1, 4, 3) = 77;  // April: outside the range
  d.budget(2, 1, 1) = -500;
  d.budget(2, 3, 2) = 999;
  d.budget(2, 1, 10) = 999;
  d.budget(2, 2, 10) = 0.5f;  // 999.5 shows 1,000
  // A half must round up to 13; rounding to the even neighbour would give 12. February's 1000 on
  // the same subcategory must stay out of a listing of March alone.
  d.actual(3, 3, 4) = 12.5f;
  d.actual(3, 2, 4) = 1000;
  return d;
}

// A block of two categories without titles or amounts.
std::vector<std::string> emptyBlock(int left, int right) {
  // Each category takes 35 columns with 10 blanks between the two, 80 in all. A block is 14 lines:
  // titles, rule, ten subcategories, rule and total.
  std::vector<std::string> out = {blanks(80), std::string(35, '-') + blanks(10) + std::string(35, '-')};
  for (int s = 1; s <= 10; ++s) {
    // One half is 4 digits, a blank, 19 for the title, the currency column, and 10 for the amount,
    // 35 together. Only subcategory 1 carries the dollar sign.
    auto half = [s](int c) {
      return (c < 10 ? "0" : "") + std::to_string(c) + (s < 10 ? "0" : "") + std::to_string(s) +
             " " + blanks(19) + (s == 1 ? "$" : " ") + blanks(9) + "0";
    };
    out.push_back(half(left) + blanks(10) + half(right));
  }
  out.push_back(blanks(24) + std::string(11, '-') + blanks(34) + std::string(11, '-'));
  out.push_back(blanks(12) + "Total      $" + blanks(10) + "0" + blanks(22) + "Total      $" +
                blanks(10) + "0");
  return out;
}

struct CategoryList : ::testing::Test {
  TestMachine t;
  void SetUp() override { putBudgetDisk(t, listingData()); }
  // From the menu bar: Print Category Amounts, the kind, months first to last.
  TestMachine& ask(const std::string& kind, int first, int last) {
    choose(t, 0, 3).type(kind);
    // The first choice starts on January and the second on the month just entered, so the steps
    // are differences and last must not be below first. For 1 to 3 that is no step, Enter, two
    // steps, Enter. The keys end at the printer question, which the caller answers.
    return t.down(first - 1).enter().down(last - first).enter();
  }
};

TEST_F(CategoryList, BudgetListingOfThreeMonthsByteForByte) {
  ask("b", 1, 3).type("y");
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  const std::string bytes = t.printed(1);
  // Pages are filled up with blank lines instead of a form feed, so the line count alone keeps the
  // paper in step: two pages of 66 lines.
  EXPECT_EQ(bytes.find('\f'), std::string::npos);
  std::vector<std::string> lines = crlfLines(bytes);
  ASSERT_EQ(lines.size(), 132u);

  // Titles are trimmed and centred in 35 columns, an odd blank going to the right: "Income" leaves
  // 29 blanks, 14 before and 15 after. April's 77 must not show in 0103.
  std::vector<std::string> expected = {
      blanks(24) + "BUDGET MANAGEMENT CATEGORY LIST",
      "",
      blanks(28) + " January through March ",
      "",
      blanks(38) + "2026",
      "",
      blanks(33) + "BUDGET AMOUNTS",
      "",
      "",
      "",
      blanks(14) + "Income" + blanks(15) + blanks(10) + blanks(15) + "Home" + blanks(16),
      std::string(35, '-') + blanks(10) + std::string(35, '-'),
      "0101 Salary             $     1,234          0201 Rent               $      -500",
      "0102 Bonus, yearly        1,200,000          0202" + blanks(28) + "999",
      "0103" + blanks(30) + "0" + blanks(10) + "0203" + blanks(30) + "0",
  };
  for (int s = 4; s <= 9; ++s)
    expected.push_back("010" + std::to_string(s) + blanks(30) + "0" + blanks(10) + "020" +
                       std::to_string(s) + blanks(30) + "0");
  expected.push_back("0110" + blanks(30) + "0" + blanks(10) + "0210 Repairs" + blanks(18) + "1,000");
  expected.push_back(blanks(24) + std::string(11, '-') + blanks(34) + std::string(11, '-'));
  // Totals round the sum: 1234.4 + 1,200,000 gives 1,201,234, and -500 + 999 + 999.5 = 1498.5
  // gives 1,499.
  expected.push_back(blanks(12) + "Total      $  1,201,234" + blanks(22) + "Total      $      1,499");
  for (int i = 0; i < 3; ++i) expected.push_back("");
  // Categories 3 and 4 (no budget amounts), then 5 and 6, and the page end.
  for (int pair : {2, 3}) {
    for (const std::string& line : emptyBlock(2 * pair - 1, 2 * pair)) expected.push_back(line);
    for (int i = 0; i < 3; ++i) expected.push_back("");
  }
  // The first page has 10 heading lines and three blocks of 14 + 3, which makes 61; five blanks
  // complete the 66.
  for (int i = 0; i < 5; ++i) expected.push_back("");
  ASSERT_EQ(expected.size(), 66u);
  expected.push_back(blanks(20) + "BUDGET MANAGEMENT CATEGORY LIST (Cont'd.)");
  expected.push_back("");
  // Categories 7 to 14 take four blocks with two blank lines after each: 2 + 4 * 16 = 66.
  for (int pair = 4; pair <= 7; ++pair) {
    for (const std::string& line : emptyBlock(2 * pair - 1, 2 * pair)) expected.push_back(line);
    for (int i = 0; i < 2; ++i) expected.push_back("");
  }
  ASSERT_EQ(expected.size(), 132u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    EXPECT_LE(lines[i].size(), 80u);
  }
  EXPECT_EQ(t.text(1, 69, 11), " Budgeting ");
}

TEST_F(CategoryList, ActualListingOfASingleMonth) {
  t.writeFile('B', "YEAR.DAT", formats::quotedLine(std::string(60, '9')));  // damaged
  ask("A", 3, 3).type("Y");
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  std::vector<std::string> lines = crlfLines(t.printed(1));
  ASSERT_EQ(lines.size(), 132u);
  EXPECT_EQ(lines[2], blanks(29) + " March through March ");
  // The damaged year has 60 digits. Starting at column 39, only 42 of them fit before column 80,
  // and the rest is cut.
  EXPECT_EQ(lines[4], blanks(38) + std::string(42, '9'));
  EXPECT_EQ(lines[6], blanks(33) + "ACTUAL AMOUNTS");
  // Salary has a budget amount in March, so a zero here shows that the actual amounts were read.
  EXPECT_EQ(lines[12].substr(0, 35), "0101 Salary             $         0");
  // The second block starts at index 27, after 10 heading lines and a first block of 14 + 3. Two
  // lines for titles and rule come next, then subcategory 4 at offset 3.
  EXPECT_EQ(lines[27 + 2 + 3], "0304" + blanks(29) + "13" + blanks(10) + "0404" + blanks(30) + "0");
  EXPECT_EQ(lines[27 + 13].substr(0, 35), blanks(12) + "Total      $" + blanks(9) + "13");
}

TEST_F(CategoryList, ThousandsSeparatorsKeepTheFieldWidth) {
  struct Case {
    const char* field;
    const char* shown;
  };
  // A separator uses up a leading blank, so the length never changes. Digits after the point are
  // not grouped and a trailing blank stays. " 123456789" has one blank for two separators and
  // becomes asterisks.
  const Case cases[] = {
      {"      1234", "     1,234"},  {"   1234567", " 1,234,567"}, {"      -500", "      -500"},
      {"       999", "       999"},  {"      1000", "     1,000"}, {"  -1234567", "-1,234,567"},
      {"    123456", "   123,456"},  {"         0", "         0"}, {"   12345.5", "  12,345.5"},
      {"   1234567 ", " 1,234,567 "}, {" 123456789", "**********"}, {"**********", "**********"},
  };
  for (const Case& c : cases) EXPECT_EQ(modules::budmenu::withThousands(c.field), c.shown) << c.field;
}

TEST_F(CategoryList, QuestionsAndTheMonthBox) {
  // A letter other than B or A leaves the question standing.
  choose(t, 0, 3).type("x");
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), "BUDGET OR ACTUAL AMOUNTS? (B/A)");
  EXPECT_EQ(keyLine(t), "<Esc> MENU");
  EXPECT_EQ(t.text(1, 56, 24), " Print Category Amounts ");

  choose(t, 0, 3).type("b").down(2);
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(t.text(6, 16, 13), "┌───────────┐");
  EXPECT_EQ(t.text(9, 17, 11), " March     ");
  EXPECT_EQ(t.attr(9, 17), 0x4F);

  // The box goes, the screen under it comes back; N prints nothing.
  ask("b", 1, 1);
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), "IS YOUR PRINTER READY?(Y/N)");
  EXPECT_EQ(keyLine(t), "<Esc> MENU");
  // The month box covered rows 6 to 19, its two borders included.
  for (int r = 6; r <= 19; ++r) EXPECT_EQ(t.text(r, 16, 13), blanks(13)) << r;

  ask("b", 1, 1).type("n");
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(1, 69, 11), " Budgeting ");
  choose(t, 0, 3).type("b").esc();
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(1, 69, 11), " Budgeting ");
  EXPECT_EQ(t.printed(1), "");
}

TEST_F(CategoryList, EscWhilePrintingStopsAfterTheLineInHand) {
  // This key waits beside the script, so the questions do not consume it. It is there from the
  // start, yet the heading still prints: it takes effect only after the first subcategory line.
  t.console.waitingKeys.push_back(platform::keys::kEsc);
  ask("b", 1, 12).type("y");
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  std::vector<std::string> lines = crlfLines(t.printed(1));
  ASSERT_EQ(lines.size(), 13u);  // the heading, the titles, the rule and subcategory 1
  EXPECT_EQ(lines[12].substr(0, 5), "0101 ");
  EXPECT_EQ(t.text(1, 69, 11), " Budgeting ");
}

TEST(CategoryListPrinter, PrinterThatFailsBeforeTheFirstLineBringsTheQuestionBack) {
  platform::MachineConfig offline = TestMachine::defaultConfig();
  offline.printers[0].kind = platform::PrinterTarget::Kind::Offline;
  platform::MachineConfig full = TestMachine::defaultConfig();
  // Every write to /dev/full fails for lack of space, so this printer opens but cannot take a
  // line, unlike the offline one.
  full.printers[0] = {platform::PrinterTarget::Kind::File, "/dev/full"};
  for (const platform::MachineConfig& config : {offline, full}) {
    TestMachine t(config);
    putBudgetDisk(t, listingData());
    choose(t, 0, 3).type("b").enter().enter().type("y");
    ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
    // The error box over "PRINTING CATEGORY LIST".
    EXPECT_EQ(t.text(2, 30, 22), "PRINTING CATEGORY LIST");
    EXPECT_EQ(keyLine(t), "<Esc> ESCAPE");
    EXPECT_EQ(t.text(12, 25, 1), "┌");
    ASSERT_EQ(t.tones().size(), 1u);

    // The same keys plus one Enter, which closes the error box and leads back to the printer
    // question.
    choose(t, 0, 3).type("b").enter().enter().type("y").enter();
    ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
    EXPECT_EQ(promptLine(t), "IS YOUR PRINTER READY?(Y/N)");
  }
}

}  // namespace
