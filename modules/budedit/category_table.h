// The category table of both editors: one row per category with its budget
// and actual amounts for one month, the shares of Total Expenses and the
// differences, then the Total Expenses and Net Income rows.
#pragma once

#include <string>

#include "common/session.h"
#include "core/shared_state.h"
#include "modules/reports/row_figures.h"

namespace modules::budedit {

// The table's figures; rows 1 to 14 are the categories, then Total
// Expenses and Net Income. Every category sum is replaced by the whole
// number it shows, so the totals and shares add up to what the user reads.
class CategoryFigures {
 public:
  CategoryFigures(const core::BudgetData& data, int month);

  int month() const { return month_; }
  double budget(int row) const { return t_.budget[std::size_t(row)]; }
  double actual(int row) const { return t_.actual[std::size_t(row)]; }
  // A category's budget after an accepted edit in its window.
  void setCategoryBudget(int category, double windowTotal);

  // Shares, differences (positive is the favourable side: less spent, or
  // more earned) and the actual as a percentage of the budget.
  reports::RowFigures row(int row) const;
  double difference(int row) const;
  // The Total Expenses row's shares: the sums of the shares shown.
  double budgetShares() const;
  double actualShares() const;
  const reports::TableFigures& table() const { return t_; }

 private:
  void total();
  int month_;
  reports::TableFigures t_;
};

// Screen row of a category (1 to 14) or of the two total rows.
constexpr int tableRow(int row) { return row <= core::kCategories ? 6 + row : row + 7; }

// Row 4: the clear row with the editor's name at column 3, and with a month
// (1 to 12) " Month:" and its name ending in column 78.
void drawTitleRow(common::Session& s, const std::string& editorName, int month = 0);
// Rows 5 to 23: headings, titles and every figure.
void drawCategoryTable(common::Session& s, const core::BudgetData& data,
                       const CategoryFigures& figures);
// A category title as its row shows it: 20 characters at column 4.
void drawCategoryTitle(common::Session& s, const core::BudgetData& data, int category);
// Every figure of rows 1 to 16, in the normal colours.
void drawFigures(common::Session& s, const CategoryFigures& figures);
// The selection bar of the amount editor: the category's Budget cell.
void drawBudgetCell(common::Session& s, const CategoryFigures& figures, int category,
                    bool highlighted);
// What a change of one category's budget alters at once: the Total Expenses
// and Net Income budgets and differences, and the budget shares.
void drawBudgetTotals(common::Session& s, const CategoryFigures& figures);

}  // namespace modules::budedit
