// The financial planner: savings goals, debts paid off, retirement, dated
// expenses, and the months ahead of an account, on the budget data disk.
#include "modules/planner/planner.h"

#include <cmath>

#include "common/budget_disk.h"
#include "common/leaving_dialogs.h"
#include "common/menu.h"
#include "common/prompts.h"
#include "modules/planner/forecast_screen.h"
#include "modules/planner/plan_list.h"
#include "modules/planner/planner_disk.h"

namespace modules::planner {

namespace {

using common::Session;
using core::PlanKind;

void returnToMainMenu(Session& s) {
  common::returnToMainMenu(s, core::last_menu::kMainFunctions);
}

// What the budget allows and spends a month, from its twelve months.
Sources budgetSources(const core::BudgetData& d) {
  double income = 0, expenses = 0;
  for (int m = 1; m <= core::kMonths; ++m)
    for (int sub = 1; sub <= core::kSubcategories; ++sub) {
      income += d.budget(1, m, sub);
      for (int c = 2; c <= core::kCategories; ++c) expenses += d.budget(c, m, sub);
    }
  Sources out;
  out.budgetAllows = std::round((income - expenses) / 12 * 100) / 100;
  out.budgetSpending = std::round(expenses / 12 * 100) / 100;
  return out;
}

struct Planner {
  Session& s;
  formats::PlannerBook book;
  Sources sources;
};

common::MenuTable menuTable(Planner& p) {
  Session& s = p.s;
  common::MenuTable t;
  t.moduleTitle = " Financial Planner ";
  t.menus[0] = {" PLANS ", 5, 5, 21,
                {{" View Plans        ", [&p] { viewPlans(p.s, p.book, p.sources); }},
                 {" New Savings Goal  ", [&p] { newPlan(p.s, p.book, p.sources, PlanKind::Savings); }},
                 {" New Debt Payoff   ", [&p] { newPlan(p.s, p.book, p.sources, PlanKind::Debts); }},
                 {" New Retirement    ", [&p] { newPlan(p.s, p.book, p.sources, PlanKind::Retirement); }},
                 {" New Dated Expense ", [&p] { newPlan(p.s, p.book, p.sources, PlanKind::Dated); }}}};
  t.menus[1] = {" FORECAST ", 14, 14, 16, {{" Months Ahead ", [&s] { monthsAhead(s); }}}};
  t.menus[2] = {" PRINT ", 27, 27, 19, {{" Plan Summaries  ", [&p] { printSummaries(p.s, p.book); }}}};
  t.menus[3] = {" EXIT ", 36, 36, 23, {{" Return to Main Menu ", [&s] { returnToMainMenu(s); }}}};
  return t;
}

}  // namespace

void run(Session& s) {
  s.moduleStart();
  s.screen.hideCursor();
  s.trap.errorsShown = 1;
  Planner p{s, {}, {}};
  // The budget's own figures feed the worksheets; Esc at its disk prompt
  // goes back to the main menu.
  if (!common::loadBudgetData(s) || !loadPlanner(s, p.book)) {
    returnToMainMenu(s);
    return;
  }
  p.sources = budgetSources(s.state.budget);
  s.screen.clearPromptLine();
  s.screen.clearWorkArea(3);
  s.state.lastMenu = 1;
  const common::MenuTable table = menuTable(p);
  common::menuBarLoop(s, table, [&s] { s.screen.clearWorkArea(3); });
}

}  // namespace modules::planner
