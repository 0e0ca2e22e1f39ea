// The months ahead of an account: its balance today and the automatic
// transactions of the transaction disk, day by day, as a table and as a
// column chart, with the lowest balance and the days below a reserve.
#pragma once

#include "common/session.h"

namespace modules::planner {

void monthsAhead(common::Session& s);

}  // namespace modules::planner
