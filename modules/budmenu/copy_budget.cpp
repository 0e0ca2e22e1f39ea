/*
 * Copies one month's budget amounts into a run of months, round after round, until Esc at the
 * source question. Each round redraws both month boxes, picks the source, then the destination,
 * and changes the session's budget in memory. The disk is written once on leaving, or on a
 * hang-up, not after each copy.
 */
#include "modules/budmenu/copy_budget.h"

#include <optional>

#include "common/budget_disk.h"
#include "common/prompts.h"
#include "modules/budmenu/month_list.h"

namespace modules::budmenu {

namespace {

using common::Session;

constexpr int kSourceColumn = 16;
constexpr int kDestinationColumn = 51;
// Long enough to read "COPYING BUDGET AMOUNTS".
constexpr int kCopyPauseMs = 300;

void drawBoxes(Session& s) {
  s.screen.clearWorkArea(4);
  drawMonthList(s, kSourceColumn);
  drawMonthList(s, kDestinationColumn);
  s.screen.setAlertColors();
  // Row 5 lies just above the boxes; the 13 characters cover the 11 of a name and the frame's two
  // sides.
  s.screen.printAt(5, kSourceColumn, "   SOURCE    ");
  s.screen.printAt(5, kDestinationColumn, " DESTINATION ");
  s.screen.setNormalColors();
}

void copyMonth(core::BudgetData& data, int source, const MonthRange& range) {
  // The source may lie inside the range: with source 3 and range 1 to 5, March is assigned to
  // itself, so April and May still get its original amounts.
  for (int month = range.first; month <= range.last; ++month)
    for (int c = 1; c <= core::kCategories; ++c)
      for (int sub = 1; sub <= core::kSubcategories; ++sub)
        data.budget(c, month, sub) = data.budget(c, source, sub);
}

}  // namespace

void copyBudgetAmounts(Session& s) {
  // Written on every way out, a hang-up too.
  platform::SaveOnHangUp onHangUp(s.machine, [&s] { common::saveTitlesAndBudget(s); });
  for (;;) {
    drawBoxes(s);
    common::showPrompt(s, "CHOOSE THE SOURCE MONTH CONTAINING THE BUDGET AMOUNTS TO BE COPIED");
    const std::optional<int> source = pickMonth(s, kSourceColumn);
    if (!source) {
      // Written on every way out, copied or not.
      common::saveTitlesAndBudget(s);
      s.screen.clearWorkArea(4);
      return;
    }
    common::showPrompt(s, "CHOOSE THE DESTINATION MONTH(S) TO RECEIVE THE BUDGET AMOUNTS");
    const std::optional<MonthRange> destination = pickMonthRange(s, kDestinationColumn);
    // Esc here copies nothing and goes back to the source question.
    if (!destination) continue;
    s.screen.clearPromptLine();
    s.screen.printAt(2, 29, "COPYING BUDGET AMOUNTS");
    copyMonth(s.state.budget, *source, *destination);
    s.machine.pause(kCopyPauseMs);
  }
}

}  // namespace modules::budmenu
