// The menu bar on row 2 and its pull-down menus; the module fills the table
// with its items, each carrying the action it runs.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/session.h"

namespace common {

struct MenuItem {
  std::string text;  // with a leading blank, padded alike in its menu
  std::function<void()> action;
};

struct Menu {
  std::string title;            // " INIT "
  int titleColumn = 0;
  int pullDownColumn = 0;
  int pullDownWidth = 0;        // the item text length + 2
  std::vector<MenuItem> items;
};

struct MenuTable {
  std::array<Menu, 4> menus;
  std::string moduleTitle;      // " Main Program "
};

// The module's screen title, right-aligned on row 1 (the module's name, or
// the chosen item while its action runs).
void drawTitleLine(Session& s, const std::string& screenTitle);
// Row 2: the four titles, the current one (1 to 4) in reverse colours.
void drawMenuBar(Session& s, const MenuTable& table, int currentMenu);

// The key loop of the menu bar; the current menu starts as lastMenu. Runs
// the chosen item's action after lastMenu and lastItem are set and the
// screen title shows the item. `afterAction` runs when the action returns
// (modules redraw their frame there). The loop ends only when an action
// leaves the module.
void menuBarLoop(Session& s, const MenuTable& table,
                 const std::function<void()>& afterAction = {});

// The screen title of an item: its text up to and including the first blank
// of its first run of two blanks, or the whole text.
std::string itemScreenTitle(const std::string& itemText);

}  // namespace common
