// The list of plans (kind, name and the figure that answers each), and
// adding, changing, deleting and printing them.
#pragma once

#include "common/session.h"
#include "formats/planner_files.h"
#include "modules/planner/plan_sheet.h"

namespace modules::planner {

void viewPlans(common::Session& s, formats::PlannerBook& book, const Sources& sources);
void newPlan(common::Session& s, formats::PlannerBook& book, const Sources& sources, core::PlanKind kind);
// Every plan's summary page, in the list's order.
void printSummaries(common::Session& s, const formats::PlannerBook& book);

}  // namespace modules::planner
