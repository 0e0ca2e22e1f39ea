// Screen pieces of the tables and charts: the chart glyphs, the cells put
// aside under a box, highlighted labels and the colours of chart positions.
// The boxes themselves are the framework's (common/box.h).
#pragma once

#include <string>

#include "common/box.h"
#include "common/session.h"

namespace reports {

inline constexpr char kFullBlock = '\xDB';
inline constexpr char kDarkShade = '\xB2';
inline constexpr char kMediumShade = '\xB1';
inline constexpr char kRightHalf = '\xDE';
inline constexpr char kLeftHalf = '\xDD';

// The cells of a screen rectangle, taken when made and put back by restore.
class SavedCells {
 public:
  SavedCells(common::Session& s, int row, int column, int width, int height);
  void restore();

 private:
  common::Session& s_;
  int row_, column_, width_, height_;
  std::string cells_;
};

// `text` at (row, column) in the alert colours, then the normal colours.
void showHighlighted(common::Session& s, int row, int column, const std::string& text);
// `text` in the alert colours so that it ends in `lastColumn`.
void showHighlightedEndingAt(common::Session& s, int row, int lastColumn, const std::string& text);

// Foreground colour of chart position (or month) i: 2, 3, 4, 5, 1, 2, ...;
// bright white throughout when the mono rule is in force.
int chartColour(const common::Session& s, int i);

}  // namespace reports
