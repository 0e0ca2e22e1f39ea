// The module shell: colours, the line operations, the error trap, the key
// reader and the start of another module.
#include <gtest/gtest.h>

#include "common/keys.h"
#include "common/prompts.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::Outcome;
using testing_support::TestMachine;

TEST(ModuleShell, FirstListedErrorOfAQuietModuleIsSilentTheSecondShowsTheBox) {
  TestMachine t;
  common::Session s = t.session();
  s.moduleStart();
  // Lies inside the area the error box covers, to show that the box puts back what it hid.
  s.screen.printAt(13, 30, "UNDER THE BOX");
  // The one key in the script is for the second error. If the first also showed a box, it would
  // use up this key and the second would run out of keys.
  t.enter();
  EXPECT_FALSE(s.trap.check(platform::kDiskNotReady));
  // The silent error is counted too, and this count is what makes the next one show the box.
  EXPECT_EQ(s.trap.errorsShown, 1);
  EXPECT_TRUE(t.tones().empty());
  EXPECT_FALSE(s.trap.check(platform::kDiskNotReady));
  ASSERT_EQ(t.tones().size(), 1u);
  EXPECT_EQ(t.tones()[0].hertz, 440);
  // The box is gone again after the key and the text under it is back.
  EXPECT_EQ(t.text(13, 30, 13), "UNDER THE BOX");
}

TEST(ModuleShell, UnlistedErrorNeverShowsABox) {
  TestMachine t;
  common::Session s = t.session();
  s.moduleStart();
  // Puts the trap past its one silent error, so the silence below can only come from the error not
  // being listed. A box would also fail for want of a key.
  s.trap.errorsShown = 1;
  EXPECT_FALSE(s.trap.check(platform::kFileNotFound));
  EXPECT_TRUE(t.tones().empty());
}

TEST(ModuleShell, ErrorBoxCellsAndAttribute) {
  TestMachine t;
  common::Session s = t.session();
  s.moduleStart();
  s.trap.errorsShown = 1;
  // The script runs out at the box's key wait, so the box stays to be seen.
  EXPECT_THROW(s.trap.check(platform::kDiskNotReady), testing_support::KeysExhausted);
  // The lambda, called on the spot, builds the 29 line characters between the corners. The box is
  // thus 31 cells wide, columns 25 to 55, and its message fills the 29 cells inside.
  EXPECT_EQ(t.text(12, 25, 31), "┌" + [] { std::string l; for (int i = 0; i < 29; ++i) l += "─"; return l; }() + "┐");
  EXPECT_EQ(t.ch(13, 25), 0xB3);
  EXPECT_EQ(t.attr(13, 30), 0x70);
  EXPECT_EQ(t.text(13, 26, 29), "DISK NOT READY - CHECK DRIVE ");
}

TEST(ModuleShell, AlertAndKeyLineColoursTurnReverseWithoutColourMonitor) {
  TestMachine t;
  // Set before the session is made and the module started, so that the colours are chosen with it
  // in force.
  t.state.noColorMonitor = 1;
  common::Session s = t.session();
  s.moduleStart();
  s.screen.setAlertColors();
  EXPECT_EQ(s.screen.attribute(), 0x70);
  s.screen.setKeyLineColors();
  EXPECT_EQ(s.screen.attribute(), 0x70);
  common::showKeyLine(s, "<Esc> MENU");
  EXPECT_EQ(t.attr(25, 1), 0x70);
  EXPECT_EQ(t.attr(25, 3), 0x70);
}

TEST(ModuleShell, MonoRuleFollowsTheColourSettingAndForMostModulesTheAdapter) {
  struct Case {
    bool monoAdapter;
    int noColorMonitor;
    bool monoOnDisplayType;  // false: mainmenu, diskinit
    std::uint8_t alert;
    std::uint8_t keyText;
    std::uint8_t keyBar;
  };
  // The third row separates the two rules: on a mono adapter the alert and key text turn to 0x70,
  // but the rest of the key line stays 0x1F, as it follows the colour setting alone. In the fourth
  // row the module ignores the adapter and keeps its colours.
  const Case cases[] = {
      {false, 0, true, 0x4F, 0x1F, 0x1F},
      {false, 1, true, 0x70, 0x70, 0x70},
      {true, 0, true, 0x70, 0x70, 0x1F},
      {true, 0, false, 0x4F, 0x1F, 0x1F},
      {true, 1, false, 0x70, 0x70, 0x70},
  };
  for (const Case& c : cases) {
    platform::MachineConfig config = TestMachine::defaultConfig();
    if (c.monoAdapter) config.display = platform::MachineConfig::Display::Mono;
    TestMachine t(config);
    t.state.noColorMonitor = std::int16_t(c.noColorMonitor);
    common::Session s = t.session({"test", c.monoOnDisplayType, false});
    s.moduleStart();
    // The adapter is reported the same way whether or not the module lets it decide the colours.
    EXPECT_EQ(s.screen.displayType, c.monoAdapter ? 3 : 2);
    s.screen.setAlertColors();
    EXPECT_EQ(s.screen.attribute(), c.alert) << c.monoAdapter << c.noColorMonitor << c.monoOnDisplayType;
    common::showKeyLine(s, "<Esc> MENU");
    EXPECT_EQ(t.attr(25, 3), c.keyText) << c.monoAdapter << c.noColorMonitor << c.monoOnDisplayType;
    // Column 20 lies beyond the ten characters of the text, which end in column 12, so it shows
    // the bar's own colour.
    EXPECT_EQ(t.attr(25, 20), c.keyBar) << c.monoAdapter << c.noColorMonitor << c.monoOnDisplayType;
  }
}

TEST(ModuleShell, WriteAttrTextSetsCharactersAndAttributesAndAnEmptyTextNothing) {
  TestMachine t;
  common::Session s = t.session();
  s.moduleStart();
  s.screen.printAt(7, 10, "KEEP");
  const auto before = t.video().bytes;
  // An empty text must leave attributes alone as well as characters, hence the comparison of the
  // whole video memory.
  s.screen.writeAttrText("", 7, 10, 0x4F);
  EXPECT_EQ(t.video().bytes, before);
  s.screen.writeAttrText("AB", 7, 10, 0x1F);
  // Only the first two cells of "KEEP" are overwritten; the third keeps its letter and its old
  // attribute 0x07.
  EXPECT_EQ(t.text(7, 10, 4), "ABEP");
  EXPECT_EQ(t.attr(7, 11), 0x1F);
  EXPECT_EQ(t.attr(7, 12), 0x07);
}

TEST(ModuleShell, SavedRectangleRestoresCellsAndAttributes) {
  TestMachine t;
  common::Session s = t.session();
  s.moduleStart();
  s.screen.setAlertColors();
  s.screen.printAt(5, 10, "ABC");
  std::string saved;
  // With 0 the call saves the rectangle into `saved`, and with 1 it puts it back. Both calls must
  // name the same position and size, and the clearing between them makes sure the text seen
  // afterwards comes from `saved`.
  s.screen.copyScreenRect(0, saved, 4, 9, 6, 3);
  s.screen.clearWorkArea(4);
  s.screen.copyScreenRect(1, saved, 4, 9, 6, 3);
  EXPECT_EQ(t.text(5, 10, 3), "ABC");
  EXPECT_EQ(t.attr(5, 10), 0x4F);
}

// Code that holds a key as its text asks it the same way, and alpha is
// still no F1.
TEST(ModuleShell, KeysHeldAsTextAreAskedTheSameWay) {
  TestMachine t;
  common::Session s = t.session();
  s.moduleStart();
  t.f(1).up().type("8\xE0").enter().press(platform::keys::kPageUp);
  const std::string f1 = s.keyboard.readKey();
  EXPECT_TRUE(common::key::isFunction(f1, 1));
  // The length is given because the text begins with a zero byte, which would otherwise end it at
  // once. A function or cursor key is that zero byte and a second character: ';' for F1, 'H' for
  // Up, 'I' for Page Up.
  EXPECT_EQ(f1, std::string("\0;", 2));
  const std::string up = s.keyboard.readKey();
  EXPECT_TRUE(common::key::isUp(up));
  EXPECT_TRUE(common::key::isExtended(up, 'H'));
  EXPECT_EQ(std::string(s.keyboard.readKey()), "8");
  const std::string alpha = s.keyboard.readKey();
  // Alpha is a single byte, 0xE0, without the leading zero of an extended key.
  EXPECT_FALSE(common::key::isFunction(alpha, 1));
  EXPECT_TRUE(common::key::isOneOf(alpha, "\xE0"));
  const std::string enter = s.keyboard.readKey();
  EXPECT_TRUE(common::key::isEnter(enter));
  EXPECT_TRUE(enter == common::key::kEnter);
  EXPECT_TRUE(common::key::isExtended(s.keyboard.readKey(), 'I'));
}

TEST(ModuleShell, KeysComeAsTheModulesExpectThem) {
  TestMachine t;
  common::Session s = t.session();
  s.moduleStart();
  // The reads below take the keys in just this order, one for each call.
  t.f(1).up().type("a").enter().f(10).type("\xE0\xE9");  // alpha and Theta: characters
  EXPECT_TRUE(common::key::isFunction(s.keyboard.readKey(), 1));
  EXPECT_TRUE(common::key::isUp(s.keyboard.readKey()));
  EXPECT_TRUE(common::key::is(s.keyboard.readKey(), 'a'));
  EXPECT_TRUE(common::key::isEnter(s.keyboard.readKey()));
  EXPECT_TRUE(common::key::isFunction(s.keyboard.readKey(), 10));
  for (std::uint8_t code : {0xE0, 0xE9}) {
    const common::Key k = s.keyboard.readKey();
    EXPECT_EQ(k, common::key::character(code));
    EXPECT_FALSE(common::key::isFunctionKey(k));
  }
}

TEST(ModuleShell, StartingAModuleHandsOverTheState) {
  TestMachine t;
  common::Session s = t.session();
  s.moduleStart();
  s.state.lastMenu = 3;
  s.state.budget.budget(2, 5, 7) = 123.45f;
  // On the test machine a successful start ends in an exception that carries the module's name and
  // the state handed over. Coming back from the call means that the start failed.
  try {
    s.chain.startModule("budview");
    FAIL() << "the start returned";
  } catch (const testing_support::ModuleStarted& m) {
    EXPECT_EQ(m.name, "budview");
    // Compares the whole state, which takes in both the menu number and the budget amount set
    // above.
    EXPECT_EQ(m.state, s.state);
  }
  EXPECT_EQ(t.text(2, 3, 19), "PLEASE STAND BY....");
}

TEST(ModuleShell, MissingModuleFailsTheStartAndReturns) {
  TestMachine t;
  t.removeModule("budview");
  common::Session s = t.session();
  s.moduleStart();
  s.chain.startModule("budview");  // a started module would not return here
  EXPECT_EQ(t.text(2, 3, 19), "PLEASE STAND BY....");
}

TEST(ModuleShell, RetryShowsTheProgramDiskPromptAndEscAbandons) {
  TestMachine t;
  t.removeModule("budview");
  common::Session s = t.session();
  s.moduleStart();
  t.esc();
  // The false result tells the caller that the user gave up. The Esc queued above answers the
  // prompt that follows the failed first attempt.
  EXPECT_FALSE(s.chain.startWithRetry("budview", "PROGRAM DISK 1", common::keyline::kMenu, [] { return true; }));
  EXPECT_EQ(t.text(2, 3, 56), "INSERT PROGRAM DISK 1 IN DRIVE A AND PRESS THE ENTER KEY");
  EXPECT_EQ(t.text(25, 3, 10), "<Esc> MENU");
}

TEST(ModuleShell, AnyKeyButEscAtTheDiskPromptRetriesWithTheSameHandOverValues) {
  TestMachine t;
  t.removeModule("budview");
  common::Session s = t.session();
  s.moduleStart();
  t.type("x");  // not Enter: any key goes on
  int attempts = 0;
  try {
    // The callback runs before each attempt. The first finds no module and brings up the prompt;
    // after the "x" the second call creates the file, in time for the start that follows.
    s.chain.startWithRetry("budview", "PROGRAM DISK 1", common::keyline::kMenu, [&] {
      if (++attempts == 2) t.writeFile('A', "budview.mdl", "");  // the disk is in now
      s.state.lastMenu = 3;
      s.state.lastItem = 2;
      return true;
    });
    FAIL() << "the start returned";
  } catch (const testing_support::ModuleStarted& m) {
    EXPECT_EQ(m.name, "budview");
    EXPECT_EQ(m.state.lastMenu, 3);
    EXPECT_EQ(m.state.lastItem, 2);
  }
  // Two calls show that the hand-over values are set anew for the retry and not just once at the
  // beginning.
  EXPECT_EQ(attempts, 2);
}

}  // namespace
