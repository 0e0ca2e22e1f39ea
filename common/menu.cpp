/*
 * Draws the menu bar on row 2 and runs the key loop that moves along it, opens a pull-down and
 * runs the chosen item's action. menuBarLoop holds the current menu number; Enter passes it to
 * pullDown, which saves the screen under its box, moves within the items, puts the screen back and
 * then runs the action. Menus and items are numbered from 1, and the 1 is taken off where a table
 * is indexed.
 */
#include "common/menu.h"

#include <algorithm>

#include "common/keys.h"
#include "common/prompts.h"

namespace common {

namespace {

// `menu` must be 1 to 4 here: a 0 would turn into a huge index.
const Menu& menuAt(const MenuTable& table, int menu) {
  return table.menus[std::size_t(menu - 1)];
}

bool inRange(int menu) { return menu >= 1 && menu <= 4; }

void drawTitle(Session& s, const MenuTable& table, int menu, bool highlighted) {
  // On its first pass menuBarLoop may still hold a lastMenu outside 1 to 4; no title is drawn for
  // it.
  if (!inRange(menu)) return;
  if (highlighted)
    s.screen.setReverseColors();
  else
    s.screen.setNormalColors();
  const Menu& m = menuAt(table, menu);
  s.screen.printAt(2, m.titleColumn, m.title);
  s.screen.setNormalColors();
}

void drawItem(Session& s, const Menu& m, int item, bool highlighted) {
  if (highlighted)
    s.screen.setNormalColors();
  else
    s.screen.setReverseColors();
  s.screen.printAt(3 + item, m.pullDownColumn + 1, m.items[std::size_t(item - 1)].text);
  s.screen.setNormalColors();
}

std::string menuBarKeys() {
  return std::string("<\x1b \x1a> SELECT MENU  <Enter> PULL-DOWN MENU");
}

void showModuleBar(Session& s, const MenuTable& table, int current) {
  drawTitleLine(s, table.moduleTitle);
  drawMenuBar(s, table, current);
  showKeyLine(s, menuBarKeys());
}

// The pull-down of menu `menu`; runs the chosen item's action. False when
// Esc closed it.
bool pullDown(Session& s, const MenuTable& table, int menu) {
  const Menu& m = menuAt(table, menu);
  const int count = int(m.items.size());
  if (count == 0) return false;
  drawMenuBar(s, table, menu);
  std::string saveBuffer;
  // Row 3 is the top edge, the items start on row 4 and the bottom edge is row count + 4, so five
  // items cover rows 3 to 9: count + 2 rows.
  s.screen.copyScreenRect(0, saveBuffer, 3, m.pullDownColumn, m.pullDownWidth + 2, count + 2);
  showKeyLine(s, "<Esc> MENU  <" + s.screen.upDownArrows + "> SELECT  <Enter> ENTER SELECTION");

  s.screen.setReverseColors();
  // A negative width would become a huge string length, hence the floor of 0.
  const std::string edge(std::size_t(std::max(m.pullDownWidth, 0)), ' ');
  s.screen.printAt(3, m.pullDownColumn, edge);
  for (int j = 1; j <= count; ++j)
    s.screen.printAt(3 + j, m.pullDownColumn, " " + m.items[std::size_t(j - 1)].text + " ");
  s.screen.printAt(count + 4, m.pullDownColumn, edge);
  int item = 1;
  drawItem(s, m, item, true);

  Key k;
  for (;;) {
    k = s.keyboard.readKey();
    if (key::isEnter(k) || key::isEsc(k)) break;
    if (!key::isUp(k) && !key::isDown(k)) continue;
    drawItem(s, m, item, false);
    // The selection stops at both ends and does not wrap round.
    item = std::clamp(item + (key::isUp(k) ? -1 : 1), 1, count);
    drawItem(s, m, item, true);
  }

  s.screen.setNormalColors();
  s.screen.copyScreenRect(1, saveBuffer, 3, m.pullDownColumn, m.pullDownWidth + 2, count + 2);
  if (key::isEsc(k)) return false;

  const MenuItem& chosen = m.items[std::size_t(item - 1)];
  drawTitleLine(s, itemScreenTitle(chosen.text));
  // Recorded before the action, because an action that starts another module does not come back
  // and the shared state goes along to that module.
  s.state.lastMenu = std::int16_t(menu);
  s.state.lastItem = std::int16_t(item);
  if (chosen.action) chosen.action();
  s.screen.setNormalColors();
  s.screen.clearPromptLine();
  return true;
}

}  // namespace

void drawTitleLine(Session& s, const std::string& screenTitle) {
  const int rule = s.state.noColorMonitor == 0 ? 14 : s.screen.normalColor;
  s.screen.color(rule, 0);
  s.screen.printAt(1, 2, std::string(78, '\xC4'));
  // attribute() keeps three bits of the background, so 14 shows as 6 behind the title.
  s.screen.color(0, rule);
  s.screen.applyMono();
  // The title ends in column 79, where the rule ends: 14 characters start in column 66.
  s.screen.printAt(1, 80 - int(screenTitle.size()), screenTitle);
  s.screen.setNormalColors();
}

void drawMenuBar(Session& s, const MenuTable& table, int currentMenu) {
  for (int m = 1; m <= 4; ++m) drawTitle(s, table, m, m == currentMenu);
}

void menuBarLoop(Session& s, const MenuTable& table, const std::function<void()>& afterAction) {
  int current = s.state.lastMenu;
  for (;;) {
    showModuleBar(s, table, current);
    for (;;) {
      const common::Key k = s.keyboard.readKey();
      if (key::isRight(k) || key::isLeft(k)) {
        drawTitle(s, table, current, false);
        current += key::isRight(k) ? 1 : -1;
      }
      // Done for every key, so a lastMenu of 0 has become 1 before pullDown indexes the table with
      // it.
      current = std::clamp(current, 1, 4);
      drawTitle(s, table, current, true);
      if (!key::isEnter(k)) continue;
      if (pullDown(s, table, current) && afterAction) afterAction();
      // Leaves the inner loop after Esc in the pull-down too, since the key line has to be shown
      // again.
      break;
    }
  }
}

std::string itemScreenTitle(const std::string& itemText) {
  const std::size_t run = itemText.find("  ");
  if (run == std::string::npos) return itemText;
  // " Enter data   " gives " Enter data ", with one blank on each side.
  return itemText.substr(0, run + 1);
}

}  // namespace common
