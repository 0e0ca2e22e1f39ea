// Placeholder until the menu bar is built.
#include "common/menu.h"

namespace common {

int MenuTable::itemBase(int menu) const {
  int base = 0;
  for (int m = 1; m < menu; ++m) base += int(menus[std::size_t(m - 1)].items.size());
  return base;
}
void drawTitleLine(Session&, const std::string&) {}
void drawMenuBar(Session&, const MenuTable&, int) {}
void menuBarLoop(Session& s, const MenuTable&, const std::function<void(int)>&,
                 const std::function<void()>&) {
  for (;;) s.readKey();
}
std::string itemScreenTitle(const std::string& itemText) { return itemText; }

}  // namespace common
