// Started from the main menu, budpost reads the titles and the budget
// amounts itself; the actual amounts and the year it builds anew.
#pragma once

#include "common/session.h"

namespace modules::budpost {

// buval.dat and bucat.dat into the data set, asking for the budget data
// disk after a failure; sets budgetLoaded. False on Esc at the disk prompt
// (the data set is then unchanged).
bool loadTitlesAndBudget(common::Session& s);

}  // namespace modules::budpost
