// budmenu's month list: a box of the twelve month names at row 6, from
// which one month or a run of months is picked with the arrow keys.
#pragma once

#include <optional>

#include "common/session.h"

namespace modules::budmenu {

struct MonthRange {
  int first = 1;
  int last = 1;  // never before first
};

// The box with its top left corner at row 6, `column`; all names normal.
void drawMonthList(common::Session& s, int column);
// Single mode: the month under the bar on Enter, nothing on Esc.
std::optional<int> pickMonth(common::Session& s, int column);
// Range mode: the starting month, then the ending month; nothing on Esc.
std::optional<MonthRange> pickMonthRange(common::Session& s, int column);

}  // namespace modules::budmenu
