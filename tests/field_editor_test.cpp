// The field editor, keys in and the field's cells out.
#include <gtest/gtest.h>

#include <vector>

#include "common/field_editor.h"
#include "common/keys.h"
#include "tests/started_machine.h"

namespace {

using platform::Key;
using testing_support::KeysExhausted;
using testing_support::StartedMachine;
using testing_support::TestMachine;
namespace kw = platform::keys;

// Makes one key press per byte of the text. The loop variable is unsigned so that a byte above 127
// reaches printable() as 128 to 255 and not as a negative number.
std::vector<Key> typed(const std::string& text) {
  std::vector<Key> keys;
  for (unsigned char c : text) keys.push_back(kw::printable(c));
  return keys;
}

// Joins two key lists in order, b after a. The left list is taken by value, so the caller's list
// stays as it was; the loop below relies on this to add Enter to the keys of a const case.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One row of the table below. The rows fill the members by position, so a new member belongs at
// the end with a default, as options has, or each row must change.
struct EditCase {
  const char* what;
  std::string start;
  std::vector<Key> keys;  // Enter follows
  // Expected content at the full width of five, trailing blanks included: start "ab" with no edits
  // is expected as "ab   ".
  std::string text;
  int column;  // 1-based within the field
  common::FieldOptions options = {};
};

TEST(FieldEditor, EditingKeys) {
  const EditCase cases[] = {
      {"typing overwrites and moves right", "xyzw", typed("AB"), "ABzw ", 3},
      {"typing stops at the last column", "", typed("abcdefg"), "abcdg", 5},
      {"right stops at the last column", "", {kw::kRight, kw::kRight, kw::kRight, kw::kRight,
                                              kw::kRight, kw::kRight}, "     ", 5},
      {"left stops at the first column", "ab", {kw::kRight, kw::kLeft, kw::kLeft}, "ab   ", 1},
      {"backspace on the first column does nothing", "abc", {kw::kBackspace}, "abc  ", 1},
      {"backspace pulls the rest left", "abcde", {kw::kRight, kw::kRight, kw::kBackspace},
       "acde ", 2},
      {"ins opens a blank at the cursor", "abcde", {kw::kRight, kw::kIns}, "a bcd", 2},
      {"ins on the last column changes nothing", "abcde",
       {kw::kRight, kw::kRight, kw::kRight, kw::kRight, kw::kIns}, "abcde", 5},
      {"del pulls the rest left", "abcde", {kw::kRight, kw::kDel}, "acde ", 2},
      {"del on the last column blanks it", "abcde",
       {kw::kRight, kw::kRight, kw::kRight, kw::kRight, kw::kDel}, "abcd ", 5},
      {"home clears the whole field", "abcde", {kw::kRight, kw::kRight, kw::kRight, kw::kHome},
       "     ", 1},
      {"tab and shift-tab are ignored", "ab", {kw::kTab, kw::kShiftTab}, "ab   ", 1},
      {"an F key that ends nothing types nothing", "ab", {kw::kF1, kw::functionKey(2), kw::functionKey(3)},
       "ab   ", 1},
      {"up and down end nothing unless asked", "ab", {kw::kUp, kw::kDown}, "ab   ", 1},
      {"numeric mode takes only blank, minus and digits", "", typed("1a-x 2.3"), "1- 23", 5,
       {.numeric = true}},
      {"a title field refuses the double quote", "", typed("a\"b"), "ab   ", 3,
       {.refuseQuote = true}},
      {"the double quote is typed elsewhere", "", typed("a\"b"), "a\"b  ", 4},
  };
  for (const EditCase& c : cases) {
    // A new machine for each row, so that no cells, queued keys or cursor position carry over from
    // the row before.
    StartedMachine t;
    common::Session& s = t.s;
    // The keys have to be queued before editField is called, because the call returns only after
    // it has read an ending key. Without the Enter it would run out of keys and throw
    // KeysExhausted.
    for (Key k : c.keys + std::vector<Key>{kw::kEnter}) t.press(k);
    EXPECT_EQ(common::editField(s, 10, 20, 5, c.start, c.options), common::key::kEnter) << c.what;
    EXPECT_EQ(s.field.text, c.text) << c.what;
    // The session holds a screen column and the field starts at 20, so taking off 19 gives a
    // position counted from 1. After typing "AB" the cursor is on screen column 22, which is 3 in
    // the table.
    EXPECT_EQ(s.field.column - 19, c.column) << c.what;
    // The screen cells are compared as well as the session's text, since an edit must change both
    // alike.
    EXPECT_EQ(t.text(10, 20, 5), c.text) << c.what;
  }
}

// A point that a number field cannot take is refused out loud; other keys
// it refuses are ignored in silence.
TEST(FieldEditor, NumberFieldsRefuseAPointTheyCannotTakeWithATone) {
  struct Case {
    const char* what;
    const char* typed;
    common::FieldOptions options;
    std::string text;
    int tones;
  };
  // In the row "-.125" the accepted "-.12" fills four of the five columns, so the 5 is refused for
  // being a third decimal and not for lack of room. In "2.6x" the point sounds the one tone and
  // the x is dropped silently.
  const Case cases[] = {
      {"a whole-number field", "2.6x", {.numeric = true}, "26   ", 1},
      {"an amount takes one point", "1.25", {.numeric = true, .decimals = true}, "1.25 ", 0},
      {"and refuses a second", "1.2.", {.numeric = true, .decimals = true}, "1.2  ", 1},
      {"and a third decimal", "-.125", {.numeric = true, .decimals = true}, "-.12 ", 1},
      {"a text field takes points", "a.b.", {}, "a.b. ", 0},
  };
  for (const Case& c : cases) {
    StartedMachine t;
    t.type(c.typed).enter();
    common::editField(t.s, 10, 20, 5, "", c.options);
    EXPECT_EQ(t.s.field.text, c.text) << c.what;
    EXPECT_EQ(int(t.tones().size()), c.tones) << c.what;
  }
  // Overwriting the point itself is no second point.
  StartedMachine t;
  // Right puts the cursor on the point of "3.", the typed point replaces it, and the 5 lands in
  // column three, giving "3.5" without a tone.
  t.right().type(".5").enter();
  common::editField(t.s, 10, 20, 5, "3.", {.numeric = true, .decimals = true});
  EXPECT_EQ(t.s.field.text, "3.5  ");
  EXPECT_TRUE(t.tones().empty());
}

TEST(FieldEditor, EndingKeysOfTheCaller) {
  struct Case {
    Key key;
    common::FieldOptions options;
    Key returned;
  };
  // Each row switches on just the flag its key needs; Esc has none because it ends the edit under
  // default options.
  const Case cases[] = {
      {kw::kEsc, {}, common::key::kEsc},
      {kw::kUp, {.upDownEnd = true}, kw::kUp},
      {kw::kDown, {.upDownEnd = true}, kw::kDown},
      {kw::kF1, {.f1Ends = true}, common::key::functionKey(1)},
      {kw::functionKey(3), {.f3Ends = true}, common::key::functionKey(3)},
  };
  for (const Case& c : cases) {
    StartedMachine t;
    common::Session& s = t.s;
    // The 7 typed first shows that the text entered so far is kept whichever key ends the edit,
    // Esc included.
    t.type("7").press(c.key);
    EXPECT_EQ(common::editField(s, 3, 1, 4, "", c.options), c.returned);
    EXPECT_EQ(s.field.text, "7   ");
    EXPECT_EQ(s.cursorWanted, 0);
  }
}

TEST(FieldEditor, F10PastesTheRightmostCharactersOfTheCalculatorResult) {
  const std::pair<std::string, std::string> cases[] = {
      {"      1234.567", "1234.567"},  // width 8 of a 13-character display
      {"        -42.5", "   -42.5"},
      {"12", "      12"},  // shorter: blanks in front
  };
  for (const auto& [result, field] : cases) {
    StartedMachine t;
    common::Session& s = t.s;
    t.state.calcResult = result;
    // Typing "abc" first moves the cursor to column 33 and changes the old text, so the checks
    // show that the paste replaces the whole field and puts the cursor back on its first column,
    // 30.
    t.type("abc").f(10).enter();
    common::editField(s, 5, 30, 8, "old text");
    EXPECT_EQ(s.field.text, field);
    EXPECT_EQ(s.field.column, 30);
  }
}

TEST(FieldEditor, FieldInAlertColoursWithTheCursorInItWhileWaiting) {
  StartedMachine t;
  common::Session& s = t.s;
  t.type("ab");
  // No ending key is queued, so the exception leaves the machine as it stands while the editor
  // waits for a key, and the checks below look at that state.
  EXPECT_THROW(common::editField(s, 12, 40, 6, "x"), KeysExhausted);
  EXPECT_EQ(t.text(12, 40, 6), "ab    ");
  EXPECT_EQ(t.attr(12, 40), 0x4F);
  EXPECT_EQ(t.attr(12, 45), 0x4F);
  // Six columns from 40 end at 45, so 46 is the first cell outside the field and must keep its own
  // attribute.
  EXPECT_EQ(t.attr(12, 46), 0x07);
  EXPECT_TRUE(t.video().cursor.visible);
  EXPECT_EQ(t.video().cursor.row, 12);
  // Two characters typed from column 40 leave the cursor on 42.
  EXPECT_EQ(t.video().cursor.column, 42);
  EXPECT_EQ(s.cursorWanted, 1);
}

TEST(FieldEditor, AlertColoursWithoutColourMonitorAreReverse) {
  StartedMachine t;
  common::Session& s = t.s;
  // Set before the call, as the field is drawn during it.
  t.state.noColorMonitor = 1;
  t.enter();
  common::editField(s, 12, 40, 3, "x");
  EXPECT_EQ(t.attr(12, 40), 0x70);
}

}  // namespace
