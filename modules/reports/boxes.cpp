/*
 * Puts screen cells aside and back, and prints highlighted labels that leave the normal colours
 * set.
 */
#include "modules/reports/boxes.h"

namespace reports {

SavedCells::SavedCells(common::Session& s, int row, int column, int width, int height)
    : s_(s), row_(row), column_(column), width_(width), height_(height) {
  // Mode 0 fills cells_ from the screen; mode 1 in restore writes them back to the same rectangle.
  s_.screen.copyScreenRect(0, cells_, row_, column_, width_, height_);
}

void SavedCells::restore() { s_.screen.copyScreenRect(1, cells_, row_, column_, width_, height_); }

void showHighlighted(common::Session& s, int row, int column, const std::string& text) {
  s.screen.setAlertColors();
  s.screen.printAt(row, column, text);
  s.screen.setNormalColors();
}

void showHighlightedEndingAt(common::Session& s, int row, int lastColumn, const std::string& text) {
  // A text of 5 characters ending in column 20 starts at 20 + 1 - 5 = 16.
  showHighlighted(s, row, lastColumn + 1 - int(text.size()), text);
}

int chartColour(const common::Session& s, int i) { return s.screen.mono() ? 15 : i % 5 + 1; }

}  // namespace reports
