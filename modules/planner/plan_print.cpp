/*
 * Sends pages to the printer line by line. When the port does not open or a line fails, the
 * printer question comes back, and a yes prints again from the first page; any other answer puts
 * the saved rows back and returns false.
 */
#include "modules/planner/plan_print.h"

#include "common/keys.h"
#include "common/printer_output.h"
#include "common/prompts.h"

namespace modules::planner {

namespace key = common::key;

bool printPages(common::Session& s, const std::vector<Page>& pages, const std::string& activity) {
  const common::SavedRows rows = common::saveRows(s);
  for (;;) {
    if (common::askYesNo(s, "IS YOUR PRINTER READY?(Y/N)", {common::keyline::kEscape, true}) != common::Answer::Yes) {
      common::restoreRows(s, rows);
      return false;
    }
    s.screen.clearPromptLine();
    s.screen.printAt(2, 3, activity);
    s.machine.show();
    common::PrinterOutput printer(s);
    if (!printer.open()) continue;
    bool ok = true;
    // `ok` stops both loops at the first failed line.
    for (std::size_t p = 0; p < pages.size() && ok; ++p)
      for (std::size_t l = 0; l < pages[p].size() && ok; ++l)
        ok = printer.printLine((p > 0 && l == 0 ? "\f" : "") + pages[p][l]);
    if (!ok) continue;
    printer.finish();
    common::restoreRows(s, rows);
    return true;
  }
}

}  // namespace modules::planner
