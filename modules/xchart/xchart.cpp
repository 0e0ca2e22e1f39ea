/*
 * Charts budget against actual by month for a category, and on F1 for one of its subcategories on
 * top of it. Control nests in loops: Esc in a category's chart leads back to the category list,
 * and leaving that list leads to the budget menu. Both charts get their figures from monthValues,
 * which reads the session's budget data and changes nothing.
 */
#include "modules/xchart/xchart.h"

#include "common/keys.h"
#include "common/prompts.h"
#include "modules/reports/boxes.h"
#include "modules/reports/category_list.h"
#include "modules/reports/figures.h"
#include "modules/reports/return_to_menu.h"
#include "modules/xchart/column_chart.h"

namespace modules::xchart {

namespace {

namespace key = common::key;

// Budget and actual of each month, summed over subcategories first to last.
ColumnValues monthValues(const core::BudgetData& data, int category, int firstSub, int lastSub) {
  ColumnValues y{};
  for (int m = 1; m <= core::kMonths; ++m) {
    // Summed in double and narrowed to float once, so float rounding doesn't build up over the
    // subcategories.
    double budget = 0;
    double actual = 0;
    for (int sub = firstSub; sub <= lastSub; ++sub) {
      budget += data.budget(category, m, sub);
      actual += data.actual(category, m, sub);
    }
    // Month 3 fills indexes 4 and 5, budget first, as ColumnValues lays down.
    y[std::size_t(2 * m - 2)] = float(budget);
    y[std::size_t(2 * m - 1)] = float(actual);
  }
  return y;
}

void subcategoryChart(common::Session& s, int category, int sub) {
  const ColumnValues y = monthValues(s.state.budget, category, sub, sub);
  // Must be taken before anything is drawn: restore() puts these cells back, so the category's
  // chart reappears without being computed again.
  reports::SavedCells under(s, 4, 1, 80, 21);
  drawColumnChart(s, 37, y);
  // Title 1 is the category's own, so subcategory `sub` has title `sub + 1`.
  reports::showHighlighted(s, 5, 38,
                           " Subcategory: " + reports::fitted(s.state.budget.title(category, sub + 1), 26));
  drawLegend(s, 12, 1);
  common::showKeyLine(s, common::keyline::kEscape);
  s.keyboard.readKey();
  under.restore();
}

// Returns on Esc, for the category list to be drawn over the chart.
void categoryChart(common::Session& s, int category) {
  const ColumnValues y = monthValues(s.state.budget, category, 1, core::kSubcategories);
  s.screen.clearWorkArea(4);
  drawColumnChart(s, 3, y);
  drawLegend(s, 5, 50);
  reports::showHighlighted(s, 5, 4, " Category: " + reports::fitted(s.state.budget.title(category, 1), 29));
  // The key line and prompt are set again on each round, because choosing and viewing a
  // subcategory replaces the key line.
  for (;;) {
    common::showKeyLine(s, "<Esc> ESCAPE  <F1> VIEW SUBCATEGORY");
    common::showPrompt(s, common::kUseCommandKeys);
    common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return;
    if (!key::isFunction(k, 1)) continue;
    int sub = reports::pickSubcategory(s, category, reports::selectSubcategoryKeyLine(s));
    if (sub != 0) subcategoryChart(s, category, sub);
  }
}

void chartDialogue(common::Session& s) {
  for (;;) {
    int category = reports::pickCategory(s, reports::selectCategoryKeyLine(s, "MENU"));
    if (category == 0) return;
    categoryChart(s, category);
  }
}

}  // namespace

// The loop has no exit of its own: whenever returnToBudgetMenu comes back, the dialogue starts
// over.
void run(common::Session& s) {
  s.moduleStart();
  for (;;) {
    chartDialogue(s);
    reports::returnToBudgetMenu(s);
  }
}

}  // namespace modules::xchart
