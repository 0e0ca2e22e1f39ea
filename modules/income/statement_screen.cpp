/*
 * Shows a statement through a window of 22 rows and prints its pages. The viewer redraws the whole
 * window before each key, so a key only has to move the top line within its limits. Printing can
 * start from the viewer or directly from the menu, and it loops back to the printer question until
 * a run ends or the user declines.
 */
#include "modules/income/statement_screen.h"

#include <algorithm>

#include "common/keys.h"
#include "common/printer_output.h"
#include "common/prompts.h"

namespace modules::income {

namespace {

namespace key = common::key;
using common::Session;

constexpr int kFirstRow = 3;
constexpr int kRows = 22;  // rows 3 to 24

void showLines(Session& s, const std::vector<std::string>& lines, int top) {
  s.screen.setNormalColors();
  for (int r = 0; r < kRows; ++r) {
    const std::size_t i = std::size_t(top + r);
    // Rows past the end are written as blanks and short lines are padded to 80, so nothing of the
    // previous window stays behind.
    std::string text = i < lines.size() ? lines[i] : "";
    text.resize(80, ' ');
    s.screen.printAt(kFirstRow + r, 1, text);
  }
}

void showViewKeys(Session& s) {
  common::showPrompt(s, common::kUseCommandKeys);
  common::showKeyLine(s, "<Esc> MENU  <" + s.screen.upDownArrows + "> SCROLL  <PgUp PgDn> PAGE  <F2> PRINT");
}

bool isEnd(const common::Key& k) { return k == platform::keys::kEnd; }

}  // namespace

void viewStatement(Session& s, const std::vector<std::string>& lines, const std::vector<std::string>& pages) {
  const int lastTop = std::max(0, int(lines.size()) - kRows);
  int top = 0;
  showViewKeys(s);
  for (;;) {
    showLines(s, lines, top);
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return;
    if (key::isUp(k)) top = std::max(0, top - 1);
    if (key::isDown(k)) top = std::min(lastTop, top + 1);
    if (key::isPageUp(k)) top = std::max(0, top - kRows);
    if (key::isPageDown(k)) top = std::min(lastTop, top + kRows);
    if (key::isHome(k)) top = 0;
    if (isEnd(k)) top = lastTop;
    if (key::isFunction(k, 2)) {
      printStatement(s, pages);
      // Printing has replaced the prompt and key lines, so the viewer's own are put back.
      showViewKeys(s);
    }
  }
}

bool printStatement(Session& s, const std::vector<std::string>& pages) {
  for (;;) {
    if (common::askYesNo(s, "IS YOUR PRINTER READY?(Y/N)", {common::keyline::kMenu, true}) != common::Answer::Yes) {
      s.screen.clearPromptLine();
      return false;
    }
    common::showKeyLine(s, common::keyline::kEscape);
    s.screen.clearPromptLine();
    s.screen.printAt(2, 28, "PRINTING INCOME STATEMENT");
    s.machine.show();  // seen while the pages go out
    common::PrinterOutput printer(s);
    if (!printer.open()) continue;
    bool printed = true;
    for (const std::string& line : pages) {
      if (!printer.printLine(line)) {
        printed = false;
        break;
      }
      // Esc is polled between lines without waiting. It drops the remaining lines but still
      // finishes the job and returns true.
      if (key::isEsc(s.keyboard.inkey())) break;
    }
    // After a failed line the question returns, and a yes starts again from the first line with a
    // new printer object.
    if (!printed) continue;
    // What was printed stays printed; the trap has said what went wrong.
    printer.finish();
    s.screen.clearPromptLine();
    return true;
  }
}

}  // namespace modules::income
