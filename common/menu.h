// The menu bar on row 2 and its pull-down menus; the module fills the table
// and gets the chosen action number in its dispatcher.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/session.h"

namespace common {

struct Menu {
  std::string title;            // " INIT "
  int titleColumn = 0;
  int pullDownColumn = 0;
  int pullDownWidth = 0;        // the item text length + 2
  std::vector<std::string> items;  // each with a leading blank, padded alike
};

struct MenuTable {
  std::array<Menu, 4> menus;
  std::string moduleTitle;      // " Main Program "
  int itemBase(int menu) const;  // items in the menus before menu (1 to 4)
};

// The module's screen title, right-aligned on row 1 (the module's name, or
// the chosen item while its action runs).
void drawTitleLine(Session& s, const std::string& screenTitle);
// Row 2: the four titles, the current one (1 to 4) in reverse colours.
void drawMenuBar(Session& s, const MenuTable& table, int currentMenu);

// The key loop of the menu bar; the current menu starts as lastMenu. Calls
// `dispatch` with the action number (itemBase + item) after lastMenu and
// lastItem are set and the screen title shows the item. `afterAction` runs
// when the dispatcher returns (modules redraw their frame there). The loop
// ends only when an action leaves the module.
void menuBarLoop(Session& s, const MenuTable& table, const std::function<void(int)>& dispatch,
                 const std::function<void()>& afterAction = {});

// The screen title of an item: its text up to and including the first blank
// of its first run of two blanks, or the whole text.
std::string itemScreenTitle(const std::string& itemText);

}  // namespace common
