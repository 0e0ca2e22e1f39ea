/*
 * Lets the user pick one title from a boxed list. pickCategory and pickSubcategory gather titles
 * from the budget in the session and hand them to pickFromList, which saves the cells underneath,
 * draws the box and follows the keys until Enter or Esc. Positions in the list count from 1, which
 * leaves 0 free to mean that nothing was chosen.
 */
#include "modules/reports/category_list.h"

#include <vector>

#include "common/keys.h"
#include "common/prompts.h"
#include "modules/reports/boxes.h"
#include "modules/reports/figures.h"

namespace reports {

namespace {

namespace key = common::key;

constexpr int kTop = 6;
constexpr int kLeft = 16;
constexpr int kTitleWidth = 20;

void showEntry(common::Session& s, int i, const std::string& title, bool highlighted) {
  if (highlighted) s.screen.setAlertColors();
  // Entry 1 goes on the row below the top edge. The title is fitted to the full inner width so
  // that the highlight is equally long on each entry.
  s.screen.printAt(kTop + i, kLeft + 1, fitted(title, kTitleWidth));
  s.screen.setNormalColors();
}

int pickFromList(common::Session& s, const std::vector<std::string>& titles,
                 const std::string& keyLine) {
  const int n = int(titles.size());
  // Must come before drawBox, or the box itself would be saved. The 2 added each way covers the
  // frame: 14 titles take 16 rows, 6 to 21.
  SavedCells under(s, kTop, kLeft, kTitleWidth + 2, n + 2);
  common::drawBox(s.screen, kTop, kLeft, kTitleWidth, n);
  for (int i = 1; i <= n; ++i) showEntry(s, i, titles[std::size_t(i - 1)], false);
  common::showPrompt(s, common::kUseCommandKeys);
  common::showKeyLine(s, keyLine);
  int cursor = 1;
  // Needs at least one title; both callers pass a fixed number of them.
  showEntry(s, cursor, titles[0], true);
  for (;;) {
    common::Key k = s.keyboard.readKey();
    if (key::isUp(k) || key::isDown(k)) {
      // The old entry goes back to normal colours before the cursor moves, so just one entry is
      // lit.
      showEntry(s, cursor, titles[std::size_t(cursor - 1)], false);
      cursor += key::isUp(k) ? -1 : 1;
      if (cursor < 1) cursor = n;
      if (cursor > n) cursor = 1;
      showEntry(s, cursor, titles[std::size_t(cursor - 1)], true);
    } else if (key::isEnter(k)) {
      under.restore();
      return cursor;
    } else if (key::isEsc(k)) {
      under.restore();
      return 0;
    }
  }
}

}  // namespace

std::string selectCategoryKeyLine(const common::Session& s, const std::string& escText) {
  return "<Esc> " + escText + "  <" + s.screen.upDownArrows + "> SELECT CATEGORY  <Enter> ENTER CATEGORY";
}

std::string selectSubcategoryKeyLine(const common::Session& s) {
  return "<Esc> ESCAPE  <" + s.screen.upDownArrows + "> SELECT SUBCATEGORY  <Enter> ENTER SUBCATEGORY";
}

int pickCategory(common::Session& s, const std::string& keyLine) {
  std::vector<std::string> titles;
  for (int c = 1; c <= core::kCategories; ++c) titles.push_back(s.state.budget.title(c, 1));
  return pickFromList(s, titles, keyLine);
}

int pickSubcategory(common::Session& s, int category, const std::string& keyLine) {
  std::vector<std::string> titles;
  for (int sub = 1; sub <= core::kSubcategories; ++sub)
    titles.push_back(s.state.budget.title(category, sub + 1));
  return pickFromList(s, titles, keyLine);
}

}  // namespace reports
