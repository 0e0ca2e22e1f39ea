/*
 * Asks for a range of months in one box, in two stages that share a cursor. The outer loop picks
 * the starting month and the inner one then stretches the highlight down to the ending month;
 * moving up past the start, or F5, leads back to the first stage. The ending month can't come
 * before the starting one, because the cursor leaves the second stage as soon as it passes above
 * it.
 */
#include "modules/reports/month_range_box.h"

#include "common/keys.h"
#include "common/prompts.h"
#include "modules/reports/boxes.h"
#include "modules/reports/figures.h"

namespace reports {

namespace {

namespace key = common::key;

constexpr int kTop = 6;
constexpr int kLeft = 16;

void drawMonthBox(common::Session& s) {
  common::drawBox(s.screen, kTop, kLeft, 11, 12);
  for (int m = 1; m <= 12; ++m) s.screen.printAt(kTop + m, kLeft + 1, padRight(monthName(m), 11));
}

void showMonth(common::Session& s, int month, bool highlighted) {
  if (highlighted) s.screen.setAlertColors();
  s.screen.printAt(kTop + month, kLeft + 1, padRight(monthName(month), 11));
  s.screen.setNormalColors();
}

// Takes a month at most one step outside the range: 0 becomes 12 and 13 becomes 1.
int wrapped(int month) { return month < 1 ? 12 : month > 12 ? 1 : month; }

}  // namespace

std::optional<MonthRange> chooseMonthRange(common::Session& s) {
  SavedCells under(s, kTop, kLeft, 13, 14);
  drawMonthBox(s);
  int cursor = 1;
  for (;;) {
    common::showPrompt(s, common::kUseCommandKeys);
    common::showKeyLine(s, "<Esc> MENU  <" + s.screen.upDownArrows +
                               "> SELECT STARTING MONTH  <Enter> ENTER STARTING MONTH");
    showMonth(s, cursor, true);
    // 0 stands for no starting month yet, as real months begin at 1.
    int first = 0;
    while (first == 0) {
      common::Key k = s.keyboard.readKey();
      if (key::isUp(k) || key::isDown(k)) {
        showMonth(s, cursor, false);
        cursor = wrapped(cursor + (key::isUp(k) ? -1 : 1));
        showMonth(s, cursor, true);
      } else if (key::isEnter(k)) {
        first = cursor;
      } else if (key::isEsc(k)) {
        under.restore();
        return std::nullopt;
      }
    }

    common::showKeyLine(s, "<Esc> MENU  <" + s.screen.upDownArrows +
                               "> SELECT ENDING MONTH  <Enter> ENTER ENDING MONTH  <F5> RESET");
    bool backToStart = false;
    while (!backToStart) {
      common::Key k = s.keyboard.readKey();
      if (key::isDown(k)) {
        // The month left behind stays highlighted, so the whole range is lit. There is no wrap
        // here: Down does nothing in December.
        if (cursor < 12) showMonth(s, ++cursor, true);
      } else if (key::isUp(k)) {
        showMonth(s, cursor, false);
        --cursor;
        if (cursor < first) {
          // With a start of 3, Up from 3 returns to the first stage on month 2; with a start of 1
          // it goes to 12. The outer loop highlights the new month.
          cursor = wrapped(first - 1);
          backToStart = true;
        }
      } else if (key::isEnter(k)) {
        under.restore();
        return MonthRange{first, cursor};
      } else if (key::isFunction(k, 5)) {
        // Printing all the names again in normal colours clears the highlighted range.
        drawMonthBox(s);
        cursor = 1;
        backToStart = true;
      } else if (key::isEsc(k)) {
        under.restore();
        return std::nullopt;
      }
    }
  }
}

}  // namespace reports
