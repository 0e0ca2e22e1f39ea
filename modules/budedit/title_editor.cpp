/*
 * Lets the user edit titles directly in the budget data, on two nested levels: the category table
 * and, on F1, the subcategory window of one category. Both levels pass each field to editTitle,
 * which stores the text and marks the editor as changed. Saving waits until the category level is
 * left, and depends on that mark.
 */
#include "modules/budedit/title_editor.h"

#include <string>

#include "common/budget_disk.h"
#include "common/field_editor.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "modules/budedit/category_table.h"
#include "modules/budedit/subcategory_window.h"
#include "modules/budedit/title_save.h"

namespace modules::budedit {

namespace {

namespace key = common::key;

constexpr int kCategoryWidth = 20;
constexpr int kSubcategoryWidth = 16;

void showCategoryLevel(common::Session& s) {
  common::showPrompt(s, "ENTER CATEGORY DESCRIPTION");
  common::showKeyLine(
      s, "<Esc> MENU  <" + s.screen.upDownArrows + "> SELECT CATEGORY  <F1> MODIFY SUBCATEGORIES");
}

// Edits one title in its open field; returns the key that ended the field.
// Any ending but Esc takes the text, padded to the field, as the title.
common::Key editTitle(Editor& editor, std::string& title, int row, int column, int width,
                      const common::FieldOptions& options) {
  common::Session& s = editor.s;
  common::Key k = common::editField(s, row, column, width, title, options);
  s.screen.hideCursor();
  // Text equal to the stored title leaves the changed flag alone, so moving through the fields
  // without editing causes no save.
  if (!key::isEsc(k) && s.field.text != title) {
    title = s.field.text;
    editor.changed = true;
  }
  return k;
}

void editSubcategoryTitles(Editor& editor, int category) {
  common::Session& s = editor.s;
  core::BudgetData& data = s.state.budget;
  // The window also shows amounts, here those of month 1; this editor does not change them.
  SubcategoryWindow window(s, data, category, 1);
  common::showPrompt(s, "ENTER SUBCATEGORY DESCRIPTION");
  common::showKeyLine(s, "<Esc> ESCAPE  <" + s.screen.upDownArrows + "> SELECT SUBCATEGORY");
  const common::FieldOptions options{.upDownEnd = true, .refuseQuote = true};
  int sub = 1;
  for (;;) {
    common::Key k = editTitle(editor, data.title(category, sub + 1), SubcategoryWindow::row(sub),
                              52, kSubcategoryWidth, options);
    // Redraws from the stored title, so text abandoned with Esc disappears from the screen.
    window.drawTitle(sub);
    if (key::isEsc(k)) break;
    // Any ending key other than Up moves down, Enter included if it ends the field.
    sub = stepWrapped(sub, core::kSubcategories, key::isUp(k));
  }
  window.close();
}

void editCategoryTitles(Editor& editor) {
  common::Session& s = editor.s;
  core::BudgetData& data = s.state.budget;
  s.screen.clearWorkArea(4);
  drawTitleRow(s, " Modify Category Titles ");
  drawCategoryTable(s, data, CategoryFigures(data, 1));
  showCategoryLevel(s);
  const common::FieldOptions options{.upDownEnd = true, .f1Ends = true, .refuseQuote = true};
  int category = 1;
  for (;;) {
    common::Key k =
        editTitle(editor, data.title(category, 1), tableRow(category), 4, kCategoryWidth, options);
    drawCategoryTitle(s, data, category);
    if (key::isEsc(k)) return;
    // F1 is not Esc, so the category title typed so far has already been taken. After the window
    // closes, the prompt and key line are put back and the step below moves on to the next
    // category.
    if (key::isFunction(k, 1)) {
      editSubcategoryTitles(editor, category);
      showCategoryLevel(s);
    }
    category = stepWrapped(category, core::kCategories, key::isUp(k));
  }
}

}  // namespace

void runTitleEditor(Editor& editor) {
  // A hang-up saves bucat.dat as leaving does; the question about the
  // transaction disk is not asked.
  platform::SaveOnHangUp onHangUp(editor.s.machine, [&editor] {
    if (editor.changed) common::saveTitles(editor.s);
  });
  // The hang-up handler is set up before this call and reads the changed flag through a reference,
  // so it sees edits made at any point of the loop.
  editCategoryTitles(editor);
  saveTitles(editor);
}

}  // namespace modules::budedit
