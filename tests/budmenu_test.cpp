// The budget menu, driven as a user does: the start-up load, the menu
// table, the module starts with their hand-over values and disk prompts,
// Load Another Program and the return to the operating system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "modules/budmenu/budmenu.h"
#include "tests/budmenu_fixture.h"

namespace {

using namespace budmenu_testing;
using testing_support::Outcome;

// Runs the budget menu with scripted keys and checks the text screen, the tones and the way a run
// ends. A run stops when the keys run out, leaving the screen as the user would see it, or when
// the menu starts a module, runs a program or exits to the system. The state in the test machine
// outlives a run, so once the data set is loaded a later run reads no disk. A module start hands
// over a menu and an item in that state; with a data set loaded, Esc at the program-disk prompt
// leads back to the menu bar.
const std::string kProgramDiskPrompt = "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY";
const std::string kBudgetDiskPrompt =
    "INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY";

// Attribute 0x70 is the reverse of the normal 0x07 and marks the current menu. Each column is the
// one before it plus that title's width and 2, as in 5 + 11 + 2 = 18. The whole of row 2 is
// compared as well, so remains of a prompt would fail the check.
void expectMenuBar(const TestMachine& t, int current) {
  EXPECT_EQ(t.text(1, 69, 11), " Budgeting ");
  EXPECT_EQ(t.text(1, 66, 3), "───");
  const int columns[] = {5, 18, 35, 47};
  const char* titles[] = {" FUNCTIONS ", " BUDGET/ACTUAL ", " GRAPHICS ", " EXIT "};
  for (int m = 1; m <= 4; ++m) {
    EXPECT_EQ(t.text(2, columns[m - 1], int(std::string(titles[m - 1]).size())), titles[m - 1]);
    EXPECT_EQ(t.attr(2, columns[m - 1]), m == current ? 0x70 : 0x07) << m;
  }
  EXPECT_EQ(t.row(2), "     FUNCTIONS    BUDGET/ACTUAL    GRAPHICS    EXIT " + std::string(28, ' '));
  EXPECT_EQ(keyLine(t), "<← →> SELECT MENU  <Enter> PULL-DOWN MENU");
}

struct BudgetMenu : ::testing::Test {
  TestMachine t;
  core::BudgetData data = numberedBudget();
  void SetUp() override { putBudgetDisk(t, data); }
};

TEST_F(BudgetMenu, StartLoadsTheDataSetAndOpensOnLastMenu) {
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(t.state.budgetLoaded, 1);
  EXPECT_EQ(t.state.budget, data);
  expectMenuBar(t, 1);
  EXPECT_EQ(t.row(3), std::string(80, ' '));  // no pull-down open

  // Back from budedit's title editor: FUNCTIONS again, nothing read.
  std::filesystem::remove_all(t.drive('B'));
  t.state.lastMenu = 3;
  // Drive B is gone, so this run gets to the bar only because budgetLoaded is still 1 and the load
  // is skipped.
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  expectMenuBar(t, 3);
  EXPECT_EQ(t.state.budget, data);
}

TEST_F(BudgetMenu, PullDownsHoldTheTableOfItems) {
  struct Menu {
    int column;
    std::vector<std::string> items;
  };
  const Menu menus[] = {
      {5,
       {" Modify Budget Amounts  ", " Modify Category Titles ", " Print Category Amounts ",
        " Copy Budget Amounts    ", " Update Actual Amounts  ", " View Directory         "}},
      {18, {" View by Month    ", " View by Category "}},
      {35, {" Bar Charts ", " X-Charts   "}},
      {47, {" Return to Main Menu  ", " Load Another Program ", " Return to System     "}},
  };
  for (int m = 0; m < 4; ++m) {
    TestMachine fresh;
    putBudgetDisk(fresh, data);
    fresh.right(m).enter();
    ASSERT_EQ(fresh.run("budmenu").kind, Outcome::Kind::KeysRanOut);
    const Menu& menu = menus[m];
    const int width = int(menu.items[0].size()) + 2;
    EXPECT_EQ(fresh.text(3, menu.column, width), std::string(std::size_t(width), ' '));
    for (std::size_t i = 0; i < menu.items.size(); ++i)
      EXPECT_EQ(fresh.text(4 + int(i), menu.column + 1, width - 2), menu.items[i]) << m << i;
    // The attributes are the other way round from the menu bar: here the chosen item is 0x07 and
    // the next one 0x70.
    EXPECT_EQ(fresh.attr(4, menu.column + 1), 0x07);  // the bar on item 1
    EXPECT_EQ(fresh.attr(5, menu.column + 1), 0x70);
  }
}

TEST_F(BudgetMenu, EveryModuleStartsWithItsMenuAndItem) {
  struct Case {
    int right, item;
    const char* module;
    int lastMenu, lastItem;
  };
  // The menu handed over is right + 1, since the steps start from menu 1. The main menu is the
  // exception: it is picked from menu 4 but gets menu 2, item 1.
  const Case cases[] = {
      {0, 1, "budedit", 1, 1},  {0, 2, "budedit", 1, 2}, {0, 5, "budpost", 1, 5},
      {1, 1, "budview", 2, 1},  {1, 2, "budview", 2, 2}, {2, 1, "barchart", 3, 1},
      {2, 2, "xchart", 3, 2},   {3, 1, "mainmenu", 2, 1},
  };
  for (const Case& c : cases) {
    TestMachine fresh;
    putBudgetDisk(fresh, data);
    choose(fresh, c.right, c.item);
    Outcome out = fresh.run("budmenu");
    ASSERT_EQ(out.kind, Outcome::Kind::StartedModule) << c.module;
    EXPECT_EQ(out.module, c.module);
    EXPECT_EQ(out.state.lastMenu, c.lastMenu) << c.module;
    EXPECT_EQ(out.state.lastItem, c.lastItem) << c.module;
    EXPECT_EQ(out.state.budgetLoaded, 1);
    EXPECT_EQ(out.state.budget, data);
  }
}

TEST_F(BudgetMenu, FailedStartAsksForTheProgramDiskAndEscReturnsToTheBar) {
  t.removeModule("budview");
  choose(t, 1, 1);
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), kProgramDiskPrompt);
  EXPECT_EQ(keyLine(t), "<Esc> MENU");
  EXPECT_EQ(t.text(1, 64, 16), "─ View by Month ");

  TestMachine u;
  putBudgetDisk(u, data);
  u.removeModule("mainmenu");
  choose(u, 3, 1).esc();
  ASSERT_EQ(u.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  expectMenuBar(u, 4);
  // The failed start had menu 2 to hand over to the main menu, so after Esc the value must be back
  // at 4, the menu marked on the bar.
  EXPECT_EQ(u.state.lastMenu, 4);
}

TEST_F(BudgetMenu, RetriedStartHandsOverTheSameMenuAndItem) {
  t.removeModule("barchart");
  struct PutsDiskBack : testing_support::ScriptedConsole {
    TestMachine* t = nullptr;
    // The module file comes back only once the prompt is on row 2, just before the key that
    // answers it is returned, so the first start fails and the second succeeds. The unnamed stream
    // closes at the end of its statement, so the file is complete by then.
    platform::Key waitKey(const platform::VideoMemory& v) override {
      std::string row2;
      for (int c = 3; c < 3 + int(kProgramDiskPrompt.size()); ++c) row2 += char(v.character(2, c));
      if (row2 == kProgramDiskPrompt) std::ofstream(t->drive('A') / "barchart.mdl") << "module\n";
      return ScriptedConsole::waitKey(v);
    }
  } console;
  console.t = &t;
  // Two steps to GRAPHICS, Enter to open it, Enter for Bar Charts and Enter at the disk prompt.
  for (auto k : {platform::keys::kRight, platform::keys::kRight, platform::keys::kEnter,
                 platform::keys::kEnter, platform::keys::kEnter})
    console.keys.push_back(k);
  platform::Machine machine(t.folder, t.config, console);
  common::Session s(machine, t.state, t.launcher(), modules::budmenu::kTraits);
  try {
    // A module start leaves run by throwing ModuleStarted, so a normal return is a failure.
    modules::budmenu::run(s);
    FAIL() << "budmenu returned";
  } catch (const testing_support::ModuleStarted& started) {
    EXPECT_EQ(started.name, "barchart");
    EXPECT_EQ(started.state.lastMenu, 3);
    EXPECT_EQ(started.state.lastItem, 1);
  }
}

TEST_F(BudgetMenu, EscAtTheLoadPromptReturnsToTheMainMenu) {
  std::filesystem::remove(t.drive('B') / "ACVAL.DAT");
  t.state.lastMenu = 1;
  t.esc();
  Outcome out = t.run("budmenu");
  ASSERT_EQ(out.kind, Outcome::Kind::StartedModule);
  EXPECT_EQ(out.module, "mainmenu");
  EXPECT_EQ(out.state.lastMenu, 2);
  EXPECT_EQ(out.state.budgetLoaded, 0);

  // With the main menu missing too, the menu never runs without a data set:
  // Esc at the program-disk prompt asks for the budget disk again.
  TestMachine u;
  u.removeModule("mainmenu");
  // The first Esc gives up the load, the second the start of the main menu that follows, and then
  // the keys run out at the budget prompt.
  u.esc().esc();
  ASSERT_EQ(u.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(u), kBudgetDiskPrompt);
  EXPECT_EQ(keyLine(u), "<Esc> MENU");
  EXPECT_EQ(u.state.budgetLoaded, 0);
}

TEST_F(BudgetMenu, FirstLoadErrorIsQuietThenBoxesAreShown) {
  t.writeFile('B', "BUVAL.DAT", "1\r\n2\r\n");  // cut short
  // Enter answers the prompt after the silent failure; nothing is queued for the box, which
  // therefore stays on the screen.
  t.enter();
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  // The first failure went by without a box; the retry shows one.
  EXPECT_EQ(t.text(13, 26, 29), "FILE IS SHORTER THAN EXPECTED");
  EXPECT_EQ(t.tones().size(), 1u);
}

TEST_F(BudgetMenu, LoadAnotherProgramRefusesDrivesAndEmptyNames) {
  std::ofstream(t.drive('A') / "GAME.EXE") << "program\n";
  // GAME.EXE is in drive A, but the B: in front gets the name refused and the question asked
  // again.
  choose(t, 3, 2).type("B:GAME.EXE").enter();
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), "WHAT IS THE NAME OF THE PROGRAM?");
  EXPECT_EQ(t.text(2, 37, 12), std::string(12, ' '));  // asked again, field empty
  EXPECT_EQ(t.attr(2, 36), 0x4F);
  EXPECT_EQ(t.text(1, 58, 22), " Load Another Program ");

  // 12 blanks are refused too; then a name, and the disk prompt.
  choose(t, 3, 2).enter().type("GAME.EXE").enter().enter();
  Outcome out = t.run("budmenu");
  ASSERT_EQ(out.kind, Outcome::Kind::RanProgram);
  EXPECT_EQ(out.module, "GAME.EXE");
}

TEST_F(BudgetMenu, ProgramThatCannotRunSaysSoAndAsksAgain) {
  // This name gets past the question, unlike one with a drive letter. The second Enter answers the
  // disk prompt, and only then is the program reported as not found.
  choose(t, 3, 2).type("../budget").enter().enter();
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), "PROGRAM NOT FOUND - PRESS ANY KEY TO CONTINUE");
  ASSERT_EQ(t.tones().size(), 1u);
  EXPECT_EQ(t.tones()[0].hertz, 440);
  EXPECT_EQ(t.tones()[0].ticks, 10);

  choose(t, 3, 2).type("../budget").enter().enter().type("x");
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), "WHAT IS THE NAME OF THE PROGRAM?");

  // At this message Esc goes back to the bar, whereas the x above brought the question again.
  choose(t, 3, 2).type("../budget").enter().enter().esc();
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  expectMenuBar(t, 4);
}

TEST_F(BudgetMenu, ReturnToSystemWaitsForTheProgramDisk) {
  choose(t, 3, 3).type("n");
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  expectMenuBar(t, 4);

  // With xchart.mdl missing, the confirmed exit asks for the program disk; further down the run
  // exits once the file is back.
  t.removeModule("xchart");
  choose(t, 3, 3).type("y");
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), kProgramDiskPrompt);
  EXPECT_EQ(keyLine(t), "<Esc> MENU");

  choose(t, 3, 3).type("y").esc();
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  expectMenuBar(t, 4);

  std::ofstream(t.drive('A') / "xchart.mdl") << "module\n";
  choose(t, 3, 3).type("Y");
  EXPECT_EQ(t.run("budmenu").kind, Outcome::Kind::ExitedToSystem);
}

TEST_F(BudgetMenu, ViewDirectoryAsksForTheDrive) {
  // No step to the right and five down reach item 6 of the first menu.
  choose(t, 0, 6);
  ASSERT_EQ(t.run("budmenu").kind, Outcome::Kind::KeysRanOut);
  EXPECT_EQ(promptLine(t), "WHICH DISK DRIVE?(A/B/C/D)");
  EXPECT_EQ(t.text(1, 64, 16), " View Directory ");
}

}  // namespace
