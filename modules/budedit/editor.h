// What both editors of budedit share: the session and the module's changed
// flag, which decides whether anything is written when an editor ends.
#pragma once

#include <string>

#include "common/session.h"

namespace modules::budedit {

struct Editor {
  common::Session& s;
  bool changed = false;
};

// One step up or down a list of `count` entries, wrapping at both ends.
constexpr int stepWrapped(int position, int count, bool up) {
  if (up) return position == 1 ? count : position - 1;
  return position == count ? 1 : position + 1;
}

// A cell of a list or table, under the bar (alert colours) or not.
void showCell(common::Session& s, int row, int column, const std::string& text, bool highlighted);

}  // namespace modules::budedit
