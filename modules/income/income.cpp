// The income statement: the budget data disk's year over a run of months,
// laid out by the statement template, beside its budget or another period.
#include "modules/income/income.h"

#include <optional>

#include "common/budget_disk.h"
#include "common/directory_view.h"
#include "common/leaving_dialogs.h"
#include "common/menu.h"
#include "common/prompts.h"
#include "modules/income/other_year_disk.h"
#include "modules/income/statement_road.h"
#include "modules/income/statement_template_load.h"

namespace modules::income {

namespace {

using common::Session;

void returnToMainMenu(Session& s) {
  // The comparison line under the bar is ours, not the main menu's.
  s.screen.clearWorkArea(3);
  common::returnToMainMenu(s, core::last_menu::kMainPrint);  // where the module was chosen
  s.state.lastMenu = 4;  // our menu bar stays on EXIT
}

// Under the menu bar: what the statements are compared with.
void showComparison(Session& s, const IncomeRun& run) {
  s.screen.clearPromptLine();
  s.screen.clearWorkArea(3);
  const char* text = run.comparison == Comparison::None       ? "STATEMENTS ARE SHOWN WITHOUT A COMPARISON"
                     : run.comparison == Comparison::OtherYear ? "STATEMENTS ARE COMPARED WITH THE YEAR "
                                                               : "STATEMENTS ARE COMPARED WITH OTHER MONTHS OF ";
  std::string line = text;
  if (run.comparison != Comparison::None)
    line += (run.comparison == Comparison::OtherYear ? run.otherYear : s.state.budget).year.substr(0, 4);
  s.screen.printAt(12, 40 - int(line.size()) / 2, line);
}

common::MenuTable menuTable(Session& s, IncomeRun& run) {
  auto compare = [&s, &run](Comparison c) {
    return [&s, &run, c] {
      if (c == Comparison::OtherYear) {
        std::optional<core::BudgetData> other = readOtherYearDisk(s);
        if (!other) return;
        run.otherYear = std::move(*other);
      }
      run.comparison = c;
    };
  };
  common::MenuTable t;
  t.moduleTitle = " Income Statement ";
  t.menus[0] = {" VIEW ", 5, 5, 13,
                {{" Statement ", [&s, &run] { statementRoad(s, run, Destination::Screen); }},
                 {" Directory ", [&s] { common::viewDirectory(s); }}}};
  t.menus[1] = {" PRINT ", 13, 13, 13, {{" Statement ", [&s, &run] { statementRoad(s, run, Destination::Printer); }}}};
  t.menus[2] = {" COMPARE ", 22, 22, 21,
                {{" No Comparison     ", compare(Comparison::None)},
                 {" With Another Year ", compare(Comparison::OtherYear)},
                 {" With Other Months ", compare(Comparison::OtherMonths)}}};
  t.menus[3] = common::exitMenu(s, 33, [&s] { returnToMainMenu(s); });
  return t;
}

}  // namespace

void run(Session& s) {
  s.moduleStart();
  s.screen.hideCursor();
  s.trap.errorsShown = 0;
  // Esc at the budget disk's prompt, or at PROGRAM DISK 3's, goes back to
  // the main menu.
  while (!common::loadBudgetData(s)) returnToMainMenu(s);
  s.trap.errorsShown = 1;
  IncomeRun state;
  for (;;) {
    std::optional<formats::StatementTemplate> layout = loadIncomeTemplate(s);
    if (layout) {
      state.layout = std::move(*layout);
      break;
    }
    returnToMainMenu(s);
  }
  s.state.lastMenu = core::last_menu::kOwnFirstMenu;
  showComparison(s, state);
  const common::MenuTable table = menuTable(s, state);
  common::menuBarLoop(s, table, [&s, &state] { showComparison(s, state); });
}

}  // namespace modules::income
