#include "common/field_editor.h"

#include <algorithm>
#include <cstring>

#include "common/keys.h"

namespace common {

namespace {

bool endsEdit(const std::string& k, const FieldOptions& o) {
  return key::isEnter(k) || key::isEsc(k) || (o.upDownEnd && (key::isUp(k) || key::isDown(k))) ||
         (o.f1Ends && key::isFunction(k, 1)) || (o.f3Ends && key::isFunction(k, 3));
}

bool isFunctionKey(const std::string& k) {
  for (int n = 1; n <= 10; ++n)
    if (key::isFunction(k, n)) return true;
  return false;
}

// A key that types a character into the field.
bool typeable(char ch, const FieldOptions& o) {
  if (o.numeric) return std::strchr(" -1234567890", ch) != nullptr && ch != 0;
  if (o.refuseQuote && ch == '"') return false;
  return true;
}

void showField(Session& s) {
  s.setAlertColors();
  s.printAt(s.field.row, s.field.start, s.field.text);
  s.setNormalColors();
}

}  // namespace

std::string editField(Session& s, const FieldOptions& options) {
  Field& f = s.field;
  f.width = std::max(f.width, 1);
  f.text.resize(std::size_t(f.width), ' ');
  const int last = f.start + f.width - 1;
  f.column = std::clamp(f.column, f.start, last);
  showField(s);
  for (;;) {
    s.showCursor(f.row, f.column);
    s.cursorWanted = 1;
    const std::string k = s.readKey();
    s.cursorWanted = 0;
    s.hideCursor();
    if (endsEdit(k, options)) return k;

    const std::size_t at = std::size_t(f.column - f.start);
    const std::size_t width = std::size_t(f.width);
    if (key::isRight(k)) {
      f.column = std::min(f.column + 1, last);
    } else if (key::isLeft(k)) {
      f.column = std::max(f.column - 1, f.start);
    } else if (k == key::kBackspace) {
      if (f.column == f.start) continue;
      f.text.erase(at - 1, 1);
      f.text += ' ';
      --f.column;
    } else if (key::isIns(k)) {
      if (f.column == last) continue;
      f.text.insert(at, 1, ' ');
      f.text.resize(width);
    } else if (key::isDel(k)) {
      f.text.erase(at, 1);
      f.text += ' ';
    } else if (key::isHome(k)) {
      f.text.assign(width, ' ');
      f.column = f.start;
    } else if (key::isFunction(k, 10)) {
      const std::string& r = s.state.calcResult;
      f.text = r.size() >= width ? r.substr(r.size() - width)
                                 : std::string(width - r.size(), ' ') + r;
      f.column = f.start;
    } else if (k.size() == 1 && !isFunctionKey(k)) {
      // Tab and the other characters 9 to 12 move nothing and type nothing.
      if ((k[0] >= 9 && k[0] <= 12) || !typeable(k[0], options)) continue;
      f.text[at] = k[0];
      f.column = std::min(f.column + 1, last);
    } else {
      continue;
    }
    showField(s);
  }
}

std::string editField(Session& s, int row, int start, int width, const std::string& text,
                      const FieldOptions& options) {
  s.field = {row, start, width, start, text};
  s.field.text.resize(std::size_t(std::max(width, 1)), ' ');
  return editField(s, options);
}

}  // namespace common
