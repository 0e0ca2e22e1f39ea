// The month range box: the user picks a starting and an ending month.
#pragma once

#include <optional>

#include "common/session.h"

namespace reports {

struct MonthRange {
  int first = 1;
  int last = 1;
};

// Draws the box over rows 6 to 19, columns 16 to 28 and asks for the
// starting, then the ending month. The cells under the box are put back
// when it closes; Esc gives no range.
std::optional<MonthRange> chooseMonthRange(common::Session& s);

}  // namespace reports
