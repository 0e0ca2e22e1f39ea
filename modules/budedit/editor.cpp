/*
 * Draws the same text at the same place in either colouring, so drawing a cell again moves the bar
 * off it.
 */
#include "modules/budedit/editor.h"

#include "modules/reports/boxes.h"

namespace modules::budedit {

void showCell(common::Session& s, int row, int column, const std::string& text, bool highlighted) {
  if (highlighted) {
    reports::showHighlighted(s, row, column, text);
    return;
  }
  s.screen.setNormalColors();
  s.screen.printAt(row, column, text);
}

}  // namespace modules::budedit
