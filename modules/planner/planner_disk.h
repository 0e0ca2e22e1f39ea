// The planner's files on the budget data disk in the data drive: read
// under the disk prompt, damaged files offered to start empty, and saved
// all five at once, each file replaced whole.
#pragma once

#include "common/session.h"
#include "core/cash_forecast.h"
#include "formats/planner_files.h"

namespace modules::planner {

// Reads the five files. False when the user gave up (Esc at the disk
// prompt, or N when offered to start damaged files empty).
bool loadPlanner(common::Session& s, formats::PlannerBook& book);
// Writes the five files; asks for the budget data disk until it is done.
// A disk whose plans are not those the book was read from is refused (its
// prompt can be escaped: false, nothing written).
bool savePlanner(common::Session& s, formats::PlannerBook& book);

// todayDate as a day (01-01-2000 when it does not read).
core::Day today(const common::Session& s);

}  // namespace modules::planner
