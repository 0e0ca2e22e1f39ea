// The menu bar and its pull-downs, driven with keys as a user does.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/menu.h"
#include "common/prompts.h"
#include "tests/started_machine.h"

namespace {

using testing_support::KeysExhausted;
using testing_support::StartedMachine;
using testing_support::TestMachine;

// Each item's action hands its number (1 to 7, in table order) to `ran`.
common::MenuTable sampleTable(const std::function<void(int)>& ran = [](int) {}) {
  // The inner lambda copies `ran`, so the actions stay callable after sampleTable returns, even
  // when `ran` is the temporary made for the default argument.
  auto item = [&ran](const char* text, int n) {
    return common::MenuItem{text, [ran, n] { ran(n); }};
  };
  common::MenuTable t;
  t.moduleTitle = " Main Program ";
  // After the title come its column on row 2, the left column of the pull-down and the width of
  // the box. The width is the length of an item's text plus 2 for the edges: FUNCTIONS has texts
  // of 20 characters in a box of 22, columns 11 to 32.
  t.menus[0] = {" INIT ", 3, 2, 12, {item(" Budget   ", 1), item(" Ledger   ", 2)}};
  t.menus[1] = {" FUNCTIONS ", 12, 11, 22,
                {item(" Budgeting          ", 3), item(" Transactions       ", 4),
                 item(" Net Worth          ", 5)}};
  t.menus[2] = {" VIEW ", 27, 26, 14, {item(" Directory  ", 6)}};
  t.menus[3] = {" EXIT ", 36, 35, 18, {item(" ReturnToSystem ", 7)}};
  return t;
}

// What a run of the menu bar leaves for the checks. The four vectors grow together, one entry for
// each action run, so the same index in each belongs to the same action.
struct MenuRun {
  std::vector<int> actions;
  std::vector<std::string> titlesSeen;  // row 1 while each action ran
  std::vector<int> lastMenuSeen;
  std::vector<int> lastItemSeen;
  int afterActions = 0;
};

// Runs the menu bar until the keys run out; the screen stays at the last
// key wait.
MenuRun runMenu(TestMachine& t, common::Session& s) {
  MenuRun r;
  // The state and title are noted while the action runs, because the menu bar redraws its title
  // line afterwards.
  auto ran = [&](int action) {
    r.actions.push_back(action);
    r.titlesSeen.push_back(t.row(1));
    r.lastMenuSeen.push_back(s.state.lastMenu);
    r.lastItemSeen.push_back(s.state.lastItem);
    // Dirties row 2, where the menu bar stands, so that a test can tell whether the bar is really
    // redrawn after an action.
    common::showPrompt(s, "WORKING");
  };
  // The exception thrown when the script is empty is the expected way out of the loop. It is
  // caught here, so the caller can still examine the screen and the results; an ordinary return
  // would fail the test.
  EXPECT_THROW(common::menuBarLoop(s, sampleTable(ran), [&] { ++r.afterActions; }),
               KeysExhausted);
  return r;
}

bool highlighted(TestMachine& t, const common::Menu& m) {
  return t.attr(2, m.titleColumn) == 0x70;
}

TEST(MenuBar, ArrowsMoveWithoutWrapAtEitherEnd) {
  struct Case {
    int lastMenu;
    int lefts;
    int rights;
    int expected;
  };
  // For example, {1, 0, 9, 4} presses Right nine times from menu 1 and must stop at 4, and {4, 7,
  // 0, 1} presses Left seven times and must stop at 1.
  const Case cases[] = {
      {1, 1, 0, 1}, {4, 0, 1, 4}, {2, 0, 1, 3}, {1, 0, 9, 4}, {4, 7, 0, 1}, {3, 1, 0, 2},
  };
  for (const Case& c : cases) {
    StartedMachine t;
    common::Session& s = t.s;
    t.state.lastMenu = std::int16_t(c.lastMenu);
    t.left(c.lefts).right(c.rights);
    const common::MenuTable table = sampleTable();
    runMenu(t, s);
    // Checks the other three titles as well, so a highlight left behind on the old menu fails too.
    for (int m = 1; m <= 4; ++m)
      EXPECT_EQ(highlighted(t, table.menus[m - 1]), m == c.expected)
          << "lastMenu " << c.lastMenu << " menu " << m;
  }
}

TEST(MenuBar, DrawsTitleLineMenuBarAndKeyLine) {
  StartedMachine t;
  common::Session& s = t.s;
  t.state.lastMenu = 2;
  runMenu(t, s);
  std::string rule;
  // The row adds up to 80 cells: a blank, 64 rule characters in columns 2 to 65, the title's 14 in
  // columns 66 to 79 and a last blank.
  for (int i = 0; i < 64; ++i) rule += "─";
  EXPECT_EQ(t.row(1), " " + rule + " Main Program  ");
  EXPECT_EQ(t.attr(1, 2), 0x0E);
  EXPECT_EQ(t.attr(1, 66), 0x60);  // reversed: black on the rule's colour
  EXPECT_EQ(t.attr(1, 80), 0x07);
  EXPECT_EQ(t.text(2, 12, 11), " FUNCTIONS ");
  EXPECT_EQ(t.attr(2, 12), 0x70);
  EXPECT_EQ(t.attr(2, 3), 0x07);
  EXPECT_EQ(t.text(25, 3, 41), "<← →> SELECT MENU  <Enter> PULL-DOWN MENU");
  EXPECT_EQ(t.attr(25, 3), 0x1F);
}

TEST(MenuBar, TitleLineWithoutColourMonitorIsGreyAndReverse) {
  StartedMachine t;
  common::Session& s = t.s;
  t.state.noColorMonitor = 1;
  t.state.lastMenu = 1;
  runMenu(t, s);
  // The same cells as in the colour test: 0x0E becomes 0x07, and both 0x60 in the title and 0x1F
  // in the key line become 0x70.
  EXPECT_EQ(t.attr(1, 2), 0x07);
  EXPECT_EQ(t.attr(1, 66), 0x70);
  EXPECT_EQ(t.attr(25, 3), 0x70);
}

TEST(MenuBar, CurrentMenuOutOfRangeShowsNoHighlightUntilTheFirstKey) {
  // The values just outside the valid range of 1 to 4, one on each side.
  for (int lastMenu : {0, 5}) {
    StartedMachine t;
    common::Session& s = t.s;
    t.state.lastMenu = std::int16_t(lastMenu);
    const common::MenuTable table = sampleTable();
    runMenu(t, s);
    for (const common::Menu& m : table.menus) EXPECT_FALSE(highlighted(t, m));

    StartedMachine t2;
    common::Session& s2 = t2.s;
    t2.state.lastMenu = std::int16_t(lastMenu);
    t2.type("x");  // any key brings the menu into range
    runMenu(t2, s2);
    // The number is pulled to the nearer end: 0 gives the first menu and 5 the fourth, at index 3.
    EXPECT_TRUE(highlighted(t2, table.menus[lastMenu == 0 ? 0 : 3])) << lastMenu;
  }
}

TEST(PullDown, DrawsBoxWithHighlightBarAndKeyLine) {
  StartedMachine t;
  common::Session& s = t.s;
  t.state.lastMenu = 2;
  // Nothing follows Enter, so the keys run out with the pull-down still open and its cells can be
  // read.
  t.enter();
  runMenu(t, s);
  EXPECT_EQ(t.text(3, 11, 24), std::string(22, ' ') + "  ");
  EXPECT_EQ(t.attr(3, 11), 0x70);
  EXPECT_EQ(t.attr(3, 32), 0x70);
  EXPECT_EQ(t.attr(3, 33), 0x07);  // the box is pullDownWidth wide
  EXPECT_EQ(t.text(4, 11, 22), "  Budgeting           ");
  EXPECT_EQ(t.attr(4, 11), 0x70);
  EXPECT_EQ(t.attr(4, 12), 0x07);  // the bar over item 1
  EXPECT_EQ(t.attr(4, 31), 0x07);
  EXPECT_EQ(t.attr(4, 32), 0x70);
  EXPECT_EQ(t.text(5, 12, 20), " Transactions       ");
  EXPECT_EQ(t.attr(5, 12), 0x70);
  EXPECT_EQ(t.attr(7, 11), 0x70);  // bottom edge at row itemCount + 4
  EXPECT_EQ(t.text(25, 3, 49), "<Esc> MENU  <↑ ↓> SELECT  <Enter> ENTER SELECTION");
}

TEST(PullDown, ItemMovesStopAtFirstAndLast) {
  struct Case {
    int ups;
    int downs;
    int item;
  };
  // {0, 5, 3} goes down past the last of three items and stays on 3; {2, 0, 1} goes up from the
  // first and stays on 1.
  const Case cases[] = {{1, 0, 1}, {0, 1, 2}, {0, 5, 3}, {0, 2, 3}, {2, 0, 1}};
  for (const Case& c : cases) {
    StartedMachine t;
    common::Session& s = t.s;
    t.state.lastMenu = 2;
    t.enter().up(c.ups).down(c.downs);
    runMenu(t, s);
    // Item j stands on row 3 + j. Inside the reversed box the bar is the normal 0x07, the opposite
    // of the highlight on the menu bar.
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(t.attr(3 + j, 12), j == c.item ? 0x07 : 0x70) << c.ups << c.downs << j;
  }
}

TEST(PullDown, EscRestoresTextBehindExactlyAndRunsNothing) {
  StartedMachine t;
  common::Session& s = t.s;
  t.state.lastMenu = 2;
  // No menu in the table has seven items, so this value survives only if Esc leaves lastItem
  // alone.
  t.state.lastItem = 7;
  // Gives each row its own letter and colour, wider than the box, so that text put back on the
  // wrong row or with the wrong attribute shows up.
  for (int r = 3; r <= 9; ++r) {
    s.screen.color(r, 1);
    s.screen.printAt(r, 1, std::string(40, char('a' + r)));
  }
  const auto before = t.video().bytes;
  t.enter().down().esc();
  const MenuRun r = runMenu(t, s);
  EXPECT_TRUE(r.actions.empty());
  EXPECT_EQ(r.afterActions, 0);
  EXPECT_EQ(s.state.lastMenu, 2);
  EXPECT_EQ(s.state.lastItem, 7);
  // Rows 1, 2 and 25 are left out because the menu bar draws its title, menus and key line there.
  // Each cell is compared as two bytes, the character at `o` and its attribute at `o + 1`.
  for (int row = 3; row <= 24; ++row)
    for (int col = 1; col <= 80; ++col) {
      const int o = platform::VideoMemory::offset(row, col);
      ASSERT_EQ(t.video().bytes[o], before[o]) << row << "," << col;
      ASSERT_EQ(t.video().bytes[o + 1], before[o + 1]) << row << "," << col;
    }
  // Back on the menu bar with its key line.
  EXPECT_EQ(t.text(25, 3, 17), "<← →> SELECT MENU");
}

TEST(PullDown, PopUpsOverAnOpenPullDownLeaveWhatLiesBehindItWhole) {
  StartedMachine t;
  common::Session& s = t.s;
  t.state.lastMenu = 2;
  t.writeFile('B', "memo.dat", std::string(11 * 44, ' '));
  for (int r = 3; r <= 20; ++r) {
    // Foreground and background run through different cycles, 15 and 8 long, so the attributes
    // differ from row to row as well as the letters.
    s.screen.color(r % 15 + 1, r % 8);
    s.screen.printAt(r, 1, std::string(50, char('A' + r)));
  }
  const auto before = t.video().bytes;
  // The calculator and the memo pad each put back their own rectangle; the
  // pull-down's saved screen is not theirs to spoil.
  t.enter().f(7).type("12").esc().f(8).esc().down().esc();
  const MenuRun r = runMenu(t, s);
  EXPECT_TRUE(r.actions.empty());
  EXPECT_TRUE(t.console.keys.empty());
  for (int row = 3; row <= 24; ++row)
    for (int col = 1; col <= 80; ++col) {
      const int o = platform::VideoMemory::offset(row, col);
      ASSERT_EQ(t.video().bytes[o], before[o]) << row << "," << col;
      ASSERT_EQ(t.video().bytes[o + 1], before[o + 1]) << row << "," << col;
    }
}

TEST(PullDown, EnterRunsTheItemsActionAndComesBack) {
  StartedMachine t;
  common::Session& s = t.s;
  t.state.lastMenu = 1;
  t.right().enter().down(2).enter();  // FUNCTIONS, item 3
  const MenuRun r = runMenu(t, s);
  // Stops the test unless exactly one action ran, since titlesSeen[0] is read below. Action 5 is
  // the third item of FUNCTIONS, whose items are numbered 3 to 5.
  ASSERT_EQ(r.actions, std::vector<int>{5});
  EXPECT_EQ(r.lastMenuSeen, std::vector<int>{2});
  EXPECT_EQ(r.lastItemSeen, std::vector<int>{3});
  // The last 12 cells are the 11 of the cut title " Net Worth " and the blank in column 80.
  EXPECT_EQ(r.titlesSeen[0].substr(r.titlesSeen[0].size() - 12), " Net Worth  ");
  EXPECT_EQ(r.afterActions, 1);
  // The prompt line is cleared and the bar shown again, the menu kept.
  EXPECT_EQ(t.text(2, 12, 11), " FUNCTIONS ");
  EXPECT_EQ(t.attr(2, 12), 0x70);
  // The prompt reaches column 9, one past the title INIT in columns 3 to 8, so redrawing the
  // titles alone would leave its last letter standing.
  EXPECT_EQ(t.text(2, 9, 3), "   ");  // the end of "WORKING" is gone
  EXPECT_EQ(t.text(1, 66, 14), " Main Program ");
  EXPECT_EQ(t.text(25, 3, 17), "<← →> SELECT MENU");
  // The next pull-down opens on item 1 again.
  t.enter();
  // Runs the loop again on the same session, where lastItem was 3 during the action; the bar must
  // still start on row 4 and not on row 6.
  runMenu(t, s);
  EXPECT_EQ(t.attr(4, 12), 0x07);
  EXPECT_EQ(t.attr(6, 12), 0x70);
}

TEST(MenuTitles, ScreenTitleIsCutAtTheFirstRunOfTwoBlanks) {
  // One blank of the run is kept. " A  B  " shows that the first run counts and not the last, and
  // a text without such a run stays whole.
  const std::pair<const char*, const char*> cases[] = {
      {" Budgeting          ", " Budgeting "},
      {" View by Month  ", " View by Month "},
      {" ReturnToSystem", " ReturnToSystem"},
      {" A  B  ", " A "},
  };
  for (const auto& [item, title] : cases) EXPECT_EQ(common::itemScreenTitle(item), title);
}

}  // namespace
