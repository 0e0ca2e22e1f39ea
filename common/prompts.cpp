#include "common/prompts.h"

namespace common {

void showPrompt(Session& s, std::string_view text) {
  s.promptPosition();
  s.print(text);
}

void showKeyLine(Session& s, std::string_view text) {
  s.paintKeyBar();
  s.setKeyLineColors();
  s.locate(25, 3);
  s.print(text);
  s.setNormalColors();
}

Key diskPrompt(Session& s, std::string_view diskName, char drive) {
  std::string text = "INSERT ";
  text += diskName;
  text += " IN DRIVE ";
  text += drive;
  text += " AND PRESS THE ENTER KEY";
  showPrompt(s, text);
  return s.readKey();
}

Key budgetDiskPrompt(Session& s) {
  return diskPrompt(s, "YOUR BUDGET DATA DISK", s.dataDrive());
}

SavedRows saveRows(Session& s) {
  SavedRows rows;
  s.copyScreenRect(0, rows.row2, 2, 1, 80, 1);
  s.copyScreenRect(0, rows.row25, 25, 1, 80, 1);
  return rows;
}

void restoreRows(Session& s, const SavedRows& rows) {
  std::string row2 = rows.row2;
  std::string row25 = rows.row25;
  s.copyScreenRect(1, row2, 2, 1, 80, 1);
  s.copyScreenRect(1, row25, 25, 1, 80, 1);
}

}  // namespace common
