// The F8 memo pad: the window, its editing keys and memo.dat on the data
// drive, good and damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "common/field_editor.h"
#include "common/popups.h"
#include "tests/started_machine.h"

namespace {

using testing_support::KeysExhausted;
using testing_support::StartedMachine;
using testing_support::TestMachine;
namespace kw = platform::keys;

// Each line is padded to 42 characters and ends in CR LF, which makes 44 bytes; a longer text
// would be cut at 42.
std::string memoFile(const std::vector<std::string>& lines) {
  std::string bytes;
  for (std::string line : lines) {
    line.resize(42, ' ');
    bytes += line + "\r\n";
  }
  return bytes;
}

// Eleven blank lines are a complete file, so the pad opens without asking for a disk.
std::string blankMemo() { return memoFile(std::vector<std::string>(11, "")); }

// The file after `keys` and Esc on a blank memo pad.
std::string savedAfter(const std::function<void(TestMachine&)>& keys) {
  StartedMachine t;
  common::Session& s = t.s;
  // The file has to be there before the pad opens, or the first keys would go to the disk prompt
  // instead of the text.
  t.writeFile('B', "memo.dat", blankMemo());
  keys(t);
  t.esc();
  common::openMemoPad(s);
  return t.readFile('B', "memo.dat");
}

std::vector<std::string> withLine(int line, const std::string& text) {
  std::vector<std::string> lines(11, "");
  lines[std::size_t(line - 1)] = text;
  return lines;
}

TEST(MemoPad, WindowWithTheStoredTextAndTheCursorOnTheFirstCell) {
  StartedMachine t;
  common::Session& s = t.s;
  // 32 blanks and the 10 characters of the title fill the line exactly, which puts the title at
  // column 6 + 32 = 38.
  t.writeFile('B', "memo.dat", memoFile(withLine(1, std::string(32, ' ') + " MEMO PAD:")));
  // No key is queued, so the pad stops at its first wait by an exception and leaves the window on
  // the screen to be checked.
  EXPECT_THROW(common::openMemoPad(s), KeysExhausted);
  std::string rule;
  for (int i = 0; i < 42; ++i) rule += "─";
  EXPECT_EQ(t.text(6, 5, 44), " " + rule + " ");
  EXPECT_EQ(t.text(7, 38, 10), " MEMO PAD:");
  EXPECT_EQ(t.text(18, 6, 42), rule);
  EXPECT_EQ(t.text(19, 5, 44), " <Esc> EXIT MEMO PAD" + std::string(24, ' '));
  // Columns 5 and 48 are the outer edges of the window, in bright white on blue; column 49 is the
  // first one outside it.
  for (int r = 6; r <= 19; ++r) {
    EXPECT_EQ(t.attr(r, 5), 0x1F) << r;
    EXPECT_EQ(t.attr(r, 48), 0x1F) << r;
    EXPECT_EQ(t.attr(r, 49), 0x07) << r;
  }
  EXPECT_TRUE(t.video().cursor.visible);
  EXPECT_EQ(t.video().cursor.row, 7);
  EXPECT_EQ(t.video().cursor.column, 6);
}

TEST(MemoPad, WindowIsBlackOnGreyWithoutColour) {
  // Each round sets only one of the two conditions, so either of them alone must turn the colours
  // off.
  for (bool monoAdapter : {false, true}) {
    StartedMachine t;
    common::Session& s = t.s;
    t.writeFile('B', "memo.dat", blankMemo());
    if (!monoAdapter) t.state.noColorMonitor = 1;
    if (monoAdapter) s.screen.displayType = 3;
    EXPECT_THROW(common::openMemoPad(s), KeysExhausted);
    EXPECT_EQ(t.attr(12, 20), 0x70);
  }
}

TEST(MemoPad, TypedTextIsSavedAsElevenLinesOf42AndTheScreenComesBack) {
  StartedMachine t;
  common::Session& s = t.s;
  t.writeFile('B', "memo.dat", blankMemo());
  // Every row gets its own letter, so a row restored in the wrong place would show.
  for (int r = 3; r <= 24; ++r) s.screen.printAt(r, 1, std::string(70, char('a' + r)));
  const auto before = t.video().bytes;
  t.type("Pay rent, 1st").enter().type("  call bank").esc();
  common::openMemoPad(s);
  std::vector<std::string> lines(11, "");
  lines[0] = "Pay rent, 1st";
  lines[1] = "  call bank";
  const std::string file = t.readFile('B', "memo.dat");
  EXPECT_EQ(file, memoFile(lines));
  // 11 lines of 42 characters and 2 line end bytes make 484.
  EXPECT_EQ(file.size(), 484u);
  EXPECT_EQ(t.video().bytes, before);
}

TEST(MemoPad, LeadingBlanksAndCommasComeBackWhole) {
  const std::string stored = memoFile(withLine(3, "   one, two,  three  "));
  StartedMachine t;
  common::Session& s = t.s;
  t.writeFile('B', "memo.dat", stored);
  // Esc alone writes back what was read, so a reader that split at commas or skipped leading
  // blanks would change the file.
  t.esc();
  common::openMemoPad(s);
  EXPECT_EQ(t.readFile('B', "memo.dat"), stored);
}

TEST(MemoPad, EditingKeys) {
  struct Case {
    const char* what;
    std::function<void(TestMachine&)> keys;
    std::vector<std::string> lines;
  };
  const std::string full42(42, 'x');
  const Case cases[] = {
      {"42 characters on line 11 go on at line 1",
       [&](TestMachine& t) { t.up().type(full42).type("Z"); },
       [&] { auto l = withLine(11, full42); l[0] = "Z"; return l; }()},
      {"backspace at the first cell blanks line 11, column 47",
       [&](TestMachine& t) { t.up().type(full42).press(kw::kBackspace); },
       withLine(11, std::string(41, 'x'))},
      {"left before the first cell is the last cell",
       [](TestMachine& t) { t.left().type("L"); }, withLine(11, std::string(41, ' ') + "L")},
      {"down after line 11 is line 1, up before line 1 is line 11",
       [](TestMachine& t) { t.up().down().type("D").up().type("U"); },
       [] { auto l = withLine(1, "D"); l[10] = " U"; return l; }()},
      {"enter goes to column 6 of the next line, after 11 to line 1",
       [](TestMachine& t) { t.up().type("abc").enter().type("N"); },
       [] { auto l = withLine(1, "N"); l[10] = "abc"; return l; }()},
      {"home blanks the whole line at once",
       [](TestMachine& t) { t.type("gone").left(2).press(kw::kHome).type("h"); }, withLine(1, "h")},
      {"ins opens a blank, the last column is lost",
       [&](TestMachine& t) {
         t.type(std::string(41, 'a') + "z").press(kw::kLeft, 42).right().press(kw::kIns);
       },
       withLine(1, "a " + std::string(40, 'a'))},
      {"del closes up and blanks column 47",
       [&](TestMachine& t) {
         // Again 42 Lefts return to column 6. Del removes the a, the other 41 characters move up
         // one cell, and column 47 becomes blank.
         t.type("abc" + std::string(39, 'z')).press(kw::kLeft, 42).press(kw::kDel);
       },
       withLine(1, "bc" + std::string(39, 'z'))},
      {"ins at column 47 only blanks it",
       [&](TestMachine& t) { t.type(full42).left().press(kw::kIns); },
       withLine(1, std::string(41, 'x'))},
      {"del at column 47 only blanks it",
       [&](TestMachine& t) { t.type(full42).left().press(kw::kDel); },
       withLine(1, std::string(41, 'x'))},
      {"characters above 127 are typed, alpha to Theta too",
       [](TestMachine& t) { t.type("\xE0\xE1\xE9\x82\xB3"); },
       withLine(1, "\xE0\xE1\xE9\x82\xB3")},
      {"keys without a character type nothing",
       [](TestMachine& t) { t.f(2).press(kw::kTab).press(kw::printable(0x01)).press(kw::kEnd).type("k"); },
       withLine(1, "k")},
  };
  for (const Case& c : cases) EXPECT_EQ(savedAfter(c.keys), memoFile(c.lines)) << c.what;
}

TEST(MemoPad, MissingFileAsksForTheDataDiskWithTheModulesText) {
  struct Case {
    bool planner;
    const char* prompt;
  };
  const Case cases[] = {
      {false, "INSERT YOUR BUDGET DATA DISK IN DRIVE B AND PRESS THE ENTER KEY"},
      {true, "INSERT ANY FINANCIAL PLANNER DATA DISK IN DRIVE B AND PRESS THE ENTER KEY"},
  };
  for (const Case& c : cases) {
    // The last flag selects the wording of the prompt. No memo.dat is written, so opening the pad
    // leads straight to it.
    StartedMachine t(TestMachine::defaultConfig(), {"test", true, c.planner});
    common::Session& s = t.s;
    EXPECT_THROW(common::openMemoPad(s), KeysExhausted);
    EXPECT_EQ(t.text(2, 3, int(std::string(c.prompt).size())), c.prompt);
    EXPECT_EQ(t.text(25, 3, 12), "<Esc> ESCAPE");
  }
}

TEST(MemoPad, EscAtTheDiskPromptLeavesWithoutWritingAndRestoresTheScreen) {
  StartedMachine t;
  common::Session& s = t.s;
  // Row 2 is overwritten by the prompt and row 10 by the window, so both have something that must
  // come back.
  s.screen.printAt(2, 3, "PROMPT BEFORE");
  s.screen.printAt(10, 10, "UNDER THE PAD");
  const auto before = t.video().bytes;
  t.esc();
  common::openMemoPad(s);
  EXPECT_EQ(t.video().bytes, before);
  EXPECT_FALSE(t.exists('B', "memo.dat"));
}

TEST(MemoPad, AnyOtherKeyAtThePromptTriesAgain) {
  StartedMachine t;
  common::Session& s = t.s;
  t.enter();
  // Still no disk: the pad is drawn again and the prompt waits once more.
  EXPECT_THROW(common::openMemoPad(s), KeysExhausted);
  EXPECT_EQ(t.text(2, 3, 28), "INSERT YOUR BUDGET DATA DISK");
  EXPECT_EQ(t.text(19, 6, 19), "<Esc> EXIT MEMO PAD");
}

TEST(MemoPad, DamagedFilesAreShownAsFarAsTheyRead) {
  struct Case {
    const char* what;
    std::string bytes;
    // True where the file gives fewer than eleven lines, since the pad then asks for the disk
    // after showing what it got.
    bool prompts;
    std::string line1;  // what row 7 shows
  };
  // The binary text needs its explicit length of 4, because it contains a zero byte that would end
  // a plain literal. The last file has eleven letters with bare line feeds, which count as eleven
  // full lines, so no prompt comes.
  const Case cases[] = {
      {"five lines", memoFile({"first", "2", "3", "4", "5"}).substr(0, 5 * 44), true, "first"},
      {"no line end at all", "only text", true, "only text"},
      {"empty", "", true, ""},
      {"long lines are cut at the window's edge",
       std::string(60, 'L') + "\r\n" + memoFile(std::vector<std::string>(10, "")), false,
       std::string(42, 'L')},
      {"binary bytes", std::string("\x01\xFF\x00\x1A", 4) + "\r\n" +
                           memoFile(std::vector<std::string>(10, "")), false,
       std::string("\x01\xFF\x00\x1A", 4)},
      {"lone line feeds", "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\n", false, "a"},
  };
  for (const Case& c : cases) {
    StartedMachine t;
    common::Session& s = t.s;
    t.writeFile('B', "memo.dat", c.bytes);
    EXPECT_THROW(common::openMemoPad(s), KeysExhausted) << c.what;
    std::string row7;
    // The cells are read as raw character codes so that bytes such as 0 and 0xFF can be compared
    // unchanged. For the empty file nothing is read and only the prompt is checked.
    for (int col = 6; col < 6 + int(c.line1.size()); ++col) row7 += char(t.ch(7, col));
    EXPECT_EQ(row7, c.line1) << c.what;
    EXPECT_EQ(t.text(25, 3, 12) == "<Esc> ESCAPE", c.prompts) << c.what;
    // The damaged file itself is never touched by reading it.
    EXPECT_EQ(t.readFile('B', "memo.dat"), c.bytes) << c.what;
  }
}

TEST(MemoPad, ShortFileShowsTheErrorBoxWhenBoxesAreOn) {
  StartedMachine t;
  common::Session& s = t.s;
  // Two lines of 44 bytes, so reading fails at the third.
  t.writeFile('B', "memo.dat", memoFile({"a", "b"}).substr(0, 88));
  // With this set the failed read is reported in a box first; without it, as in the tests above,
  // the prompt comes at once.
  s.trap.errorsShown = 1;
  t.enter();  // closes the box; the prompt then waits
  EXPECT_THROW(common::openMemoPad(s), KeysExhausted);
  EXPECT_EQ(t.tones().size(), 1u);
  EXPECT_EQ(t.text(2, 3, 28), "INSERT YOUR BUDGET DATA DISK");
}

TEST(MemoPad, UnwritableDiskAsksAgainAndEscKeepsTheOldFile) {
  StartedMachine t;
  common::Session& s = t.s;
  const std::string stored = memoFile(withLine(1, "old"));
  t.writeFile('B', "memo.dat", stored);
  // Write permission is taken from the folder that stands for the drive, not from memo.dat, which
  // stays readable so that the pad can open.
  std::filesystem::permissions(t.drive('B'), std::filesystem::perms::owner_write |
                                                 std::filesystem::perms::group_write |
                                                 std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  s.screen.printAt(10, 10, "UNDER THE PAD");
  const auto before = t.video().bytes;
  // Save (the first failure of a quiet module is silent), try again, close
  // the error box, give up.
  t.type("new").esc().enter().enter().esc();
  common::openMemoPad(s);
  // An empty queue shows that the pad asked exactly as often as expected and did not leave early.
  EXPECT_TRUE(t.console.keys.empty());
  // Two saves fail but only the second shows a box, so only one tone sounds.
  EXPECT_EQ(t.tones().size(), 1u);
  EXPECT_EQ(t.readFile('B', "memo.dat"), stored);
  EXPECT_EQ(t.video().bytes, before);
  // Permission is given back because entries in a folder cannot be removed without it.
  std::filesystem::permissions(t.drive('B'), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
}

TEST(MemoPad, F9PrintsTheScreenWithTheWindowAndEditingGoesOn) {
  StartedMachine t;
  common::Session& s = t.s;
  t.writeFile('B', "memo.dat", blankMemo());
  // The y is used up by F9 and does not reach the text: the saved line is abc.
  t.type("ab").f(9).type("y").type("c").esc();
  common::openMemoPad(s);
  EXPECT_EQ(t.readFile('B', "memo.dat"), memoFile(withLine(1, "abc")));
  const std::string page = t.printed(1);
  // Screen rows 3 to 25 make 23 printed lines, each of 80 columns and 2 line end bytes.
  ASSERT_EQ(page.size(), 23u * 82u);
  // Row 7 is the fifth printed line: the window's text from column 6.
  EXPECT_EQ(page.substr(4 * 82 + 4, 4), " ab ");
  // Row 6 is the fourth printed line, and offset 5 is column 6. The line-drawing characters come
  // out as asterisks.
  EXPECT_EQ(page.substr(3 * 82 + 5, 3), "***");  // the rule on row 6
}

TEST(MemoPad, F8AtAFieldPutsTheCursorBackInTheField) {
  StartedMachine t;
  common::Session& s = t.s;
  t.writeFile('B', "memo.dat", blankMemo());
  t.type("12").f(8).esc();
  EXPECT_THROW(common::editField(s, 20, 60, 6, ""), KeysExhausted);
  EXPECT_EQ(t.video().cursor.row, 20);
  // Two characters were typed in a field that starts at column 60, so the cursor belongs at 62
  // once the pad has closed.
  EXPECT_EQ(t.video().cursor.column, 62);
  EXPECT_TRUE(t.video().cursor.visible);
  EXPECT_EQ(t.text(7, 6, 5), std::string(5, ' '));  // the pad is gone
}

}  // namespace
