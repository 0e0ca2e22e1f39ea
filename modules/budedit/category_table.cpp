#include "modules/budedit/category_table.h"

#include "modules/reports/figures.h"

namespace modules::budedit {

using reports::formatAmount;
using reports::wholeDollars;

namespace {

constexpr int kFirstExpense = 2;

const std::string kHeading =
    "      Category        Budget   %  Bgt   Actual   %  Act   $  Dif   %  Dif";
const std::string kRule =
    "-------------------- -------- -------- -------- -------- -------- --------";

double percentOf(double part, double whole) { return whole == 0 ? 0 : part * 100 / whole; }

}  // namespace

CategoryFigures::CategoryFigures(const common::BudgetData& data, int month) : month_(month) {
  for (int c = 1; c <= common::kCategories; ++c) {
    double budget = 0;
    double actual = 0;
    for (int sub = 1; sub <= common::kSubcategories; ++sub) {
      budget += data.budget(c, month, sub);
      actual += data.actual(c, month, sub);
    }
    catBudget_[c - 1] = wholeDollars(budget);
    catActual_[c - 1] = wholeDollars(actual);
  }
}

double CategoryFigures::rowBudget(int row) const {
  if (row <= common::kCategories) return catBudget_[row - 1];
  double total = 0;
  for (int c = kFirstExpense; c <= common::kCategories; ++c) total += catBudget_[c - 1];
  return row == kTotalRow ? total : catBudget_[0] - total;
}

double CategoryFigures::rowActual(int row) const {
  if (row <= common::kCategories) return catActual_[row - 1];
  double total = 0;
  for (int c = kFirstExpense; c <= common::kCategories; ++c) total += catActual_[c - 1];
  return row == kTotalRow ? total : catActual_[0] - total;
}

double CategoryFigures::budgetShare(int row) const {
  if (row != kTotalRow) return percentOf(rowBudget(row), rowBudget(kTotalRow));
  double sum = 0;
  for (int c = kFirstExpense; c <= common::kCategories; ++c) sum += wholeDollars(budgetShare(c));
  return sum;
}

double CategoryFigures::actualShare(int row) const {
  if (row != kTotalRow) return percentOf(rowActual(row), rowActual(kTotalRow));
  double sum = 0;
  for (int c = kFirstExpense; c <= common::kCategories; ++c) sum += wholeDollars(actualShare(c));
  return sum;
}

double CategoryFigures::difference(int row) const {
  bool income = row == 1 || row == kNetRow;
  return income ? rowActual(row) - rowBudget(row) : rowBudget(row) - rowActual(row);
}

double CategoryFigures::differencePercent(int row) const {
  return percentOf(rowActual(row), rowBudget(row));
}

void drawTitleRow(common::Session& s, const std::string& editorName, int month) {
  s.setNormalColors();
  s.clearLine4();
  s.setAlertColors();
  s.printAt(4, 3, editorName);
  if (month >= 1) {
    std::string text = " Month:" + reports::monthName(month);
    s.printAt(4, 79 - int(text.size()), text);
  }
  s.setNormalColors();
}

void drawCategoryTitle(common::Session& s, const common::BudgetData& data, int category) {
  s.setNormalColors();
  s.printAt(tableRow(category), 4, reports::padRight(data.title(category, 1), 20).substr(0, 20));
}

void drawCategoryTable(common::Session& s, const common::BudgetData& data,
                       const CategoryFigures& figures) {
  s.setNormalColors();
  s.printAt(5, 4, kHeading);
  s.printAt(6, 4, kRule);
  s.printAt(21, 4, kRule);
  for (int c = 1; c <= common::kCategories; ++c) drawCategoryTitle(s, data, c);
  s.printAt(tableRow(kTotalRow), 4, "Total Expenses");
  s.printAt(tableRow(kNetRow), 4, "Net Income");
  drawFigures(s, figures);
}

void drawBudgetCell(common::Session& s, const CategoryFigures& figures, int category,
                    bool highlighted) {
  if (highlighted)
    s.setAlertColors();
  else
    s.setNormalColors();
  s.printAt(tableRow(category), 25, formatAmount(figures.rowBudget(category), 8));
  s.setNormalColors();
}

void drawBudgetTotals(common::Session& s, const CategoryFigures& figures) {
  s.setNormalColors();
  for (int c = kFirstExpense; c <= common::kCategories; ++c)
    s.printAt(tableRow(c), 34, formatAmount(figures.budgetShare(c), 8));
  for (int row : {kTotalRow, kNetRow}) {
    s.printAt(tableRow(row), 24, formatAmount(figures.rowBudget(row), 9));
    s.printAt(tableRow(row), 60, formatAmount(figures.difference(row), 9));
  }
  s.printAt(tableRow(kTotalRow), 34, formatAmount(figures.budgetShare(kTotalRow), 8));
}

void drawFigures(common::Session& s, const CategoryFigures& figures) {
  s.setNormalColors();
  for (int c = 1; c <= common::kCategories; ++c) {
    int r = tableRow(c);
    bool income = c == 1;
    s.printAt(r, 25, formatAmount(figures.rowBudget(c), 8));
    s.printAt(r, 34, income ? std::string(8, '*') : formatAmount(figures.budgetShare(c), 8));
    s.printAt(r, 43, formatAmount(figures.rowActual(c), 8));
    s.printAt(r, 52, income ? std::string(8, '*') : formatAmount(figures.actualShare(c), 8));
    s.printAt(r, 60, formatAmount(figures.difference(c), 9));
    s.printAt(r, 70, formatAmount(figures.differencePercent(c), 8));
  }
  int total = tableRow(kTotalRow);
  s.printAt(total, 42, formatAmount(figures.rowActual(kTotalRow), 9));
  s.printAt(total, 52, formatAmount(figures.actualShare(kTotalRow), 8));
  s.printAt(total, 70, "     N/A");
  s.printAt(tableRow(kNetRow), 42, formatAmount(figures.rowActual(kNetRow), 9));
  drawBudgetTotals(s, figures);
}

}  // namespace modules::budedit
