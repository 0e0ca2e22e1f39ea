// The parts of a session, each without the others: the screen on bare
// video memory, the keyboard with its hot keys, the error trap on a screen,
// the box lines, and the module chaining with its retry.
#include <gtest/gtest.h>

#include <vector>

#include "common/box.h"
#include "common/error_trap.h"
#include "common/keyboard.h"
#include "common/keys.h"
#include "common/screen.h"
#include "common/suite_tables.h"
#include "common/prompts.h"
#include "tests/started_machine.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::TestMachine;

std::string cells(const platform::VideoMemory& v, int row, int column, int n) {
  std::string out;
  for (int c = column; c < column + n; ++c) out += char(v.character(row, c));
  return out;
}

TEST(ScreenAlone, PrintStopsAtColumn80AndTheMonoRuleFollowsTheState) {
  platform::VideoMemory video;
  core::SharedState state;
  common::Screen screen(video, state, true);
  screen.color(14, 1);
  screen.printAt(3, 76, "ABCDEFG");
  EXPECT_EQ(cells(video, 3, 76, 5), "ABCDE");
  EXPECT_EQ(video.attribute(3, 76), 0x1E);
  EXPECT_EQ(video.cursor.column, 80);

  screen.setAlertColors();
  EXPECT_EQ(screen.attribute(), 0x4F);
  state.noColorMonitor = 1;  // read as it stands, not when made
  screen.setAlertColors();
  EXPECT_EQ(screen.attribute(), 0x70);
  state.noColorMonitor = 0;
  screen.displayType = 3;
  EXPECT_TRUE(screen.mono());
  EXPECT_FALSE(common::Screen(video, state, false).mono());
}

TEST(KeyboardAlone, HotKeysGoToTheirHandlerAndTheWaitGoesOn) {
  TestMachine t;
  common::Keyboard keyboard(*t.machine);
  std::vector<int> hot;
  int prints = 0;
  keyboard.hotKey = [&](int fn) { hot.push_back(fn); };
  keyboard.printScreen = [&] { ++prints; };

  t.f(7).type("x");
  EXPECT_TRUE(common::key::isFunction(keyboard.readKey(), 7));  // soft keys not assigned: no pop-up
  EXPECT_TRUE(common::key::is(keyboard.readKey(), 'x'));
  EXPECT_TRUE(hot.empty());
  keyboard.assignSoftKeys();
  t.f(7).f(8).f(9).f(1);
  EXPECT_TRUE(common::key::isFunction(keyboard.readKey(), 1));
  EXPECT_EQ(hot, (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(prints, 0);

  t.f(9);
  EXPECT_TRUE(common::key::isFunction(keyboard.readKeyPrinting(), 9));
  EXPECT_EQ(prints, 1);
  EXPECT_TRUE(keyboard.inkey().none());
}

TEST(ErrorTrapAlone, SecondListedFailureShowsTheBoxAndPutsTheScreenBack) {
  TestMachine t;
  core::SharedState state;
  common::fillSuiteTables(state);
  platform::VideoMemory& video = t.video();
  common::Screen screen(video, state, true);
  common::ErrorTrap trap(screen, *t.machine, state);
  screen.printAt(13, 20, std::string(40, '#'));
  const platform::VideoMemory before = video;

  t.enter();
  EXPECT_FALSE(trap.check(platform::kDiskNotReady));  // the first: quiet
  EXPECT_TRUE(t.tones().empty());
  EXPECT_FALSE(trap.check(platform::kDiskNotReady));
  ASSERT_EQ(t.tones().size(), 1u);
  EXPECT_EQ(video.bytes, before.bytes);
  EXPECT_TRUE(trap.check(platform::kOk));
}

TEST(ErrorTrapAlone, AHintLongerThanTheBoxIsCutAtItsEdge) {
  TestMachine t;
  core::SharedState state;
  common::fillSuiteTables(state);
  state.errorHint = "A HINT THAT IS FAR TOO LONG TO FIT";
  common::Screen screen(t.video(), state, true);
  common::ErrorTrap trap(screen, *t.machine, state);
  trap.errorsShown = 1;
  // The script runs out at the box's key wait, so the box stays to be seen.
  EXPECT_THROW(trap.check(platform::kDiskNotReady), testing_support::KeysExhausted);
  EXPECT_EQ(cells(t.video(), 15, 25, 31), "\xB3" "A HINT THAT IS FAR TOO LONG T" "\xB3");
  EXPECT_EQ(cells(t.video(), 16, 25, 31), "\xC0" + std::string(29, '\xC4') + "\xD9");
  EXPECT_EQ(t.attr(16, 55), 0x70);
}

TEST(BoxLines, RulesAndRowsOfOneAndOfSeveralColumns) {
  EXPECT_EQ(common::boxRule(common::Rule::Top, {3}), "\xDA\xC4\xC4\xC4\xBF");
  EXPECT_EQ(common::boxRule(common::Rule::Middle, {1, 2}), "\xC3\xC4\xC5\xC4\xC4\xB4");
  EXPECT_EQ(common::boxRule(common::Rule::Bottom, {2, 0}), "\xC0\xC4\xC4\xC1\xD9");
  EXPECT_EQ(common::boxRow({"ab", "toolong"}, {3, 4}), "\xB3" "ab " "\xB3" "tool" "\xB3");
  EXPECT_EQ(common::boxRow({}, {2}), "\xB3  \xB3");
}

TEST(ModuleChainAlone, FailedStartsAskForTheDiskWithTheSameValuesUntilEsc) {
  TestMachine t;
  t.removeModule("budview");
  common::Session s = t.session();
  s.moduleStart();
  t.enter().esc();  // a retry, then give up
  int attempts = 0;
  EXPECT_FALSE(s.chain.startWithRetry("budview", "PROGRAM DISK 1", "<Esc> MENU", [&] {
    ++attempts;
    return true;
  }));
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(t.text(2, 3, 56), "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY");

  // A `before` that refuses counts as a failed attempt: no start is tried.
  t.writeFile('A', "budview.mdl", "");
  t.esc();
  EXPECT_FALSE(s.chain.startWithRetry("budview", "PROGRAM DISK 1", "<Esc> MENU", [] { return false; }));
}

}  // namespace

namespace {

// A message longer than the prompt line is shortened after a whole word,
// never cut in one; a message that reached column 80 leaves nothing there
// for the next one.
TEST(PromptLine, ALongMessageEndsAtAWordAndColumn80IsTakenBack) {
  testing_support::StartedMachine t;
  const std::string longer =
      "NO STATEMENT FILE: SAVE YOUR BANK'S .OFX, .QFX, .QIF OR .CSV IN THE FOLDER imports OF THE MACHINE";
  common::showPrompt(t.s, longer);
  EXPECT_EQ(t.row(2), "  NO STATEMENT FILE: SAVE YOUR BANK'S .OFX, .QFX, .QIF OR .CSV IN THE FOLDER... ");
  const std::string full(78, 'X');
  common::showPrompt(t.s, full);
  EXPECT_EQ(t.text(2, 3, 78), full);
  common::showPrompt(t.s, "SHORT");
  EXPECT_EQ(t.row(2), "  SHORT" + std::string(73, ' '));
  common::showPrompt(t.s, full);
  t.s.screen.clearPromptLine();
  EXPECT_EQ(t.row(2), std::string(80, ' '));
}

}  // namespace

