/*
 * Builds the lines of boxes as strings and paints whole boxes on the screen. boxRule and boxRow
 * make single lines for any number of columns; paint stacks one-column lines into a box, and the
 * four public drawing functions only choose filled or hollow and whether an attribute is used. A
 * painted box covers innerWidth + 2 columns and innerRows + 2 rows.
 */
#include "common/box.h"

#include <algorithm>
#include <optional>

namespace common {

namespace {

struct RuleEnds {
  char left, middle, right;
};

// A tee is named for the side its arm points to, so a middle rule starts with the right tee and
// ends with the left one.
RuleEnds ends(Rule rule) {
  switch (rule) {
    case Rule::Top:
      return {line::kTopLeft, line::kDownTee, line::kTopRight};
    case Rule::Middle:
      return {line::kRightTee, line::kCross, line::kLeftTee};
    default:
      return {line::kBottomLeft, line::kUpTee, line::kBottomRight};
  }
}

}  // namespace

// Widths {3, 2} give 8 characters: two ends, one joint and five line cells. A negative width
// counts as 0.
std::string boxRule(Rule rule, std::initializer_list<int> widths) {
  const RuleEnds e = ends(rule);
  std::string out(1, e.left);
  bool first = true;
  for (int w : widths) {
    if (!first) out += e.middle;
    first = false;
    out.append(std::size_t(std::max(w, 0)), line::kHorizontal);
  }
  return out + e.right;
}

// The widths set the number of columns: missing cells come out blank and surplus ones are ignored.
std::string boxRow(std::initializer_list<std::string_view> cells,
                   std::initializer_list<int> widths) {
  std::string out(1, line::kVertical);
  const std::string_view* cell = cells.begin();
  for (int w : widths) {
    std::string text(cell != cells.end() ? *cell++ : std::string_view());
    text.resize(std::size_t(std::max(w, 0)), ' ');
    out += text;
    out += line::kVertical;
  }
  return out;
}

namespace {

// Writes with the cursor and the current colours when `attr` is empty.
void paint(Screen& s, int top, int left, int innerWidth, int innerRows, bool filled,
           std::optional<std::uint8_t> attr) {
  auto put = [&](int row, int column, const std::string& text) {
    if (attr)
      s.writeAttrText(text, row, column, *attr);
    else
      s.printAt(row, column, text);
  };
  put(top, left, boxRule(Rule::Top, {innerWidth}));
  const std::string inside = boxRow({}, {innerWidth});
  const std::string side(1, line::kVertical);
  for (int r = top + 1; r <= top + innerRows; ++r) {
    if (filled) {
      put(r, left, inside);
    } else {
      put(r, left, side);
      // The left border takes one column, so with left 10 and innerWidth 20 the right one stands
      // in column 31.
      put(r, left + innerWidth + 1, side);
    }
  }
  put(top + innerRows + 1, left, boxRule(Rule::Bottom, {innerWidth}));
}

}  // namespace

void drawBox(Screen& s, int top, int left, int innerWidth, int innerRows) {
  paint(s, top, left, innerWidth, innerRows, true, std::nullopt);
}

void drawFrame(Screen& s, int top, int left, int innerWidth, int innerRows) {
  paint(s, top, left, innerWidth, innerRows, false, std::nullopt);
}

void drawBox(Screen& s, int top, int left, int innerWidth, int innerRows, std::uint8_t attr) {
  paint(s, top, left, innerWidth, innerRows, true, attr);
}

void drawFrame(Screen& s, int top, int left, int innerWidth, int innerRows, std::uint8_t attr) {
  paint(s, top, left, innerWidth, innerRows, false, attr);
}

}  // namespace common
