// Modify Budget Amounts: a month is chosen, then the budget amounts of its
// subcategories are set category by category.
#pragma once

#include "modules/budedit/editor.h"

namespace modules::budedit {

// Runs until Esc at the month choice, then writes buval.dat if an amount
// was changed.
void runAmountEditor(Editor& editor);

// The most a single amount, and a category's month total, may be.
inline constexpr double kAmountLimit = 500000;

}  // namespace modules::budedit
