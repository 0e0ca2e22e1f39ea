// The F7 calculator: keys typed into the pop-up, the display and the
// shared values read back.
#include <gtest/gtest.h>

#include "common/field_editor.h"
#include "common/popups.h"
#include "tests/started_machine.h"

namespace {

using testing_support::KeysExhausted;
using testing_support::StartedMachine;
using testing_support::TestMachine;

std::string display(TestMachine& t) { return t.text(6, 17, 13); }

// Types `keys` into an open calculator and leaves it open at the next wait.
void typeAndLook(TestMachine& t, common::Session& s, const std::string& keys) {
  t.type(keys);
  EXPECT_THROW(common::openCalculator(s), KeysExhausted);
}

// Types `keys` and closes with Esc: what calcResult becomes.
std::string resultOf(TestMachine& t, common::Session& s, const std::string& keys) {
  t.type(keys).esc();
  common::openCalculator(s);
  return s.state.calcResult;
}

struct KeypadPlace {
  int row;
  int column;
};
KeypadPlace place(TestMachine& t, int key) {
  return {5 + t.state.key(key).rowOffset, 15 + t.state.key(key).columnOffset};
}

TEST(Calculator, Sums) {
  const std::pair<const char*, const char*> cases[] = {
      {"2+3=", "            5"},
      {"2+3*4=", "           20"},  // left to right
      {"10-12=", "           -2"},
      {"7/2=", "          3.5"},
      {"1/3=", "     .3333333"},
      {"2^10=", "         1024"},
      {"2^.5=", "     1.414214"},
      {"12345678*10=", " 1.234568E+08"},
      {"2469137/2=", "      1234569"},  // 1234568.5: a tie rounds up
      {"1/0=", "* E R R O R *"},
      {"0^1:=", "* E R R O R *"},
      {"1-2=^.5=", "* E R R O R *"},  // no root of a negative number
      {"9999999999999*9999999999999*9999999999999=", "* E R R O R *"},  // overflow
      {"9999999999999*9999999999999*99999+1=", "* E R R O R *"},  // a sum of 10^30
      {"7+8E2=", "            9"},  // clear entry keeps the pending operator
      {"2+3=4", "            4"},    // after = a digit starts a new number
      {"1/0=5", "            5"},    // and after an error too
      {"5:", "           -5"},
      {"5:;", "            5"},
      {"12.5:3", "       -12.53"},  // digits go on after a sign change
      {"=", "             "},       // nothing pending: = does nothing
      {"xyz!?5", "            5"},  // other keys are ignored
      {"1.2.3", "         1.23"},  // a second point is refused
      {".5+.25=", "          .75"},
  };
  for (const auto& [keys, shown] : cases) {
    StartedMachine t;
    common::Session& s = t.s;
    EXPECT_EQ(resultOf(t, s, keys), shown) << keys;
  }
}

TEST(Calculator, ThirteenDigitsFillTheDisplayAndAFourteenthIsRefused) {
  StartedMachine t;
  common::Session& s = t.s;
  typeAndLook(t, s, "12345678901234");
  EXPECT_EQ(display(t), "1234567890123");
  EXPECT_EQ(t.tones().size(), 13u);  // the refused key does not flash
}

TEST(Calculator, OperatorShowsTheRunningResultAndStaysLatched) {
  StartedMachine t;
  common::Session& s = t.s;
  typeAndLook(t, s, "2+3*");
  EXPECT_EQ(display(t), "            5");
  const KeypadPlace times = place(t, 18);
  const KeypadPlace plus = place(t, 19);
  EXPECT_EQ(t.attr(times.row, times.column), 0x71);  // latched
  EXPECT_EQ(t.attr(plus.row, plus.column), 0x1F);    // unlatched
  // Digits flash at 525 Hz, operators latch at 325 Hz.
  ASSERT_EQ(t.tones().size(), 4u);
  EXPECT_EQ(t.tones()[0].hertz, 525);
  EXPECT_EQ(t.tones()[1].hertz, 325);
  EXPECT_DOUBLE_EQ(t.tones()[1].ticks, 0.5);
  EXPECT_DOUBLE_EQ(t.tones()[0].ticks, 0.1);
}

TEST(Calculator, OpensWithFrameDisplayAndKeypadAndEscRestoresTheScreen) {
  StartedMachine t;
  common::Session& s = t.s;
  for (int r = 3; r <= 22; ++r) s.screen.printAt(r, 1, std::string(60, char('A' + r)));
  const auto before = t.video().bytes;
  typeAndLook(t, s, "");
  EXPECT_EQ(t.text(5, 15, 17), "┌───────────────┐");
  EXPECT_EQ(t.text(12, 15, 1), "│");
  EXPECT_EQ(t.text(12, 31, 1), "│");
  EXPECT_EQ(t.text(19, 15, 17), "└───────────────┘");
  EXPECT_EQ(t.attr(5, 15), 0x0E);
  EXPECT_EQ(t.text(6, 16, 15), "             0 ");
  EXPECT_EQ(t.attr(6, 16), 0x4F);
  for (int key = 1; key <= 23; ++key) {
    const KeypadPlace p = place(t, key);
    const std::string& label = t.state.key(key).label;
    EXPECT_EQ(t.text(p.row, p.column, int(label.size())), label) << key;
    EXPECT_EQ(t.attr(p.row, p.column), 0x1F) << key;
  }

  StartedMachine t2;
  common::Session& s2 = t2.s;
  for (int r = 3; r <= 22; ++r) s2.screen.printAt(r, 1, std::string(60, char('A' + r)));
  t2.type("12+").esc();
  common::openCalculator(s2);
  EXPECT_EQ(t2.video().bytes, before);
  EXPECT_EQ(s2.state.calcResult, "           12");
}

TEST(Calculator, MemoryStoreRecallAndClearAll) {
  StartedMachine t;
  common::Session& s = t.s;
  EXPECT_EQ(resultOf(t, s, "42.5MER"), "         42.5");
  EXPECT_EQ(s.state.calcMemory, "         42.5");
  EXPECT_EQ(s.state.calcMemoryDigits, 4);
  EXPECT_EQ(s.state.calcMemoryHasPoint, 1);
  // The memory survives the close: key 14 is latched at the next opening,
  // and it is recalled with its digit state (one more digit fits).
  typeAndLook(t, s, "");
  const KeypadPlace m = place(t, 14);
  EXPECT_EQ(t.attr(m.row, m.column), 0x71);
  EXPECT_EQ(resultOf(t, s, "r1"), "        42.51");
  EXPECT_EQ(resultOf(t, s, "C"), std::string(13, ' '));
  EXPECT_EQ(s.state.calcMemory, "            0");
  EXPECT_EQ(s.state.calcMemoryDigits, 0);
}

TEST(Calculator, StoringZeroLeavesAPlainZeroMemoryNotLatchedNextTime) {
  for (const char* keys : {"0M", "EM", "M", "5:;E0.00M"}) {
    StartedMachine t;
    common::Session& s = t.s;
    t.state.calcMemory = "           12";
    resultOf(t, s, keys);
    EXPECT_EQ(s.state.calcMemory, "            0") << keys;
    typeAndLook(t, s, "");
    const KeypadPlace m = place(t, 14);
    EXPECT_EQ(t.attr(m.row, m.column), 0x1F) << keys;
  }
}

TEST(Calculator, ClearEntryShowsZero) {
  StartedMachine t;
  common::Session& s = t.s;
  typeAndLook(t, s, "123E");
  EXPECT_EQ(t.text(6, 17, 14), "            0 ");
}

TEST(Calculator, ErrorShowsTheBoxWhenBoxesAreOn) {
  StartedMachine t;
  common::Session& s = t.s;
  s.trap.errorsShown = 1;
  t.type("1/0=").enter();  // the key for the box
  typeAndLook(t, s, "");
  EXPECT_EQ(display(t), "* E R R O R *");
  ASSERT_FALSE(t.tones().empty());
  EXPECT_EQ(t.tones().back().hertz, 440);
}

TEST(Calculator, F7InAFieldThenF10PastesTheLastEightCharacters) {
  StartedMachine t;
  common::Session& s = t.s;
  t.f(7).type("123456789.5").esc();
  t.f(10).enter();
  common::editField(s, 10, 40, 8, "");
  EXPECT_EQ(s.state.calcResult, "  123456789.5");
  EXPECT_EQ(s.field.text, "456789.5");
  EXPECT_EQ(t.text(5, 15, 17), std::string(17, ' '));  // the pop-up is gone
}

TEST(Calculator, CursorIsBackInTheFieldAfterThePopUp) {
  StartedMachine t;
  common::Session& s = t.s;
  t.type("ab").f(7).esc();
  EXPECT_THROW(common::editField(s, 10, 40, 8, ""), KeysExhausted);
  EXPECT_TRUE(t.video().cursor.visible);
  EXPECT_EQ(t.video().cursor.row, 10);
  EXPECT_EQ(t.video().cursor.column, 42);
}

TEST(Calculator, F9InsidePrintsTheScreenWithTheCalculatorOnIt) {
  StartedMachine t;
  common::Session& s = t.s;
  t.type("7").f(9).type("y").type("8");
  typeAndLook(t, s, "");
  EXPECT_EQ(display(t), "           78");
  const std::string page = t.printed(1);
  ASSERT_EQ(page.size(), 23u * 82u);
  // Row 6 is the fourth printed line: the frame as "*", then the display.
  EXPECT_EQ(page.substr(3 * 82 + 14, 17), "*             7 *");
}

}  // namespace
