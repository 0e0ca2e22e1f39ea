// View by Month: the twelve months of the Net Income table, and F1 for the
// same table of one category and then of one of its subcategories.
#include "common/keys.h"
#include "common/prompts.h"
#include "modules/budview/views.h"
#include "modules/reports/amount_sums.h"
#include "modules/reports/boxes.h"
#include "modules/reports/category_list.h"
#include "modules/reports/figures.h"
#include "modules/reports/row_figures.h"

namespace modules::budview {

namespace {

namespace key = common::key;
using reports::AmountBlock;
using reports::AmountKind;

const std::string kMonthHeader =
    "       Month          Budget   %  Bgt   Actual   %  Act   $  Dif   %  Mth";

// What one month table adds up. The defaults take the expense categories, 2 to the last, with all
// their subcategories; equal first and last values narrow the table to a single category or
// subcategory.
struct MonthSelection {
  int firstCategory = 2, lastCategory = core::kCategories;
  int firstSubcategory = 1, lastSubcategory = core::kSubcategories;
  bool netIncomeMode = false;
  bool reversedDifference = false;
};

// Fills in the month names and figures only. The header, rules and "Total" drawn by viewByMonth
// stay on the screen and serve all three levels of the table.
void fillMonthTable(common::Session& s, const MonthSelection& sel) {
  reports::TableFigures t;
  for (int m = 1; m <= core::kMonths; ++m) {
    s.screen.printAt(m + 7, 4, reports::monthName(m).substr(1));
    // The same month at both ends limits the sum to that month.
    AmountBlock block{sel.firstCategory, sel.lastCategory, m, m, sel.firstSubcategory,
                      sel.lastSubcategory};
    double budget = reports::amountSum(s.state.budget, AmountKind::Budget, block);
    double actual = reports::amountSum(s.state.budget, AmountKind::Actual, block);
    // The block above then has to hold the expenses, as the default selection does, because it is
    // subtracted from income: 3000 less 2500 shows 500 for the month.
    if (sel.netIncomeMode) {
      AmountBlock income{1, 1, m, m, sel.firstSubcategory, sel.lastSubcategory};
      budget = reports::amountSum(s.state.budget, AmountKind::Budget, income) - budget;
      actual = reports::amountSum(s.state.budget, AmountKind::Actual, income) - actual;
    }
    t.budget[std::size_t(m)] = budget;
    t.actual[std::size_t(m)] = actual;
  }
  // Row 8 matches the m + 7 of the month names, and 21 is the row of "Total".
  reports::showTable(s, t, core::kMonths, 8, 21, sel.reversedDifference);
}

// Rows 4 and 5: the table's title, `left` from column 3 and `right` ending
// in column 78, both highlighted.
void showMonthTitle(common::Session& s, const std::string& left, const std::string& right) {
  s.screen.clearLine4();
  s.screen.clearLine5();
  reports::showHighlighted(s, 4, 22, " Budget And Actual Amounts By Month ");
  reports::showHighlighted(s, 5, 3, left);
  reports::showHighlightedEndingAt(s, 5, 78, right);
}

const std::string kAllSubcategories = " All Subcategories ";

std::string categoryLabel(common::Session& s, int category) {
  return " Category: " + reports::titleText(s.state.budget.title(category, 1)) + " ";
}

// The selection is a copy, so narrowing it to one subcategory does not reach the caller, whose
// next F1 starts from the whole category again. It must hold a single category, as only the first
// one is read.
void subcategoryByMonth(common::Session& s, MonthSelection sel) {
  const int category = sel.firstCategory;
  int sub = reports::pickSubcategory(s, category, reports::selectSubcategoryKeyLine(s));
  // Zero means that nothing was picked; the table has not been touched yet, so there is nothing to
  // restore.
  if (sub == 0) return;
  sel.firstSubcategory = sel.lastSubcategory = sub;
  // Saved after the pick and before the refill, so these cells hold the category's figures to go
  // back to.
  reports::SavedCells under(s, 4, 1, 80, 20);
  fillMonthTable(s, sel);
  showMonthTitle(s, categoryLabel(s, category),
                 " Subcategory: " + reports::titleText(s.state.budget.title(category, sub + 1)) + " ");
  common::showKeyLine(s, common::keyline::kEscape);
  // Keys other than Esc are ignored here, unlike in the subcategory table of the category view,
  // which closes on any key.
  while (!key::isEsc(s.keyboard.readKey())) {
  }
  under.restore();
  showMonthTitle(s, categoryLabel(s, category), kAllSubcategories);
}

// Replaces the Net Income figures with those of one category until Esc, and leads on to its
// subcategories with F1. The Net Income figures are brought back from the saved cells and not
// added up again.
void categoryByMonth(common::Session& s) {
  int category = reports::pickCategory(s, reports::selectCategoryKeyLine(s, "ESCAPE"));
  if (category == 0) return;
  MonthSelection sel;
  sel.firstCategory = sel.lastCategory = category;
  // Income is category 1, and its difference runs the opposite way to that of an expense category.
  sel.reversedDifference = category == 1;
  reports::SavedCells under(s, 5, 2, 78, 18);
  fillMonthTable(s, sel);
  showMonthTitle(s, categoryLabel(s, category), kAllSubcategories);
  const std::string keyLine = "<Esc> ESCAPE  <F1> VIEW SUBCATEGORY BY MONTH";
  common::showKeyLine(s, keyLine);
  for (;;) {
    common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) {
      // The title is written after the restore, so that the restored cells cannot overwrite it.
      under.restore();
      showMonthTitle(s, " Net Income ", kAllSubcategories);
      return;
    }
    if (key::isFunction(k, 1)) {
      subcategoryByMonth(s, sel);
      // Needed even when no subcategory was picked, because the picking was given a key line of
      // its own.
      common::showKeyLine(s, keyLine);
    }
  }
}

}  // namespace

// Draws the frame once and the Net Income table in it, then waits for keys. Each deeper level puts
// back the figures and title it replaced, so after F1 only the key line has to be shown again.
void viewByMonth(common::Session& s) {
  s.screen.clearWorkArea(4);
  common::showPrompt(s, common::kUseCommandKeys);
  s.screen.printAt(6, 4, kMonthHeader);
  s.screen.printAt(7, 4, reports::kRuleLine);
  s.screen.printAt(20, 4, reports::kRuleLine);
  s.screen.printAt(21, 4, "Total");
  showMonthTitle(s, " Net Income ", kAllSubcategories);
  const std::string keyLine = "<Esc> MENU  <F1> VIEW CATEGORY BY MONTH";
  common::showKeyLine(s, keyLine);
  MonthSelection netIncome;
  // Keeps the default expense categories, which the net income mode subtracts from category 1.
  netIncome.netIncomeMode = true;
  netIncome.reversedDifference = true;
  fillMonthTable(s, netIncome);
  for (;;) {
    common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return;
    if (key::isFunction(k, 1)) {
      categoryByMonth(s);
      common::showKeyLine(s, keyLine);
    }
  }
}

}  // namespace modules::budview
