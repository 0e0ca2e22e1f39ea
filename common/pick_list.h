// The F1 pick list of the entry forms: a boxed list in reverse colours over
// the screen, the line in hand in the normal colours, chosen with the
// arrows; the screen and the prompt rows are put back when it closes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/session.h"

namespace common {

struct PickListBox {
  int top = 4;
  int left = 1;
  int width = 40;  // with the two sides
  int visible = 18;
  std::string prompt;
};

// The index of the chosen line, or nothing on Esc (and on an empty list).
// Each line shows between the box's sides, filled or cut to width - 2; the
// list opens on line `at`.
std::optional<int> pickFromList(Session& s, const std::vector<std::string>& lines, int at, const PickListBox& box);

}  // namespace common
