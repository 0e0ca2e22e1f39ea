#include "modules/budedit/amount_editor.h"

#include <string>

#include "common/budget_disk.h"
#include "common/field_editor.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "core/basic_number.h"
#include "modules/budedit/category_table.h"
#include "modules/budedit/month_choice.h"
#include "modules/budedit/subcategory_window.h"
#include "modules/reports/figures.h"

namespace modules::budedit {

namespace {

namespace key = common::key;

const std::string kEditorName = " Modify Budget Amounts ";

std::string tableKeyLine(const common::Session& s) {
  return "<Esc> ESCAPE  <" + s.screen.upDownArrows + "> SELECT CATEGORY  <F2> MODIFY CATEGORY";
}

std::string windowKeyLine(const common::Session& s) {
  return "<Esc> ESCAPE  <" + s.screen.upDownArrows + "> SELECT  <F3> COPY FROM LAST MONTH";
}

// The amount as its cell shows it, for the field to start from.
std::string fieldStart(double shown) { return reports::trimmed(reports::formatAmount(shown, 8)); }

// The subcategory window of one category: amounts typed, copied from the
// month before, refused above the limits, and the table kept up to date.
void editSubcategories(Editor& editor, CategoryFigures& figures, int category) {
  common::Session& s = editor.s;
  core::BudgetData& data = s.state.budget;
  const int month = figures.month();
  SubcategoryWindow window(s, data, category, month);
  common::showKeyLine(s, windowKeyLine(s));
  const common::FieldOptions options{
      .numeric = true, .decimals = true, .upDownEnd = true, .f3Ends = true};
  int sub = 1;
  for (;;) {
    common::showPrompt(
        s, "ENTER BUDGET AMOUNTS (" + reports::trimmed(data.title(category, sub + 1)) + ")");
    const double old = window.shownAmount(sub);
    const std::string start = fieldStart(old);
    common::Key k = common::editField(s, SubcategoryWindow::row(sub), 70, 8, start, options);
    s.screen.hideCursor();
    if (key::isEsc(k)) {
      window.close();
      return;
    }
    // A figure too wide for the cell starts the field as "********", which
    // reads as 0: a field left as it started keeps the amount it shows.
    const bool untouched = s.field.text == reports::padRight(start, 8);
    double value = key::isFunction(k, 3) ? data.budget(category, month == 1 ? 12 : month - 1, sub)
                   : untouched           ? old
                                         : core::basicValue(s.field.text);
    if (value > kAmountLimit || window.total() - old + value > kAmountLimit) continue;
    if (value != old) {
      data.budget(category, month, sub) = float(value);
      window.setAmount(sub, value);
      window.drawAmount(sub, true);
      window.drawTotal();
      figures.setCategoryBudget(category, window.total());
      drawBudgetCell(s, figures, category, true);
      drawBudgetTotals(s, figures);
    } else {
      window.drawAmount(sub, false);
    }
    editor.changed = true;
    sub = stepWrapped(sub, core::kSubcategories, key::isUp(k));
  }
}

// The table of one month, until Esc.
void editMonth(Editor& editor, int month) {
  common::Session& s = editor.s;
  CategoryFigures figures(s.state.budget, month);
  s.screen.clearWorkArea(4);
  drawTitleRow(s, kEditorName, month);
  drawCategoryTable(s, s.state.budget, figures);
  common::showKeyLine(s, tableKeyLine(s));
  int category = 1;
  drawBudgetCell(s, figures, category, true);
  for (;;) {
    common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return;
    if (key::isUp(k) || key::isDown(k)) {
      drawBudgetCell(s, figures, category, false);
      category = stepWrapped(category, core::kCategories, key::isUp(k));
      drawBudgetCell(s, figures, category, true);
    } else if (key::isEnter(k) || key::isFunction(k, 2)) {
      editSubcategories(editor, figures, category);
      drawTitleRow(s, kEditorName, month);
      drawFigures(s, figures);
      common::showPrompt(s, common::kUseCommandKeys);
      common::showKeyLine(s, tableKeyLine(s));
      category = stepWrapped(category, core::kCategories, false);
      drawBudgetCell(s, figures, category, true);
    }
  }
}

}  // namespace

void runAmountEditor(Editor& editor) {
  // A hang-up saves what leaving saves: every amount accepted so far.
  platform::SaveOnHangUp onHangUp(editor.s.machine, [&editor] {
    if (editor.changed) common::saveBudgetAmounts(editor.s);
  });
  while (int month = chooseMonth(editor.s)) editMonth(editor, month);
  if (editor.changed) common::saveBudgetAmounts(editor.s);
}

}  // namespace modules::budedit
