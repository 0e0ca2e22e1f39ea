// Keys that arrive together (pasted, typed fast over a slow line, sent by a
// script): emptying the type-ahead drops only keys typed before a screen
// appeared, never keys typed at it.
#include <gtest/gtest.h>

#include "common/keys.h"
#include "common/popups.h"
#include "tests/support/test_machine.h"

namespace {

namespace kw = platform::keys;
using testing_support::TestMachine;
using testing_support::TypedInBursts;

struct BurstMachine : TestMachine {
  BurstMachine() : console(TestMachine::console), s(sessionOnBursts()) { s.moduleStart(); }
  TypedInBursts console;
  common::Session s;

 private:
  common::Session sessionOnBursts() {
    machine.emplace(folder, config, console);
    return session();
  }
};

TEST(TypeAhead, TheCalculatorTakesEveryKeyOfABurst) {
  BurstMachine t;
  t.console.burst({kw::kF7}).burst("1650*12=").burst({kw::kEsc}).burst("k");
  EXPECT_TRUE(common::key::is(t.s.keyboard.readKey(), 'k'));
  EXPECT_EQ(t.state.calcResult, "        19800");
}

TEST(TypeAhead, TheCalculatorDropsWhatWasTypedBeforeItOpened) {
  BurstMachine t;
  t.console.burst({kw::kF7, platform::keys::printable('9')}).burst("2*3=").burst({kw::kEsc}).burst("k");
  t.s.keyboard.readKey();
  EXPECT_EQ(t.state.calcResult, "            6");
}

TEST(TypeAhead, TheErrorBoxDropsKeysTypedBeforeItButKeepsKeysTypedAtIt) {
  BurstMachine t;
  t.s.trap.errorsShown = 1;
  t.console.burst("ab").burst("cd");
  EXPECT_TRUE(common::key::is(t.s.keyboard.readKey(), 'a'));
  t.s.trap.check(platform::kDiskNotReady);  // disk not ready: the box; 'b' was typed before it
  EXPECT_EQ(t.tones().size(), 1u);
  EXPECT_TRUE(common::key::is(t.s.keyboard.readKey(), 'd')) << "'c' closed the box";
}

}  // namespace
