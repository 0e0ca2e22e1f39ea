/*
 * Draws the boxed month list and runs the key loops that pick one month or a run of months. Both
 * picks first redraw the list unmarked, which wipes the marks of an earlier pick, and then move a
 * bar from January. The range pick goes on with a second loop that stretches the marked rows down
 * from the starting month. The marks exist on the screen alone; the loops keep the choice in local
 * variables.
 */
#include "modules/budmenu/month_list.h"

#include <string>

#include "common/box.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "modules/reports/figures.h"

namespace modules::budmenu {

namespace {

namespace key = common::key;
using common::Session;

constexpr int kTopRow = 6;
constexpr int kNameWidth = 11;

void drawMonth(Session& s, int column, int month, bool marked) {
  if (marked)
    s.screen.setAlertColors();
  else
    s.screen.setNormalColors();
  // Padding to the full width makes the bar equally long for May and September. January lands on
  // row 7, inside the frame that starts at row 6.
  s.screen.printAt(kTopRow + month, column + 1, reports::padRight(reports::monthName(month), kNameWidth));
  s.screen.setNormalColors();
}

std::string keyLine(const Session& s, const std::string& before, const std::string& after) {
  return before + s.screen.upDownArrows + after;
}

// The bar from January, wrapping between December and January.
std::optional<int> chooseMonth(Session& s, int column, const std::string& keys) {
  common::showKeyLine(s, keys);
  int month = 1;
  drawMonth(s, column, month, true);
  for (;;) {
    const common::Key k = s.keyboard.readKey();
    if (key::isEnter(k)) return month;
    if (key::isEsc(k)) return std::nullopt;
    // Other keys are dropped before the bar is touched, so they cause no repaint.
    if (!key::isUp(k) && !key::isDown(k)) continue;
    drawMonth(s, column, month, false);
    month = key::isUp(k) ? (month == 1 ? 12 : month - 1) : (month == 12 ? 1 : month + 1);
    drawMonth(s, column, month, true);
  }
}

}  // namespace

void drawMonthList(Session& s, int column) {
  for (int month = 1; month <= 12; ++month) drawMonth(s, column, month, false);
  common::drawFrame(s.screen, kTopRow, column, kNameWidth, 12);
}

std::optional<int> pickMonth(Session& s, int column) {
  drawMonthList(s, column);
  return chooseMonth(s, column, keyLine(s, "<Esc> MENU  <", "> SELECT MONTH  <Enter> ENTER MONTH"));
}

std::optional<MonthRange> pickMonthRange(Session& s, int column) {
  const std::string startKeys =
      keyLine(s, "<Esc> ESCAPE  <", "> SELECT STARTING MONTH  <Enter> ENTER STARTING MONTH");
  const std::string endKeys =
      keyLine(s, "<Esc> ESCAPE <", "> SELECT ENDING MONTH <Enter> ENTER ENDING MONTH <F5> RESET");
  for (;;) {
    drawMonthList(s, column);
    const std::optional<int> first = chooseMonth(s, column, startKeys);
    if (!first) return std::nullopt;
    common::showKeyLine(s, endKeys);
    // The starting month is still marked from chooseMonth, so Enter at once returns a range of one
    // month.
    int last = *first;
    for (;;) {
      const common::Key k = s.keyboard.readKey();
      if (key::isEnter(k)) return MonthRange{*first, last};
      if (key::isEsc(k)) return std::nullopt;
      // Leaves the inner loop only; the outer one redraws the list, clearing the marks.
      if (key::isFunction(k, 5)) break;  // start again from January
      // Down marks the month after moving to it, Up unmarks the month before leaving it: from 3 to
      // 5, Down marks 6, and Up then unmarks 6 and is back at 5. Neither end wraps here.
      if (key::isDown(k) && last < 12) drawMonth(s, column, ++last, true);
      // Up stops at the starting month, so the range never ends before it.
      if (key::isUp(k) && last > *first) drawMonth(s, column, last--, false);
    }
  }
}

}  // namespace modules::budmenu
