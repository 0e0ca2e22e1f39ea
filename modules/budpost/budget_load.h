// Started from the main menu, budpost reads the titles and the budget
// amounts itself; the actual amounts and the year it builds anew.
#pragma once

#include "common/session.h"
#include "modules/budpost/transfer_run.h"

namespace modules::budpost {

// buval.dat and bucat.dat into the data set, asking for the budget data
// disk after a failure; sets budgetLoaded. False on Esc at the disk prompt
// (the data set is then unchanged).
bool loadTitlesAndBudget(common::Session& s);

// The actual amounts and year of the budget data disk in the data drive,
// read quietly: an empty year when they do not read.
HeldActuals readHeldActuals(common::Session& s);

}  // namespace modules::budpost
