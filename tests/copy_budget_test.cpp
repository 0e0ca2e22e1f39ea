// Copy Budget Amounts, driven through budmenu: the two month lists, single
// and range mode with their marks, F5, the copy and the save on leaving.
#include <gtest/gtest.h>

#include "modules/budmenu/budmenu.h"
#include "tests/budmenu_fixture.h"

namespace {

using namespace budmenu_testing;
using testing_support::Outcome;

// Keys are queued on the test machine and nothing happens until the program is run, so a test
// first scripts the whole visit and then looks at the result. Month marks are read from the colour
// attributes on screen, copied amounts from the files written when the screen is left. The
// fixture's data holds the amounts as they were before any copy and is the reference for all
// comparisons. Boxes are 13 columns wide, and these constants give their left borders.
constexpr int kSource = 16;
constexpr int kDestination = 51;
constexpr std::uint8_t kNormal = 0x07;
constexpr std::uint8_t kAlert = 0x4F;

const char* const kMonths[] = {" January ", " February ", " March ",     " April ",
                               " May ",     " June ",     " July ",      " August ",
                               " September ", " October ", " November ", " December "};

struct CopyBudget : ::testing::Test {
  TestMachine t;
  // Must stay as written to the disk: expectMonth takes the expected amounts from it.
  core::BudgetData data = numberedBudget();
  void SetUp() override { putBudgetDisk(t, data); }

  // Opens Copy Budget Amounts from the menu bar.
  TestMachine& open() { return choose(t, 0, 4); }
  // From the source choice: source month, destination range, copy; the
  // next source choice follows.
  TestMachine& copy(int source, int first, int last) {
    // Both lists start on January and the range starts on the month just entered, so each count is
    // a difference and last must not be below first. copy(3, 4, 12) is two steps, Enter, three
    // steps, Enter, eight steps, Enter.
    t.down(source - 1).enter();
    return t.down(first - 1).enter().down(last - first).enter();
  }
  // Leaves with Esc at the source choice, then reads buval.dat back.
  core::BudgetData leaveAndReadDisk() {
    // Call this once, after all copies are queued: it adds the last key and runs the script. Only
    // budget amounts and titles are decoded, so the actual amounts in the result mean nothing.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    t.esc();
    EXPECT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
    core::BudgetData disk;
    EXPECT_EQ(formats::decodeAmounts(t.readFile('B', "buval.dat"), disk.budgetAmounts),
              formats::ItemStatus::Ok);
    EXPECT_EQ(formats::decodeTitles(t.readFile('B', "bucat.dat"), disk), formats::ItemStatus::Ok);
    return disk;
  }
  // Which months of the box at `column` are drawn in the alert colours.
  std::string marks(int column) const {
    std::string out;
    // Month m is on row 6 + m, and column + 1 steps over the border. January alone gives
    // "X...........".
    for (int m = 1; m <= 12; ++m) out += t.attr(6 + m, column + 1) == kAlert ? 'X' : '.';
    return out;
  }
  // fromMonth means that month before any copy. The first difference ends the check, which spares
  // up to 140 messages for one wrong month.
  void expectMonth(const core::BudgetData& d, int month, int fromMonth) {
    for (int c = 1; c <= 14; ++c)
      for (int s = 1; s <= 10; ++s)
        ASSERT_EQ(d.budget(c, month, s), data.budget(c, fromMonth, s))
            << "category " << c << " month " << month << " sub " << s;
  }
};

TEST_F(CopyBudget, ScreenHasTwoMonthListsAndTheSourceQuestion) {
  open();
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.text(5, kSource, 13), "   SOURCE    ");
  EXPECT_EQ(t.attr(5, kSource), kAlert);
  EXPECT_EQ(t.text(5, kDestination, 13), " DESTINATION ");
  EXPECT_EQ(t.attr(5, kDestination + 12), kAlert);
  for (int column : {kSource, kDestination}) {
    EXPECT_EQ(t.text(6, column, 13), "┌───────────┐");
    for (int m = 1; m <= 12; ++m)
      EXPECT_EQ(t.text(6 + m, column, 13), "│" + (kMonths[m - 1] + std::string(11, ' ')).substr(0, 11) + "│");
    EXPECT_EQ(t.text(19, column, 13), "└───────────┘");
  }
  EXPECT_EQ(marks(kSource), "X...........");
  EXPECT_EQ(marks(kDestination), "............");
  EXPECT_EQ(promptLine(t), "CHOOSE THE SOURCE MONTH CONTAINING THE BUDGET AMOUNTS TO BE COPIED");
  EXPECT_EQ(keyLine(t), "<Esc> MENU  <↑ ↓> SELECT MONTH  <Enter> ENTER MONTH");
  EXPECT_EQ(t.text(1, 59, 21), " Copy Budget Amounts ");
  EXPECT_EQ(t.text(4, 1, 80), std::string(80, ' '));
}

TEST_F(CopyBudget, SingleModeWrapsAndRangeModeMarksTheRun) {
  // Before a starting month is entered a single mark moves, and the list is a ring in both
  // directions.
  open().up().up();  // January wraps to December, then November
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(marks(kSource), "..........X.");

  open().down(12).enter();  // round to January again
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(marks(kSource), "X...........");
  EXPECT_EQ(promptLine(t), "CHOOSE THE DESTINATION MONTH(S) TO RECEIVE THE BUDGET AMOUNTS");
  EXPECT_EQ(keyLine(t),
            "<Esc> ESCAPE  <↑ ↓> SELECT STARTING MONTH  <Enter> ENTER STARTING MONTH");

  open().enter().down().enter().down(2);  // February to April
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(marks(kDestination), ".XXX........");
  EXPECT_EQ(keyLine(t),
            "<Esc> ESCAPE <↑ ↓> SELECT ENDING MONTH <Enter> ENTER ENDING MONTH <F5> RESET");

  open().enter().down().enter().down(2).up();  // Up unmarks the month it leaves
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(marks(kDestination), ".XX.........");

  // Ten steps from February reach December; the other ten must neither wrap nor clear the run.
  open().enter().down().enter().down(20);  // Down stops at December
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(marks(kDestination), ".XXXXXXXXXXX");

  // F5 drops the range as well as the marks, so the key line asks for a starting month again.
  open().enter().down().enter().down(2).f(5);  // F5 starts again at January
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(marks(kDestination), "X...........");
  EXPECT_EQ(keyLine(t),
            "<Esc> ESCAPE  <↑ ↓> SELECT STARTING MONTH  <Enter> ENTER STARTING MONTH");
}

TEST_F(CopyBudget, MarchIntoAprilToDecember) {
  open();
  copy(3, 4, 12);
  core::BudgetData disk = leaveAndReadDisk();
  for (int m = 4; m <= 12; ++m) expectMonth(disk, m, 3);
  expectMonth(disk, 1, 1);
  expectMonth(disk, 2, 2);
  expectMonth(disk, 3, 3);
  EXPECT_EQ(disk.titleSlots, data.titleSlots);
  // The amounts in memory have to match the saved file, or later work in the same session would
  // use old figures.
  EXPECT_EQ(t.state.budget.budgetAmounts, disk.budgetAmounts);
  EXPECT_EQ(t.state.budget.actualAmounts, data.actualAmounts);
  EXPECT_GE(t.console.pauses, 1);
  // Back on the menu bar with the work area cleared.
  EXPECT_EQ(t.row(10), std::string(80, ' '));
  EXPECT_EQ(t.text(1, 69, 11), " Budgeting ");
}

TEST_F(CopyBudget, JanuaryToDecemberFillsTheYear) {
  open();
  // The source lies inside the range, so June is also copied onto itself and must come through
  // unchanged.
  copy(6, 1, 12);
  core::BudgetData disk = leaveAndReadDisk();
  for (int m = 1; m <= 12; ++m) expectMonth(disk, m, 6);
}

TEST_F(CopyBudget, EachCopyWorksOnTheResultOfTheLast) {
  open();
  copy(2, 5, 5);
  copy(5, 11, 12);
  core::BudgetData disk = leaveAndReadDisk();
  // May already holds February's amounts when it becomes the source, so November and December get
  // February's too.
  for (int m = 1; m <= 12; ++m) expectMonth(disk, m, m == 5 || m >= 11 ? 2 : m);
}

TEST_F(CopyBudget, UpOnTheStartingMonthKeepsTheRangeValid) {
  open().down(6).enter();  // source July
  // Were Up to pass the starting month, the range would end before it began. Here it stays March
  // to March, and February and April are untouched.
  t.down(2).enter().up(3).enter();  // destination March; Up stays on March
  core::BudgetData disk = leaveAndReadDisk();
  expectMonth(disk, 3, 7);
  expectMonth(disk, 2, 2);
  expectMonth(disk, 4, 4);
}

TEST_F(CopyBudget, LeavingRewritesBothFilesEvenWithNothingChanged) {
  putNewBudgetDisk(t, false);
  // May onto May changes no amount, so any difference in the files comes from the saving itself.
  open().down(4).enter().down(4).enter().enter();  // May onto May
  t.esc();
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.readFile('B', "BUCAT.DAT"), formats::encodeTitles(t.state.budget));
  EXPECT_EQ(t.readFile('B', "BUCAT.DAT").substr(0, 11), "\"Title 0\"\r\n");
  // 14 categories, 12 months and 10 subcategories make 1680 lines. Zero is written "0" here and "
  // 0 " in ACVAL.DAT, which shows that the actual amounts were not rewritten along with the
  // budget.
  EXPECT_EQ(t.readFile('B', "BUVAL.DAT"), repeatedLine("0", 1680));
  EXPECT_EQ(t.readFile('B', "ACVAL.DAT"), repeatedLine(" 0 ", 1680));
}

TEST_F(CopyBudget, EscAtTheDestinationDrawsBothBoxesAnew) {
  open().down(2).enter().down(3).esc();
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  // The mark is back on January, not on the March chosen before Esc, so the choice is forgotten.
  EXPECT_EQ(marks(kSource), "X...........");
  EXPECT_EQ(marks(kDestination), "............");
  EXPECT_EQ(promptLine(t), "CHOOSE THE SOURCE MONTH CONTAINING THE BUDGET AMOUNTS TO BE COPIED");
  EXPECT_EQ(t.state.budget, data);  // nothing copied
}

TEST_F(CopyBudget, CopyingLineStandsDuringThePause) {
  struct SeesThePause : testing_support::ScriptedConsole {
    const platform::VideoMemory* video = nullptr;
    std::string row2;
    // The line is on screen only while the copy pauses, so row 2 has to be caught from inside the
    // call. The text is appended, so a second pause would make it 160 characters and fail the
    // comparison.
    void pause(int ms) override {
      for (int c = 1; c <= 80; ++c) row2 += char(video->character(2, c));
      ScriptedConsole::pause(ms);
    }
  } console;
  platform::Machine machine(t.folder, t.config, console);
  // The machine needs the console when it is built, so the console gets the video memory only
  // afterwards, and before any pause.
  console.video = &machine.video();
  open().enter().enter().enter();  // January onto January
  // t serves only to build the script. Its keys move to the console of the second machine, which
  // works on the same folder and state.
  console.keys = t.console.keys;
  common::Session s(machine, t.state, t.launcher(), modules::budmenu::kTraits);
  // The module is called directly here, so running out of keys arrives as an exception and not as
  // an Outcome.
  EXPECT_THROW(modules::budmenu::run(s), testing_support::KeysExhausted);
  EXPECT_EQ(console.row2, std::string(28, ' ') + "COPYING BUDGET AMOUNTS" + std::string(30, ' '));
}

}  // namespace
