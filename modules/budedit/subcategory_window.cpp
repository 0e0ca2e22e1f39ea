/*
 * Draws one category's subcategories in a box and keeps their rounded budget amounts with a
 * running total. The constructor saves the screen, copies the amounts and draws everything;
 * setAmount changes the copies alone, so the caller redraws the cell and the total and calls close
 * at the end. Titles are read from the budget data at each draw, which must therefore outlive the
 * window.
 */
#include "modules/budedit/subcategory_window.h"

#include "modules/budedit/editor.h"
#include "modules/reports/figures.h"

namespace modules::budedit {

namespace {

constexpr int kTop = 4;
constexpr int kLeft = 50;
constexpr int kWidth = 30;
constexpr int kHeight = 18;
constexpr int kTitleWidth = 26;

// Cutting to 26 characters first keeps the unsigned subtraction from wrapping. A title of 7
// characters gets (26 - 7) / 2 = 9 blanks in front.
std::string centred(const std::string& title) {
  std::string text = reports::trimmed(title).substr(0, kTitleWidth);
  return std::string((kTitleWidth - text.size()) / 2, ' ') + text;
}

}  // namespace

SubcategoryWindow::SubcategoryWindow(common::Session& s, const core::BudgetData& data,
                                     int category, int month)
    : s_(s), data_(data), category_(category), under_(s, kTop, kLeft, kWidth, kHeight) {
  s.screen.setNormalColors();
  common::drawBox(s.screen, kTop, kLeft, kWidth - 2, kHeight - 2);
  s.screen.printAt(5, 52, centred(data.title(category, 1)));
  s.screen.printAt(6, 52, "  Subcategory      Amount");
  s.screen.printAt(7, 52, "----------------  --------");
  s.screen.printAt(18, 52, "----------------  --------");
  s.screen.printAt(19, 52, "Total");
  for (int sub = 1; sub <= core::kSubcategories; ++sub) {
    subBudget_[sub - 1] = reports::wholeDollars(data.budget(category, month, sub));
    total_ += subBudget_[sub - 1];
    drawTitle(sub);
    drawAmount(sub, false);
  }
  drawTotal();
}

void SubcategoryWindow::close() { under_.restore(); }

// The total moves by the difference, so it must be updated before `shown` is overwritten: 100
// changed to 150 turns a total of 900 into 950.
void SubcategoryWindow::setAmount(int subcategory, double amount) {
  double& shown = subBudget_[subcategory - 1];
  total_ += reports::wholeDollars(amount) - shown;
  shown = reports::wholeDollars(amount);
}

void SubcategoryWindow::drawAmount(int subcategory, bool highlighted) {
  showCell(s_, row(subcategory), 70, reports::formatAmount(shownAmount(subcategory), 8),
           highlighted);
}

void SubcategoryWindow::drawTotal() {
  s_.screen.setNormalColors();
  s_.screen.printAt(19, 70, reports::formatAmount(total_, 8));
}

void SubcategoryWindow::drawTitle(int subcategory) {
  s_.screen.setNormalColors();
  // Title 1 is the category's own, so subcategory n has title n + 1.
  s_.screen.printAt(row(subcategory), 52, reports::fitted(data_.title(category_, subcategory + 1), 16));
}

}  // namespace modules::budedit
