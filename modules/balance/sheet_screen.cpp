/*
 * Scrolls a list of text lines on the screen and prints such a list. The screen redraws its whole
 * window before each key wait, so a key has only to move the top line; the printer goes through
 * the list from the first line on every attempt.
 */
#include "modules/balance/sheet_screen.h"

#include <algorithm>

#include "common/keys.h"
#include "common/printer_output.h"
#include "common/prompts.h"

namespace modules::balance {

namespace {

namespace key = common::key;

constexpr int kFirstRow = 3;
constexpr int kRows = 22;  // rows 3 to 24

// The blanks up to column 80 wipe what the row showed before; a longer line is cut.
std::string padded(std::string t) {
  t.resize(80, ' ');
  return t;
}

}  // namespace

void showSheet(common::Session& s, const std::vector<std::string>& lines, const std::string& note) {
  common::showPrompt(s, note.empty() ? common::kUseCommandKeys : note.substr(0, 78));
  common::showKeyLine(s, "<Esc> CONTINUE  <\x18 \x19 PgUp PgDn Home End> SCROLL");
  s.screen.hideCursor();
  const int last = std::max(0, int(lines.size()) - kRows);
  int top = 0;
  for (;;) {
    s.screen.setNormalColors();
    for (int r = 0; r < kRows; ++r) {
      const int i = top + r;
      s.screen.printAt(kFirstRow + r, 1, padded(i < int(lines.size()) ? lines[std::size_t(i)] : ""));
    }
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) break;
    if (key::isUp(k)) top = std::max(0, top - 1);
    if (key::isDown(k)) top = std::min(last, top + 1);
    if (key::isPageUp(k)) top = std::max(0, top - kRows);
    if (key::isPageDown(k)) top = std::min(last, top + kRows);
    if (key::isHome(k)) top = 0;
    if (k == platform::keys::kEnd) top = last;
  }
}

void printSheet(common::Session& s, const std::vector<std::string>& lines) {
  for (;;) {
    if (common::askYesNo(s, "IS YOUR PRINTER READY?(Y/N)", {common::keyline::kMenu, true}) != common::Answer::Yes)
      return;
    common::showKeyLine(s, common::keyline::kEscape);
    s.screen.clearPromptLine();
    s.screen.printAt(2, 30, "PRINTING BALANCE SHEET");
    // Puts the message on the screen before the printing starts, without waiting for the next key.
    s.machine.show();
    // Each attempt gets a printer object of its own, gone before the question is asked again.
    common::PrinterOutput printer(s);
    if (!printer.open()) continue;
    bool ok = true;
    for (const std::string& line : lines)
      if (!(ok = printer.printLine(line))) break;
    // The job counts as done only if finish succeeds too; otherwise the loop asks again.
    if (ok && printer.finish()) return;
  }
}

}  // namespace modules::balance
