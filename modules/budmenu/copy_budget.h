// Copy Budget Amounts: the whole budget of one month into a run of months.
#pragma once

#include "common/session.h"

namespace modules::budmenu {

void copyBudgetAmounts(common::Session& s);

}  // namespace modules::budmenu
