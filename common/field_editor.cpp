/*
 * Edits one line of fixed width, overwriting in place. editKey applies a single key to a Field
 * without drawing, so other windows can use it with their own display. editField wraps it in a
 * loop on the shared s.field that shows the cursor, reads a key, redraws after a change and
 * returns the key that ended the edit. The text is kept padded with blanks to the field's width
 * throughout.
 */
#include "common/field_editor.h"

#include <algorithm>

namespace common {

namespace {

// Up, Down, F1 and F3 end the edit only where the options ask for it.
bool endsEdit(const Key& k, const FieldOptions& o) {
  return key::isEnter(k) || key::isEsc(k) || (o.upDownEnd && (key::isUp(k) || key::isDown(k))) ||
         (o.f1Ends && key::isFunction(k, 1)) || (o.f3Ends && key::isFunction(k, 3));
}

// Whether an amount reads as said with `ch` written at `at`: one point at
// most, and at most two digits after it.
bool amountTakes(std::string text, std::size_t at, char ch) {
  // The character overwrites, so the check is on the resulting text: in "12.34" a 5 over the 4
  // passes, but a 5 in the blank after it makes three decimals and fails.
  text[at] = ch;
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return true;
  if (text.find('.', point + 1) != std::string::npos) return false;
  std::size_t decimals = 0;
  for (std::size_t i = point + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    ++decimals;
  return decimals <= 2;
}

// Refused differs from Unchanged in that editField sounds a tone for it.
FieldStep typeCharacter(Field& f, char ch, const FieldOptions& o) {
  const std::size_t at = std::size_t(f.column - f.start);
  // Tab and the other characters 9 to 12 move nothing and type nothing.
  if (ch >= 9 && ch <= 12) return FieldStep::Unchanged;
  if (o.numeric) {
    const bool digitOrPoint = (ch >= '0' && ch <= '9') || ch == '.';
    if (ch == '.' && !o.decimals) return FieldStep::Refused;
    if (!digitOrPoint && ch != ' ' && ch != '-') return FieldStep::Unchanged;
    if (o.decimals && digitOrPoint && !amountTakes(f.text, at, ch)) return FieldStep::Refused;
  }
  if (o.refuseQuote && ch == '"') return FieldStep::Unchanged;
  f.text[at] = ch;
  // At the last position the cursor stays, so further characters overwrite that one.
  f.column = std::min(f.column + 1, f.start + f.width - 1);
  return FieldStep::Changed;
}

void showField(Session& s) {
  s.screen.setAlertColors();
  s.screen.printAt(s.field.row, s.field.start, s.field.text);
  s.screen.setNormalColors();
}

}  // namespace

FieldStep editKey(Field& f, const Key& k, const FieldOptions& options,
                  const std::string* calcResult) {
  if (endsEdit(k, options)) return FieldStep::Ends;
  // These lines make the position a valid index into the text, whatever field the caller hands in;
  // the branches below rely on it.
  f.width = std::max(f.width, 1);
  f.text.resize(std::size_t(f.width), ' ');
  const int last = f.start + f.width - 1;
  f.column = std::clamp(f.column, f.start, last);
  const std::size_t at = std::size_t(f.column - f.start);
  const std::size_t width = std::size_t(f.width);
  if (key::isRight(k)) {
    f.column = std::min(f.column + 1, last);
  } else if (key::isLeft(k)) {
    f.column = std::max(f.column - 1, f.start);
  } else if (key::isBackspace(k) && options.endMoves && f.column == last && f.text[at] != ' ') {
    // At the end of a full field the cursor stands on the last character:
    // that is the one taken back.
    f.text[at] = ' ';
  } else if (key::isBackspace(k)) {
    if (f.column == f.start) return FieldStep::Unchanged;
    // Removes the character before the cursor and closes the gap: "ABC" with the cursor on C
    // becomes "AC" and a blank.
    f.text.erase(at - 1, 1);
    f.text += ' ';
    --f.column;
  } else if (key::isIns(k)) {
    if (f.column == last) return FieldStep::Unchanged;
    // The last character falls off the end: a blank inserted at the B of "ABCD" gives "A BC".
    f.text.insert(at, 1, ' ');
    f.text.resize(width);
  } else if (key::isDel(k)) {
    f.text.erase(at, 1);
    f.text += ' ';
  } else if (key::isEnd(k) && options.endMoves) {
    const std::size_t used = f.text.find_last_not_of(' ') + 1;  // 0 for a blank field
    f.column = std::min(f.start + int(used), last);
  } else if (key::isHome(k)) {
    // Home also erases the whole text.
    f.text.assign(width, ' ');
    f.column = f.start;
  } else if (key::isFunction(k, 10)) {
    if (!calcResult) return FieldStep::Unchanged;
    const std::string& r = *calcResult;
    // Keeps the right end, where the calculator aligns its digits: a 13-character result ending in
    // 12.50 goes into 8 columns as three blanks and 12.50.
    f.text = r.size() >= width ? r.substr(r.size() - width) : std::string(width - r.size(), ' ') + r;
    f.column = f.start;
  } else if (key::isCharacter(k)) {
    return typeCharacter(f, key::charOf(k), options);
  } else {
    return FieldStep::Unchanged;
  }
  return FieldStep::Changed;
}

void refusedKeyTone(Session& s) { s.machine.tone(440, 1); }

Key editField(Session& s, const FieldOptions& options) {
  Field& f = s.field;
  f.width = std::max(f.width, 1);
  f.text.resize(std::size_t(f.width), ' ');
  f.column = std::clamp(f.column, f.start, f.start + f.width - 1);
  showField(s);
  bool replaces = options.formField;  // until the first key
  for (;;) {
    s.screen.showCursor(f.row, f.column);
    s.cursorWanted = 1;
    const Key k = s.keyboard.readKey();
    s.cursorWanted = 0;
    s.screen.hideCursor();
    if (replaces && key::isCharacter(k)) {
      // Typed over a field just entered: the character starts a new text,
      // unless the field refuses it.
      Field fresh = f;
      // Tried on a blank copy, so a character that is not taken leaves the old text alone. It then
      // reaches the switch below, and replaces stays set for the next key.
      fresh.text.assign(std::size_t(f.width), ' ');
      fresh.column = fresh.start;
      if (editKey(fresh, k, options, &s.state.calcResult) == FieldStep::Changed) {
        f = fresh;
        replaces = false;
        showField(s);
        continue;
      }
    } else if (!endsEdit(k, options)) {
      // An editing key such as an arrow means the old text is to be kept, so later characters
      // overwrite it one by one.
      replaces = false;
    }
    switch (editKey(f, k, options, &s.state.calcResult)) {
      case FieldStep::Ends:
        return k;
      case FieldStep::Changed:
        showField(s);
        break;
      case FieldStep::Refused:
        refusedKeyTone(s);
        break;
      case FieldStep::Unchanged:
        break;
    }
  }
}

Key editField(Session& s, int row, int start, int width, const std::string& text,
              const FieldOptions& options) {
  // The cursor starts at the first column.
  s.field = {row, start, width, start, text};
  s.field.text.resize(std::size_t(std::max(width, 1)), ' ');
  return editField(s, options);
}

}  // namespace common
