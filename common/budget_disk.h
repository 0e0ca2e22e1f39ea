// Loading and saving the budget data set on the budget data disk in the
// data drive: the disk-present probe of acval.dat, the retry loop with the
// disk prompt, and the activity lines of each caller.
#pragma once

#include "common/session.h"

namespace common {

// budmenu's start-up load of bucat.dat, buval.dat, acval.dat and year.dat
// under "LOADING" and " BUDGET/ACTUAL DATA". Returns at once when
// budgetLoaded is set. False when the user pressed Esc at the disk prompt
// (the data set is then as before the load).
bool loadBudgetData(Session& s);

// budmenu, leaving the copy function: bucat.dat then buval.dat, with
// "SAVING BUDGET/ACTUAL DATA". No way out but finishing.
void saveTitlesAndBudget(Session& s);
// budedit, leaving the amount editor: buval.dat, quietly.
void saveBudgetAmounts(Session& s);
// budedit, leaving the title editor: bucat.dat with "SAVING BUDGET/ACTUAL
// DATA" (the transaction-disk half lives with the title editor).
void saveTitles(Session& s);
// budpost: acval.dat and year.dat from the given values, with "SAVING
// BUDGET/ACTUAL DATA" at row 2, column 27; the caller puts them into the
// data set afterwards. Its disk prompt has the key line "<Esc> MENU", and
// Esc there ends with nothing saved (false).
bool saveActualAmounts(Session& s, const std::array<float, core::kAmounts>& actual,
                       const std::string& year);
// Each save, called while a hang-up ends the suite (machine.ending()),
// writes once without prompt or screen, and only where acval.dat shows the
// budget data disk; a failure leaves the old files whole.

}  // namespace common
