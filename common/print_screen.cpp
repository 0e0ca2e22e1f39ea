#include "common/popups.h"

#include "common/keys.h"
#include "common/printer_output.h"
#include "common/prompts.h"

namespace common {

namespace {

bool answeredYes(Session& s) {
  const SavedRows rows = saveRows(s);
  s.screen.setNormalColors();
  showKeyLine(s, keyline::kEscape);
  showPrompt(s, "IS YOUR PRINTER READY?(Y/N)");
  const bool yes = key::isOneOf(s.keyboard.readKeyWord(), "yY");
  // Put back before printing, so the page shows the screen without the question.
  restoreRows(s, rows);
  return yes;
}

// Row `row` as the printer gets it: control and graphics characters as "*".
std::string printedRow(Session& s, int row) {
  std::string line(80, ' ');
  for (int c = 1; c <= 80; ++c) {
    const std::uint8_t ch = s.machine.video().character(row, c);
    line[std::size_t(c - 1)] = (ch < 32 || ch > 128) ? '*' : char(ch);
  }
  return line;
}

// Rows 3 to 24 and the closing line of stars; false when the printer failed
// before the stars or reported at the end that it printed nothing.
bool printScreen(Session& s) {
  PrinterOutput printer(s);
  if (!printer.open()) return false;
  for (int row = 3; row <= 24; ++row)
    if (!printer.printLine(printedRow(s, row))) return false;
  printer.printLine(std::string(80, '*'));
  // A printer command that failed has printed nothing: ask again.
  return printer.finish();
}

}  // namespace

void printerReady(Session& s) {
  const int shownBefore = s.trap.errorsShown;
  s.trap.errorsShown = 1;
  while (answeredYes(s))
    if (printScreen(s)) break;
  s.trap.errorsShown = shownBefore;
}

}  // namespace common
