#include "common/box.h"

namespace common {

namespace {

struct RuleEnds {
  char left, middle, right;
};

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

void drawBox(Screen& s, int top, int left, int innerWidth, int innerRows) {
  s.printAt(top, left, boxRule(Rule::Top, {innerWidth}));
  const std::string inside = boxRow({}, {innerWidth});
  for (int r = 1; r <= innerRows; ++r) s.printAt(top + r, left, inside);
  s.printAt(top + innerRows + 1, left, boxRule(Rule::Bottom, {innerWidth}));
}

void drawBox(Screen& s, int top, int left, int innerWidth, int innerRows, std::uint8_t attr) {
  s.writeAttrText(boxRule(Rule::Top, {innerWidth}), top, left, attr);
  const std::string inside = boxRow({}, {innerWidth});
  for (int r = 1; r <= innerRows; ++r) s.writeAttrText(inside, top + r, left, attr);
  s.writeAttrText(boxRule(Rule::Bottom, {innerWidth}), top + innerRows + 1, left, attr);
}

void drawFrame(Screen& s, int top, int left, int innerWidth, int innerRows) {
  s.printAt(top, left, boxRule(Rule::Top, {innerWidth}));
  const std::string side(1, line::kVertical);
  for (int r = 1; r <= innerRows; ++r) {
    s.printAt(top + r, left, side);
    s.printAt(top + r, left + innerWidth + 1, side);
  }
  s.printAt(top + innerRows + 1, left, boxRule(Rule::Bottom, {innerWidth}));
}

}  // namespace common
