// The pieces of common that every entry screen shares: the form of fields
// and the F1 pick list over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/form.h"
#include "common/pick_list.h"
#include "tests/started_machine.h"

namespace {

using platform::Key;
using testing_support::StartedMachine;
namespace kw = platform::keys;

std::vector<std::string> numbered(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// The frame starts at row 4, column 20 and is 30 wide, so the lines stand in columns 21 to 48 from
// row 5 on, five to a page.
const common::PickListBox kBox{4, 20, 30, 5, "CHOOSE ONE"};

TEST(PickList, KeysMoveTheLineInHandAndEnterChoosesIt) {
  struct Case {
    const char* what;
    int count, at;
    std::vector<Key> keys;  // Enter follows
    int chosen;
  };
  // A move past either end stops there: two pages back from 7 would be -3 and give 0, and a page
  // on from 6 in a list of 8 would be 11 and give 7.
  const Case cases[] = {
      {"opens on the line given", 30, 12, {}, 12},
      {"up and down one line, held at the ends", 30, 0, {kw::kUp, kw::kDown, kw::kDown}, 2},
      {"right and page down a box on", 30, 0, {kw::kRight, kw::kPageDown}, 10},
      {"left and page up a box back, held at the top", 30, 7, {kw::kLeft, kw::kPageUp}, 0},
      {"end the last", 30, 3, {kw::kEnd}, 29},
      {"home", 30, 20, {kw::kHome}, 0},
      {"a page on stops at the last", 8, 6, {kw::kPageDown}, 7},
      {"a line given outside the list opens on its end", 4, 9, {}, 3},
  };
  for (const Case& c : cases) {
    // A new machine for each case keeps keys left unread by one from reaching the next.
    StartedMachine t;
    for (Key k : c.keys) t.press(k);
    t.enter();
    EXPECT_EQ(common::pickFromList(t.s, numbered(c.count), c.at, kBox), c.chosen) << c.what;
  }
}

TEST(PickList, PutsTheScreenBackAndShowsTheLineInHandInNormalColours) {
  StartedMachine t;
  // This text lies where the box will open, so it comes back only if the box restores what it
  // covered.
  t.s.screen.printAt(6, 25, "UNDER THE LIST");
  const std::string prompt = t.text(2, 1, 80);
  t.down(2).esc();
  EXPECT_EQ(common::pickFromList(t.s, {"short", std::string(40, 'x'), "third"}, 0, kBox), std::nullopt);
  EXPECT_EQ(t.text(6, 25, 14), "UNDER THE LIST");
  EXPECT_EQ(t.text(2, 1, 80), prompt);

  StartedMachine open;
  // With no keys queued the list throws when it asks for one, which leaves the open box on the
  // screen to be looked at.
  EXPECT_THROW(common::pickFromList(open.s, {"short", std::string(40, 'x'), "third"}, 1, kBox),
               testing_support::KeysExhausted);
  EXPECT_EQ(open.text(5, 21, 28), "short" + std::string(23, ' '));
  EXPECT_EQ(open.text(6, 21, 28), std::string(28, 'x'));  // cut at the box's side
  EXPECT_EQ(open.text(6, 49, 1), "\xE2\x94\x82");         // the side
  // The list opened on index 1, so row 6 is the line in hand in normal colours and row 5 is in
  // reverse.
  EXPECT_EQ(open.attr(5, 21), 0x70);
  EXPECT_EQ(open.attr(6, 21), 0x07);
  EXPECT_EQ(open.text(2, 3, 10), "CHOOSE ONE");
}

TEST(PickList, AnEmptyListOpensNothing) {
  StartedMachine t;
  // No key is queued, so a list that waited for one would throw instead of returning.
  EXPECT_EQ(common::pickFromList(t.s, {}, 0, kBox), std::nullopt);
}

// The third number is the field's width, to which an edited text is padded. The form writes into
// the fields, so each test takes a new pair.
std::vector<common::FormField> twoFields() {
  return {{5, 10, 6, "abc", false, common::FormField::Kind::Text},
          {6, 10, 8, "1.00", false, common::FormField::Kind::Amount}};
}

TEST(Form, EnterGoesOnAndEndsOnTheLastFieldEscLeaves) {
  StartedMachine t;
  std::vector<common::FormField> fields = twoFields();
  int current = 0;
  // Down and Up return to the first field, the first Enter goes on to the second, and the next
  // ends the form there.
  t.type("x").down().up().enter().enter();
  EXPECT_TRUE(common::editForm(t.s, fields, current));
  EXPECT_EQ(current, 1);
  EXPECT_EQ(fields[0].text, "x     ");  // typed over, the text is replaced

  StartedMachine esc;
  current = 1;
  esc.esc();
  // Escape returns false and leaves the current field where it was.
  EXPECT_FALSE(common::editForm(esc.s, fields, current));
  EXPECT_EQ(current, 1);
}

TEST(Form, ARefusedFieldIsNotLeftAndItsRefusalIsTold) {
  StartedMachine t;
  std::vector<common::FormField> fields = twoFields();
  int current = 0;
  common::FormHooks hooks;
  int left = 0;
  hooks.left = [&](int) { ++left; };
  // An empty string accepts the field; other text refuses it and is the message shown.
  hooks.check = [&](int f) { return f == 0 && fields[0].text[0] != 'o' ? "TYPE AN O FIRST" : ""; };
  // Enter is refused; the message waits for a key; then "o" is typed.
  t.enter().enter().type("o").enter().enter();
  EXPECT_TRUE(common::editForm(t.s, fields, current, hooks));
  EXPECT_EQ(fields[0].text, "o     ");
  // Enter was pressed on a field three times, but the refused one does not count as leaving.
  EXPECT_EQ(left, 2);
  EXPECT_FALSE(t.tones().empty());
}

TEST(Form, TheKeysGivenApplyToEveryField) {
  StartedMachine t;
  std::vector<common::FormField> fields = twoFields();
  int current = 0;
  t.type("x").enter().enter();
  // The empty last argument takes the place of the default keys, under which a first typed
  // character clears the field; here "x" replaces only the "a".
  EXPECT_TRUE(common::editForm(t.s, fields, current, {}, {}));
  EXPECT_EQ(fields[0].text, "xbc   ");  // the field editor's own overwrite
}

TEST(Form, ALongMessageEndsInDotsOrIsCut) {
  // 87 characters, more than the 78 columns from column 3 to the screen's edge.
  const std::string message = std::string(70, 'a') + " bbbbbbbbbbbbbbbb";
  StartedMachine t;
  // The message waits for a key and none is queued, so the throw leaves it standing on row 2.
  EXPECT_THROW(common::tell(t.s, message), testing_support::KeysExhausted);
  // The word that does not fit is dropped whole, and the dots follow the last one that does.
  EXPECT_EQ(t.text(2, 3, 73), std::string(70, 'a') + "...");

  StartedMachine cut;
  EXPECT_THROW(common::tellCut(cut.s, message), testing_support::KeysExhausted);
  EXPECT_EQ(cut.text(2, 3, 78), message.substr(0, 78));

  StartedMachine narrower;
  EXPECT_THROW(common::tellCut(narrower.s, message, 77), testing_support::KeysExhausted);
  // A limit of 77 leaves the 78th place blank.
  EXPECT_EQ(narrower.text(2, 3, 78), message.substr(0, 77) + " ");
}

}  // namespace
