// F9: the printer question and the printed page of screen rows 3 to 24.
#include <gtest/gtest.h>

#include "common/popups.h"
#include "common/prompts.h"
#include "tests/started_machine.h"

namespace {

using testing_support::StartedMachine;
using testing_support::TestMachine;

std::string stars() { return std::string(80, '*') + "\r\n"; }

// A screen with text on every row that must not print, and a work area
// holding box lines, control characters and character 128.
void paintScreen(common::Session& s) {
  s.screen.printAt(1, 1, "TITLE LINE");
  s.screen.printAt(2, 3, "PROMPT LINE");
  common::showKeyLine(s, "<Esc> MENU");
  s.screen.printAt(3, 1, "FIRST WORK ROW");
  s.screen.printAt(10, 5, "\xDA\xC4\xBF \x01\x1F \x80\x81 ~");
  s.screen.printAt(24, 71, "LAST ROW 24");
}

TEST(PrintScreen, YesPrintsRows3To24ThenALineOfStars) {
  StartedMachine t;
  common::Session& s = t.s;
  paintScreen(s);
  const auto before = t.video().bytes;
  t.type("y");
  common::printerReady(s);

  std::string page;
  for (int r = 3; r <= 24; ++r) {
    std::string line(80, ' ');
    if (r == 3) line.replace(0, 14, "FIRST WORK ROW");
    if (r == 10) line.replace(4, 11, "*** ** \x80* ~");
    if (r == 24) line.replace(70, 10, "LAST ROW 2");
    page += line + "\r\n";
  }
  page += stars();
  EXPECT_EQ(t.printed(1), page);
  EXPECT_EQ(t.video().bytes, before);  // the question is gone again
  EXPECT_EQ(s.trap.errorsShown, 0);
}

TEST(PrintScreen, AnswerOtherThanYesLeavesRows2And25ExactlyAndPrintsNothing) {
  for (auto answer : {platform::keys::printable('N'), platform::keys::kEsc,
                      platform::keys::kEnter}) {
    StartedMachine t;
    common::Session& s = t.s;
    paintScreen(s);
    s.trap.errorsShown = 1;
    const auto before = t.video().bytes;
    t.press(answer);
    common::printerReady(s);
    EXPECT_EQ(t.video().bytes, before);
    EXPECT_EQ(t.printed(1), "");
    EXPECT_EQ(s.trap.errorsShown, 1);
  }
}

TEST(PrintScreen, QuestionAndKeyLineWhileWaiting) {
  StartedMachine t;
  common::Session& s = t.s;
  EXPECT_THROW(common::printerReady(s), testing_support::KeysExhausted);
  EXPECT_EQ(t.text(2, 3, 27), "IS YOUR PRINTER READY?(Y/N)");
  EXPECT_EQ(t.text(25, 3, 12), "<Esc> ESCAPE");
  EXPECT_EQ(t.attr(25, 3), 0x1F);
}

TEST(PrintScreen, OfflinePrinterShowsTheErrorBoxAndAsksAgain) {
  platform::MachineConfig c = TestMachine::defaultConfig();
  c.printers[0].kind = platform::PrinterTarget::Kind::Offline;
  StartedMachine t(c);
  common::Session& s = t.s;
  paintScreen(s);
  const auto before = t.video().bytes;
  // Yes, the key that closes the error box, then no at the question asked again.
  t.type("Y").enter().type("n");
  common::printerReady(s);
  EXPECT_TRUE(t.console.keys.empty());
  EXPECT_EQ(t.tones().size(), 1u);  // the box showed although the module was quiet
  EXPECT_EQ(t.video().bytes, before);
  EXPECT_EQ(t.printed(1), "");
  EXPECT_EQ(s.trap.errorsShown, 0);
}

TEST(PrintScreen, F9AtAnyKeyWaitPrintsAndTheWaitGoesOn) {
  StartedMachine t;
  common::Session& s = t.s;
  s.screen.printAt(3, 1, "X");
  t.f(9).type("y").type("k");
  EXPECT_TRUE(common::key::is(s.keyboard.readKey(), 'k'));
  EXPECT_EQ(t.printed(1).substr(0, 3), "X  ");
  EXPECT_EQ(t.printed(1).size(), 23u * 82u);
}

}  // namespace
