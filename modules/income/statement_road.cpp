/*
 * Takes a menu choice to a finished statement: it asks for the months, builds a request from one
 * or two budgets, computes the statement with the loaded template and sends it to the screen or
 * the printer. The request points at the budgets in the session and the run instead of copying
 * them, so both must stay unchanged until the statement is computed. Leaving a month question ends
 * the road before anything is computed.
 */
#include "modules/income/statement_road.h"

#include <optional>
#include <string>

#include "formats/income_statement.h"
#include "modules/income/statement_screen.h"
#include "modules/reports/boxes.h"
#include "modules/reports/month_range_box.h"

namespace modules::income {

namespace {

using common::Session;

// The month range box under a label that says what its months are for.
std::optional<formats::MonthSpan> askMonths(Session& s, const std::string& label) {
  s.screen.clearWorkArea(3);
  reports::showHighlighted(s, 4, 16, label);
  const std::optional<reports::MonthRange> range = reports::chooseMonthRange(s);
  s.screen.clearLine4();
  if (!range) return std::nullopt;
  return formats::MonthSpan{range->first, range->last};
}

}  // namespace

void statementRoad(Session& s, const IncomeRun& run, Destination where) {
  const std::optional<formats::MonthSpan> months = askMonths(s, " Months Of The Statement ");
  if (!months) return;
  formats::StatementRequest request{{&s.state.budget, *months}, std::nullopt};
  // Another year is compared over the same months, so one question serves both sources; only other
  // months of the same budget need a second range.
  if (run.comparison == Comparison::OtherYear) request.comparison = formats::StatementSource{&run.otherYear, *months};
  if (run.comparison == Comparison::OtherMonths) {
    const std::optional<formats::MonthSpan> other = askMonths(s, " Months To Compare With ");
    if (!other) return;
    request.comparison = formats::StatementSource{&s.state.budget, *other};
  }
  const formats::IncomeStatement statement = formats::incomeStatement(run.layout, request);
  const std::vector<std::string> pages = formats::statementPages(statement);
  if (where == Destination::Screen)
    viewStatement(s, statement.lines, pages);
  else
    printStatement(s, pages);
}

}  // namespace modules::income
