// View by Category: the chosen month range summed per category, with Total
// Expenses and Net Income, and F1 for the subcategories of one category.
#include "common/keys.h"
#include "common/prompts.h"
#include "modules/budview/views.h"
#include "modules/reports/amount_sums.h"
#include "modules/reports/boxes.h"
#include "modules/reports/figures.h"
#include "modules/reports/month_range_box.h"
#include "modules/reports/row_figures.h"

namespace modules::budview {

namespace {

namespace key = common::key;
using reports::AmountBlock;
using reports::AmountKind;
using reports::MonthRange;
using reports::TableFigures;

const std::string kCategoryHeader =
    "      Category        Budget   %  Bgt   Actual   %  Act   $  Dif   %  Dif";
const std::string kSubcategoryHeader =
    "    Subcategory       Budget   %  Bgt   Actual   %  Act   $  Dif   %  Dif";

// Category 1 falls on row 7, just under the rule on row 6.
int categoryRow(int category) { return category + 6; }

// Redraws the title alone, so moving the highlight leaves the figures of the row as they are.
// Title 1 of a category is its own name; its subcategories follow from title 2.
void showCategoryTitle(common::Session& s, int category, bool highlighted) {
  if (highlighted) s.screen.setAlertColors();
  s.screen.printAt(categoryRow(category), 4, reports::fitted(s.state.budget.title(category, 1), 20));
  s.screen.setNormalColors();
}

void showCategoryKeyLine(common::Session& s) {
  common::showKeyLine(s, "<Esc> ESCAPE  <" + s.screen.upDownArrows +
                             "> SELECT CATEGORY  <F1> VIEW SUBCATEGORIES");
}

// Draws a box over the category table and takes it away again after one key, whichever it is. The
// key line is left changed, so the caller has to redraw its own.
void subcategoryTable(common::Session& s, int category, const MonthRange& range) {
  // The cells must be saved before the box is drawn, or the restore at the end would bring back
  // the box itself.
  reports::SavedCells under(s, 4, 2, 78, 18);
  common::drawBox(s.screen, 4, 2, 76, 16);
  // Category 1 is income, so its differences take the opposite sense to those of an expense
  // category.
  const bool reversed = category == 1;
  reports::showHighlighted(
      s, 5, 3,
      " Budget/Actual Amounts For " + reports::titleText(s.state.budget.title(category, 1)) + " ");
  reports::showHighlightedEndingAt(s, 5, 78, reports::rangeText(range.first, range.last));
  s.screen.printAt(6, 4, kSubcategoryHeader);
  s.screen.printAt(7, 4, reports::kRuleLine);
  s.screen.printAt(18, 4, reports::kRuleLine);
  s.screen.printAt(19, 4, "Total");
  TableFigures t;
  for (int sub = 1; sub <= core::kSubcategories; ++sub) {
    s.screen.printAt(sub + 7, 4, reports::fitted(s.state.budget.title(category, sub + 1), 20));
    // A block holds category, month and subcategory bounds in that order, both ends included:
    // subcategory 2 of category 5 for January to March is {5, 5, 1, 3, 2, 2}.
    AmountBlock block{category, category, range.first, range.last, sub, sub};
    t.budget[std::size_t(sub)] = reports::amountSum(s.state.budget, AmountKind::Budget, block);
    t.actual[std::size_t(sub)] = reports::amountSum(s.state.budget, AmountKind::Actual, block);
  }
  // The first row, 8, must agree with the sub + 7 used for the titles above, and 19 with the row
  // of "Total".
  reports::showTable(s, t, core::kSubcategories, 8, 19, reversed);
  common::showKeyLine(s, common::keyline::kEscape);
  s.keyboard.readKey();
  under.restore();
}

// Works in three steps whose order matters: the sums per category, then the two total rows made
// from them, then the percentages and differences. The row figures are taken from the same table
// t, so they are asked for once its totals are filled in.
void showCategoryFigures(common::Session& s, const MonthRange& range) {
  TableFigures t;
  for (int c = 1; c <= core::kCategories; ++c) {
    AmountBlock block{c, c, range.first, range.last, 1, core::kSubcategories};
    t.budget[std::size_t(c)] = reports::amountSum(s.state.budget, AmountKind::Budget, block);
    t.actual[std::size_t(c)] = reports::amountSum(s.state.budget, AmountKind::Actual, block);
    t.showAmounts(s, c, categoryRow(c));
  }
  // Starts at 2 because category 1 is income and must stay out of Total Expenses.
  for (int c = 2; c <= core::kCategories; ++c) {
    t.budget[reports::kTotalRow] += t.budget[std::size_t(c)];
    t.actual[reports::kTotalRow] += t.actual[std::size_t(c)];
  }
  // Income of 3000 against expenses of 2500 gives a net income of 500; expenses above income make
  // it negative.
  t.budget[reports::kNetIncomeRow] = t.budget[1] - t.budget[reports::kTotalRow];
  t.actual[reports::kNetIncomeRow] = t.actual[1] - t.actual[reports::kTotalRow];
  t.showTotalAmounts(s, reports::kTotalRow, 22);
  t.showTotalAmounts(s, reports::kNetIncomeRow, 23);

  // Income is no share of the expenses: its percent columns are placeholders.
  reports::RowFigures income = t.row(1, true);
  reports::showPercentOfBudget(s, categoryRow(1), reports::kPlaceholder);
  reports::showPercentOfActual(s, categoryRow(1), reports::kPlaceholder);
  reports::showDifference(s, categoryRow(1), income.difference);
  reports::showLastColumn(s, categoryRow(1), reports::formatAmount(income.lastPercent, 8));
  double budgetShares = 0;
  double actualShares = 0;
  for (int c = 2; c <= core::kCategories; ++c) {
    reports::RowFigures f = t.row(c, false);
    reports::showRowFigures(s, categoryRow(c), f);
    // The total row adds up the shares as whole numbers, so it agrees with the column but may miss
    // 100: three equal categories give 33 + 33 + 33 = 99.
    budgetShares += reports::wholeDollars(f.percentOfBudget);
    actualShares += reports::wholeDollars(f.percentOfActual);
  }
  reports::showTotalFigures(s, t, 22, budgetShares, actualShares, false);
  // Net Income gets a difference but no percentages, and is measured in the income sense, hence
  // true here and false for the expenses above.
  reports::showDifference(s, 23, t.difference(reports::kNetIncomeRow, true));
}

// Returns on Esc, for the month range box to be asked again.
void categoryTable(common::Session& s, const MonthRange& range) {
  s.screen.clearWorkArea(4);
  common::showPrompt(s, common::kUseCommandKeys);
  s.screen.clearLine4();
  reports::showHighlighted(s, 4, 3, " Budget And Actual Amounts By Category ");
  reports::showHighlightedEndingAt(s, 4, 77, reports::rangeText(range.first, range.last));
  s.screen.printAt(5, 4, kCategoryHeader);
  s.screen.printAt(6, 4, reports::kRuleLine);
  s.screen.printAt(21, 4, reports::kRuleLine);
  s.screen.printAt(22, 4, "Total Expenses");
  s.screen.printAt(23, 4, "Net Income");
  for (int c = 1; c <= core::kCategories; ++c) showCategoryTitle(s, c, false);
  showCategoryFigures(s, range);
  showCategoryKeyLine(s);
  int cursor = 1;
  showCategoryTitle(s, cursor, true);
  for (;;) {
    common::Key k = s.keyboard.readKey();
    if (key::isUp(k) || key::isDown(k)) {
      // The old title goes back to normal colours before the cursor moves; otherwise two
      // categories would look selected.
      showCategoryTitle(s, cursor, false);
      cursor += key::isUp(k) ? -1 : 1;
      // The selection wraps round: up from category 1 goes to the last one, and down from the last
      // one to 1.
      if (cursor < 1) cursor = core::kCategories;
      if (cursor > core::kCategories) cursor = 1;
      showCategoryTitle(s, cursor, true);
    } else if (key::isFunction(k, 1)) {
      subcategoryTable(s, cursor, range);
      // The subcategory table has put its own key line up, so this one is shown again; the cursor
      // and its highlight are unchanged.
      showCategoryKeyLine(s);
    } else if (key::isEsc(k)) {
      return;
    }
  }
}

}  // namespace

// Alternates between the month range box and the table. Leaving the table asks for a range again,
// and leaving the box without a range ends the view.
void viewByCategory(common::Session& s) {
  for (;;) {
    std::optional<MonthRange> range = reports::chooseMonthRange(s);
    if (!range) return;
    categoryTable(s, *range);
  }
}

}  // namespace modules::budview
