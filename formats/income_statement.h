// The income statement laid out by its template pair (in.st/in.idx): the
// lines the income module shows and prints and `budget report ...
// income-statement` writes, and the figures of each coded line.
//
// An index code ccss is subcategory ss of category cc over the months,
// cc00 the category's total, 0299 Total Expenses (categories 2 to 14) and
// 0099 Net Income (category 1 less that); a line without a code is text.
// Every amount is counted in cents: each stored amount is rounded to the
// cent first, and every total is the sum of those cents.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/budget_data.h"
#include "formats/statement_template.h"

namespace formats {

constexpr int kPageLines = 66;
constexpr int kPageColumns = 80;
constexpr int kTotalExpensesCode = 299;
constexpr int kNetIncomeCode = 99;

struct MonthSpan {
  int first = 1;
  int last = 12;
};

// The amounts of one column: a year's data set over a run of its months.
struct StatementSource {
  const core::BudgetData* data = nullptr;
  MonthSpan months;
};

struct StatementRequest {
  StatementSource current;
  std::optional<StatementSource> comparison;  // another year, or other months
};

// The figures of one coded line, in cents.
struct StatementRow {
  std::string title;  // the line's text without its surrounding blanks
  std::string code;   // four digits
  long long actual = 0;
  long long budget = 0;
  long long difference = 0;  // as the tables count it: the gain is positive
  std::optional<long long> comparison;
  std::optional<long long> change;  // actual less comparison
};

struct IncomeStatement {
  std::vector<std::string> lines;  // each at most 80 characters, no padding
  std::vector<StatementRow> rows;  // the coded lines, in order
};

// Why the template cannot lay out an income statement (a code that names
// no line of it), naming the line; nothing when it can.
std::optional<std::string> incomeTemplateFault(const StatementTemplate& t);

// The statement of a template that incomeTemplateFault accepts. The period
// and the column heads follow the template's first line when that is text
// (its title), else they come first; the savings rate follows the
// template's last line that is not empty.
IncomeStatement incomeStatement(const StatementTemplate& t, const StatementRequest& request);

// The lines in pages of 66: the last page filled with empty lines.
std::vector<std::string> statementPages(const IncomeStatement& statement);

// A header row, then one row for each coded line: title, code, actual,
// budget, difference, comparison, change (amounts as 1234.56, the last two
// empty without a comparison).
std::string statementCsv(const IncomeStatement& statement);

// "1,234.56" and "-0.05", right-aligned in `width`; `width` asterisks when
// it needs more than width - 1 characters (the blank before it keeps the
// columns apart).
std::string moneyField(long long cents, int width);

}  // namespace formats
