/*
 * Charts budget or actual amounts by category over a range of months, with a closer look at one
 * category on request. The dialogue asks for the range and then the kind of data, and both are
 * passed down unchanged to the category chart and from there to the subcategory chart. Each chart
 * sums the amounts afresh from the budget in the session state, which is only read here. Esc steps
 * back one level at a time.
 */
#include "modules/barchart/barchart.h"

#include <optional>

#include "common/keys.h"
#include "common/prompts.h"
#include "modules/barchart/bar_chart.h"
#include "modules/reports/amount_sums.h"
#include "modules/reports/boxes.h"
#include "modules/reports/category_list.h"
#include "modules/reports/figures.h"
#include "modules/reports/month_range_box.h"
#include "modules/reports/return_to_menu.h"

namespace modules::barchart {

namespace {

namespace key = common::key;
using reports::AmountBlock;
using reports::AmountKind;
using reports::MonthRange;

// The kind is chosen once and carried as a pair, so the amounts summed and the word in the title
// cannot disagree.
struct DataKind {
  AmountKind amounts;
  std::string name;  // "Budget" or "Actual", as the titles show it
};

// Any key other than B, A or Esc just brings the question up again.
std::optional<DataKind> askDataKind(common::Session& s) {
  common::showKeyLine(s, common::keyline::kEscape);
  for (;;) {
    common::showPrompt(s, "DO YOU WANT TO VIEW BUDGET OR ACTUAL DATA?(B/A)");
    common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return std::nullopt;
    if (key::isOneOf(k, "Bb")) return DataKind{AmountKind::Budget, "Budget"};
    if (key::isOneOf(k, "Aa")) return DataKind{AmountKind::Actual, "Actual"};
  }
}

void showTabulating(common::Session& s) {
  s.screen.clearPromptLine();
  s.screen.printAt(2, 26, "TABULATING GRAPH INFORMATION");
  s.machine.show();  // seen while the work runs, before any key wait
}

// Lays the chart of one category over the category chart, waits for a key and puts the covered
// cells back, so the caller need not redraw its chart.
void subcategoryChart(common::Session& s, int category, const MonthRange& range,
                      const DataKind& kind) {
  showTabulating(s);
  std::vector<BarEntry> entries;
  for (int sub = 1; sub <= core::kSubcategories; ++sub) {
    // The block names first and last category, month and subcategory; giving the same number twice
    // narrows the sum to one.
    AmountBlock block{category, category, range.first, range.last, sub, sub};
    // Title 1 of a category is its own, so subcategory 1 has title 2.
    entries.push_back({s.state.budget.title(category, sub + 1),
                       float(reports::amountSum(s.state.budget, kind.amounts, block))});
  }
  // Must come before drawBarChart, or the saved cells would already hold the new chart.
  reports::SavedCells under(s, 4, 1, 80, 20);
  drawBarChart(s, {6, 12, core::kSubcategories},
               subcategoryChartTitle(s.state.budget.title(category, 1), kind.name,
                                     reports::rangeText(range.first, range.last)),
               kSubcategoryHeader, entries);
  common::showPrompt(s, common::kUseCommandKeys);
  common::showKeyLine(s, common::keyline::kEscape);
  s.keyboard.readKey();
  under.restore();
}

// Returns on Esc, for the month range to be asked again.
void categoryChart(common::Session& s, const MonthRange& range, const DataKind& kind) {
  showTabulating(s);
  std::vector<BarEntry> entries;
  // Category 1 is left out, which is why the frame below asks for kCategories - 1 bars.
  for (int c = 2; c <= core::kCategories; ++c) {
    AmountBlock block{c, c, range.first, range.last, 1, core::kSubcategories};
    entries.push_back(
        {s.state.budget.title(c, 1), float(reports::amountSum(s.state.budget, kind.amounts, block))});
  }
  s.screen.clearWorkArea(4);
  drawBarChart(s, {4, 2, core::kCategories - 1},
               categoryChartTitle(kind.name, reports::rangeText(range.first, range.last)),
               kCategoryHeader, entries);
  for (;;) {
    // Shown again on each pass, because picking a category and viewing its chart change these
    // lines.
    common::showPrompt(s, common::kUseCommandKeys);
    common::showKeyLine(s, "<Esc> ESCAPE  <F1> VIEW CATEGORY");
    common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return;
    if (!key::isFunction(k, 1)) continue;
    int category = reports::pickCategory(s, reports::selectCategoryKeyLine(s, "ESCAPE"));
    // A result of 0 means no category was picked, and the chart on the screen simply stays.
    if (category != 0) subcategoryChart(s, category, range, kind);
  }
}

// Esc at the budget or actual question leads back to the month range; only Esc at the range itself
// ends the dialogue.
void chartDialogue(common::Session& s) {
  for (;;) {
    common::showPrompt(s, common::kUseCommandKeys);
    std::optional<MonthRange> range = reports::chooseMonthRange(s);
    if (!range) return;
    std::optional<DataKind> kind = askDataKind(s);
    if (kind) categoryChart(s, *range, *kind);
  }
}

}  // namespace

// Has no exit of its own: if returnToBudgetMenu comes back, the dialogue starts again from the
// month range.
void run(common::Session& s) {
  s.moduleStart();
  for (;;) {
    chartDialogue(s);
    reports::returnToBudgetMenu(s);
  }
}

}  // namespace modules::barchart
