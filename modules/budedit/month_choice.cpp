/*
 * Shows the month names in a box over the current screen and runs its own key loop until Enter or
 * Esc. The bar is moved by drawing the old month plain and the new one highlighted.
 */
#include "modules/budedit/month_choice.h"

#include <string>

#include "common/keys.h"
#include "common/prompts.h"
#include "modules/budedit/editor.h"
#include "modules/reports/boxes.h"
#include "modules/reports/figures.h"

namespace modules::budedit {

namespace {

// Month m sits on row 6 + m, so the names fill rows 7 to 18 inside a frame on rows 6 and 19.
constexpr int kTop = 6;
constexpr int kLeft = 16;
constexpr int kWidth = 13;
constexpr int kHeight = 14;

void drawMonth(common::Session& s, int month, bool highlighted) {
  showCell(s, kTop + month, kLeft + 1, reports::fitted(reports::monthName(month), 11), highlighted);
}

}  // namespace

int chooseMonth(common::Session& s) {
  // The cells must be saved before the box is drawn, or restore would put the box itself back.
  reports::SavedCells under(s, kTop, kLeft, kWidth, kHeight);
  s.screen.setNormalColors();
  common::drawBox(s.screen, kTop, kLeft, kWidth - 2, kHeight - 2);
  for (int m = 1; m <= 12; ++m) drawMonth(s, m, false);
  common::showPrompt(s, common::kUseCommandKeys);
  common::showKeyLine(s, "<Esc> MENU  <" + s.screen.upDownArrows + "> SELECT MONTH  <Enter> ENTER MONTH");
  s.screen.hideCursor();
  int month = 1;
  drawMonth(s, month, true);
  for (;;) {
    common::Key k = s.keyboard.readKey();
    if (common::key::isEnter(k) || common::key::isEsc(k)) {
      under.restore();
      return common::key::isEnter(k) ? month : 0;
    }
    if (!common::key::isUp(k) && !common::key::isDown(k)) continue;
    // Has to come before the step, while `month` still names the highlighted row.
    drawMonth(s, month, false);
    month = stepWrapped(month, 12, common::key::isUp(k));
    drawMonth(s, month, true);
  }
}

}  // namespace modules::budedit
