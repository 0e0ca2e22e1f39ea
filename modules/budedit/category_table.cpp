/*
 * Turns the budget data of one month into whole-number figures and paints them as the category
 * table. The constructor fills one budget and one actual amount per category and then derives the
 * two total rows. Later budget changes go through setCategoryBudget, which derives them again. The
 * draw functions read the figures and write screen cells without changing them, so after a change
 * the caller updates the figures first and then calls the matching draw function.
 */
#include "modules/budedit/category_table.h"

#include "modules/budedit/editor.h"
#include "modules/reports/amount_sums.h"
#include "modules/reports/boxes.h"
#include "modules/reports/figures.h"

namespace modules::budedit {

using reports::formatAmount;
using reports::kNetIncomeRow;
using reports::kTotalRow;
using reports::wholeDollars;

namespace {

// Category 1 is the income category, so every loop that sums or shares expenses starts at 2.
constexpr int kFirstExpense = 2;

const std::string kHeading =
    "      Category        Budget   %  Bgt   Actual   %  Act   $  Dif   %  Dif";

// Income and Net Income count what came in beyond the budget as gain.
bool favoursActual(int row) { return row == 1 || row == kNetIncomeRow; }

}  // namespace

CategoryFigures::CategoryFigures(const core::BudgetData& data, int month) : month_(month) {
  for (int c = 1; c <= core::kCategories; ++c) {
    reports::AmountBlock block{c, c, month, month};
    // The block spans one category and one month. Its sum is rounded before it is stored, because
    // the totals must add up from the numbers on the screen.
    t_.budget[std::size_t(c)] =
        wholeDollars(reports::amountSum(data, reports::AmountKind::Budget, block));
    t_.actual[std::size_t(c)] =
        wholeDollars(reports::amountSum(data, reports::AmountKind::Actual, block));
  }
  total();
}

// Must run after any change to a category amount, since the total rows are stored and not computed
// on reading. With income 3000 and expenses adding up to 2500, the rows become 2500 and 500.
void CategoryFigures::total() {
  for (auto* column : {&t_.budget, &t_.actual}) {
    double sum = 0;
    for (int c = kFirstExpense; c <= core::kCategories; ++c) sum += (*column)[std::size_t(c)];
    (*column)[kTotalRow] = sum;
    (*column)[kNetIncomeRow] = (*column)[1] - sum;
  }
}

// The amount is stored as given, without rounding, so the caller must pass a whole number to keep
// the totals in step with the cells.
void CategoryFigures::setCategoryBudget(int category, double windowTotal) {
  t_.budget[std::size_t(category)] = windowTotal;
  total();
}

reports::RowFigures CategoryFigures::row(int r) const { return t_.row(r, favoursActual(r)); }

double CategoryFigures::difference(int r) const { return t_.difference(r, favoursActual(r)); }

// Adds the rounded shares, so the result need not be 100: three equal expenses show 33 each and
// give 99.
double CategoryFigures::budgetShares() const {
  double sum = 0;
  for (int c = kFirstExpense; c <= core::kCategories; ++c)
    sum += wholeDollars(row(c).percentOfBudget);
  return sum;
}

double CategoryFigures::actualShares() const {
  double sum = 0;
  for (int c = kFirstExpense; c <= core::kCategories; ++c)
    sum += wholeDollars(row(c).percentOfActual);
  return sum;
}

void drawTitleRow(common::Session& s, const std::string& editorName, int month) {
  s.screen.setNormalColors();
  s.screen.clearLine4();
  reports::showHighlighted(s, 4, 3, editorName);
  if (month >= 1) reports::showHighlightedEndingAt(s, 4, 78, " Month:" + reports::monthName(month));
}

void drawCategoryTitle(common::Session& s, const core::BudgetData& data, int category) {
  s.screen.setNormalColors();
  s.screen.printAt(tableRow(category), 4, reports::fitted(data.title(category, 1), 20));
}

void drawCategoryTable(common::Session& s, const core::BudgetData& data,
                       const CategoryFigures& figures) {
  s.screen.setNormalColors();
  s.screen.printAt(5, 4, kHeading);
  s.screen.printAt(6, 4, reports::kRuleLine);
  s.screen.printAt(21, 4, reports::kRuleLine);
  for (int c = 1; c <= core::kCategories; ++c) drawCategoryTitle(s, data, c);
  s.screen.printAt(tableRow(kTotalRow), 4, "Total Expenses");
  s.screen.printAt(tableRow(kNetIncomeRow), 4, "Net Income");
  drawFigures(s, figures);
}

void drawBudgetCell(common::Session& s, const CategoryFigures& figures, int category,
                    bool highlighted) {
  showCell(s, tableRow(category), 25, formatAmount(figures.budget(category), 8), highlighted);
}

// A new Total Expenses changes every expense's share, so all of them are redrawn, not just the
// edited category's. That category's own Budget cell is left to drawBudgetCell.
void drawBudgetTotals(common::Session& s, const CategoryFigures& figures) {
  s.screen.setNormalColors();
  for (int c = kFirstExpense; c <= core::kCategories; ++c)
    reports::showPercentOfBudget(s, tableRow(c), formatAmount(figures.row(c).percentOfBudget, 8));
  reports::showPercentOfBudget(s, tableRow(kTotalRow), formatAmount(figures.budgetShares(), 8));
  for (int r : {kTotalRow, kNetIncomeRow}) {
    figures.table().showTotalAmounts(s, r, tableRow(r));
    reports::showDifference(s, tableRow(r), figures.difference(r));
  }
}

void drawFigures(common::Session& s, const CategoryFigures& figures) {
  s.screen.setNormalColors();
  for (int c = 1; c <= core::kCategories; ++c) {
    int r = tableRow(c);
    s.screen.printAt(r, 25, formatAmount(figures.budget(c), 8));
    s.screen.printAt(r, 43, formatAmount(figures.actual(c), 8));
    reports::RowFigures f = figures.row(c);
    // Expense rows are complete after this call; the code below the branch is reached for category
    // 1 alone.
    if (c >= kFirstExpense) {
      reports::showRowFigures(s, r, f);
      continue;
    }
    // The income category is no share of the expenses.
    reports::showPercentOfBudget(s, r, reports::kPlaceholder);
    reports::showPercentOfActual(s, r, reports::kPlaceholder);
    reports::showDifference(s, r, f.difference);
    reports::showLastColumn(s, r, formatAmount(f.lastPercent, 8));
  }
  reports::showTotalFigures(s, figures.table(), tableRow(kTotalRow), figures.budgetShares(),
                            figures.actualShares(), false);
  drawBudgetTotals(s, figures);
}

}  // namespace modules::budedit
