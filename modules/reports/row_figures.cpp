/*
 * Works out and prints the budget, actual, percentage and difference fields of a table. showTable
 * goes over the rows twice, because each row's shares need the total row, which is complete only
 * after the first pass has shown and added the amounts. TableFigures holds the amounts for both
 * passes, and showing a row rounds them in place, so later figures are worked out from what the
 * screen shows.
 */
#include "modules/reports/row_figures.h"

#include "modules/reports/figures.h"

namespace reports {

namespace {

// A zero total or budget gives 0 percent instead of a division by zero.
double percentOf(double part, double whole) { return whole == 0 ? 0 : part / whole * 100; }

}  // namespace

double TableFigures::difference(int i, bool reversedDifference) const {
  return reversedDifference ? actual[i] - budget[i] : budget[i] - actual[i];
}

RowFigures TableFigures::row(int i, bool reversedDifference) const {
  RowFigures f;
  // Reads the total row, so kTotalRow must be filled in before this is called.
  f.percentOfBudget = percentOf(budget[i], budget[kTotalRow]);
  f.percentOfActual = percentOf(actual[i], actual[kTotalRow]);
  f.lastPercent = percentOf(actual[i], budget[i]);
  f.difference = difference(i, reversedDifference);
  return f;
}

void TableFigures::showAmounts(common::Session& s, int i, int screenRow) {
  s.screen.printAt(screenRow, 25, formatAmount(budget[i], 8));
  s.screen.printAt(screenRow, 43, formatAmount(actual[i], 8));
  // The total is then the sum of the figures shown: two rows of 10.40 show 10 each and total 20,
  // where the unrounded sum would show 21.
  budget[i] = wholeDollars(budget[i]);
  actual[i] = wholeDollars(actual[i]);
}

void TableFigures::showTotalAmounts(common::Session& s, int i, int screenRow) const {
  // One column further left and one wider than a row's amount, so both end in the same column: 24
  // + 9 and 25 + 8 both make 33.
  s.screen.printAt(screenRow, 24, formatAmount(budget[i], 9));
  s.screen.printAt(screenRow, 42, formatAmount(actual[i], 9));
}

void showPercentOfBudget(common::Session& s, int screenRow, const std::string& text) {
  s.screen.printAt(screenRow, 34, text);
}

void showPercentOfActual(common::Session& s, int screenRow, const std::string& text) {
  s.screen.printAt(screenRow, 52, text);
}

void showDifference(common::Session& s, int screenRow, double difference) {
  s.screen.printAt(screenRow, 60, formatAmount(difference, 9));
}

void showLastColumn(common::Session& s, int screenRow, const std::string& text) {
  s.screen.printAt(screenRow, 70, text);
}

void showRowFigures(common::Session& s, int screenRow, const RowFigures& f) {
  showPercentOfBudget(s, screenRow, formatAmount(f.percentOfBudget, 8));
  showPercentOfActual(s, screenRow, formatAmount(f.percentOfActual, 8));
  showDifference(s, screenRow, f.difference);
  showLastColumn(s, screenRow, formatAmount(f.lastPercent, 8));
}

void showTotalFigures(common::Session& s, const TableFigures& t, int screenRow,
                      double budgetShares, double actualShares, bool reversedDifference) {
  showPercentOfBudget(s, screenRow, formatAmount(budgetShares, 8));
  showPercentOfActual(s, screenRow, formatAmount(actualShares, 8));
  showDifference(s, screenRow, t.difference(kTotalRow, reversedDifference));
  showLastColumn(s, screenRow, kNotApplicable);
}

void showTable(common::Session& s, TableFigures& t, int rows, int firstScreenRow,
               int totalScreenRow, bool reversedDifference) {
  // Cleared first, as the total is built up in the table itself and an earlier one would be
  // counted again.
  t.budget[kTotalRow] = 0;
  t.actual[kTotalRow] = 0;
  for (int i = 1; i <= rows; ++i) {
    t.showAmounts(s, i, firstScreenRow + i - 1);
    t.budget[kTotalRow] += t.budget[i];
    t.actual[kTotalRow] += t.actual[i];
  }
  t.showTotalAmounts(s, kTotalRow, totalScreenRow);
  double budgetShares = 0;
  double actualShares = 0;
  for (int i = 1; i <= rows; ++i) {
    RowFigures f = t.row(i, reversedDifference);
    showRowFigures(s, firstScreenRow + i - 1, f);
    // Adds the percentages as shown, so the total may miss 100: three equal rows show 33 each and
    // give 99.
    budgetShares += wholeDollars(f.percentOfBudget);
    actualShares += wholeDollars(f.percentOfActual);
  }
  showTotalFigures(s, t, totalScreenRow, budgetShares, actualShares, reversedDifference);
}

}  // namespace reports
