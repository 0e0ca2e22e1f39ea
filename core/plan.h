// A plan of the financial planner: its kind, its name, the figures of its
// worksheet, and the answer worked out from them. Figures are money,
// percentages a year, ages, months and years, held as the user typed them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/cash_forecast.h"
#include "core/debt_payoff.h"

namespace core {

enum class PlanKind { Savings, Debts, Retirement, Dated };

constexpr int kPlanFigures = 24;
constexpr int kMostDebts = 6;
constexpr int kSummaryLines = 24;
constexpr int kSummaryWidth = 80;
constexpr double kLargestAmount = 99'999'999.99;

// The worksheet's figures of each kind, by index.
namespace savings {
inline constexpr int Goal = 0; inline constexpr int TargetMonth = 1; inline constexpr int TargetYear = 2; inline constexpr int Saved = 3; inline constexpr int Return = 4; inline constexpr int Allowed = 5;
}
namespace dated {
inline constexpr int Cost = 0; inline constexpr int YearsAway = 1; inline constexpr int Inflation = 2; inline constexpr int Saved = 3; inline constexpr int Return = 4; inline constexpr int Allowed = 5;
}
namespace debts {
inline constexpr int Monthly = 0;
}
namespace retirement {
inline constexpr int AgeNow = 0; inline constexpr int AgeRetire = 1; inline constexpr int AgeHorizon = 2; inline constexpr int Savings = 3; inline constexpr int Contribution = 4; inline constexpr int ReturnBefore = 5; inline constexpr int ReturnAfter = 6; inline constexpr int Inflation = 7; inline constexpr int Spending = 8; inline constexpr int Spread = 9;
}

struct Plan {
  PlanKind kind = PlanKind::Savings;
  std::string name;     // at most 30 characters
  std::string changed;  // MM-DD-YYYY of the last change
  std::array<double, kPlanFigures> figures{};
  std::vector<Debt> debts;  // debt plans, at most kMostDebts
  std::string answer;   // the figure that answers it, as the list shows it
  std::vector<std::string> summary;  // the written summary, kSummaryLines of 80
};

// What is wrong with a worksheet, at which field: a figure index, or for
// debts 100 + 4 * debt + column (0 name, 1 balance, 2 rate, 3 minimum).
struct PlanFault {
  int field = 0;
  std::string message;
};
constexpr int debtField(int debt, int column) { return 100 + 4 * debt + column; }

std::optional<PlanFault> checkPlan(const Plan& plan, Day today);

// The answer: the list's figure, the lines of text above the table, and
// the table (a heading row, then rows), every cell already formatted.
struct PlanAnswer {
  std::string figure;
  std::vector<std::string> lines;
  std::vector<std::string> heading;
  std::vector<std::vector<std::string>> rows;
  std::vector<int> widths;  // of the table's columns, right-aligned but the first
};

// Only for a plan that checkPlan passed.
PlanAnswer answerPlan(const Plan& plan, Day today);

// The written summary of kSummaryLines lines of kSummaryWidth characters:
// the plan's kind and name, the inputs, the answer and as much of the
// table as fits (a long table every n-th row, and its last).
std::vector<std::string> summaryLines(const Plan& plan, const PlanAnswer& answer, Day today);
// The table as text lines (heading, a rule, the rows).
std::vector<std::string> tableLines(const PlanAnswer& answer);

// "SAVINGS GOAL", "DEBT PAYOFF", "RETIREMENT", "DATED EXPENSE".
std::string kindName(PlanKind kind);

// 1,234.56 with a minus for negatives; "*" for what is not a number.
std::string moneyText(double amount);
std::string moneyCents(long long cents);
// 12.50 as typed figures are shown (no thousands commas).
std::string figureText(double value);

}  // namespace core
