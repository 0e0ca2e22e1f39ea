// The figures of a budget/actual table: budget and actual row values (rows
// 1 to 14, 15 the total, 16 Net Income), the percentages and differences of
// a row, and where each field stands on the screen.
#pragma once

#include <array>
#include <string>

#include "common/session.h"

namespace reports {

constexpr int kTotalRow = 15;
constexpr int kNetIncomeRow = 16;

// The columns of the fixed headers and the rule line, all from column 4.
inline const std::string kRuleLine =
    "-------------------- -------- -------- -------- -------- -------- --------";
inline const std::string kPlaceholder = "********";
inline const std::string kNotApplicable = "     N/A";

struct RowFigures {
  double percentOfBudget = 0;
  double percentOfActual = 0;
  double difference = 0;
  double lastPercent = 0;  // "%  Dif" or "%  Mth"
};

struct TableFigures {
  std::array<double, 17> budget{};  // index 1 to 16
  std::array<double, 17> actual{};

  // The figures of row i against the total row; the difference is actual
  // minus budget when `reversedDifference`.
  RowFigures row(int i, bool reversedDifference) const;
  double difference(int i, bool reversedDifference) const;

  // Row i's amounts at width 8 (columns 25 and 43), then made whole dollars.
  void showAmounts(common::Session& s, int i, int screenRow);
  // Row i's amounts as totals: width 9 from columns 24 and 42.
  void showTotalAmounts(common::Session& s, int i, int screenRow) const;
};

// The percentage fields of a row (columns 34, 52 and 70) and its difference
// (column 60).
void showPercentOfBudget(common::Session& s, int screenRow, const std::string& text);
void showPercentOfActual(common::Session& s, int screenRow, const std::string& text);
void showDifference(common::Session& s, int screenRow, double difference);
void showLastColumn(common::Session& s, int screenRow, const std::string& text);
// All four fields of an ordinary row.
void showRowFigures(common::Session& s, int screenRow, const RowFigures& f);

// The total row's fields: the sums of the shown percentages of its rows,
// its difference, and "     N/A".
void showTotalFigures(common::Session& s, const TableFigures& t, int screenRow,
                      double budgetShares, double actualShares, bool reversedDifference);

// An ordinary table: rows 1 to `rows` on screen rows from `firstScreenRow`
// and the total row 15 on `totalScreenRow`. The row amounts must be set; they
// are shown and made whole dollars, the total is their sum, then every
// row's figures and the total row's are shown.
void showTable(common::Session& s, TableFigures& t, int rows, int firstScreenRow,
               int totalScreenRow, bool reversedDifference);

}  // namespace reports
