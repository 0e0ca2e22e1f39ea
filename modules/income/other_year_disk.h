// The budget data disk of another year, for the comparison column: chosen
// from the diskettes of disks/ that hold another year, or asked for in the
// data drive (and the user's own disk asked back afterwards).
#pragma once

#include <optional>

#include "common/session.h"
#include "core/budget_data.h"

namespace modules::income {

// When disks/ holds budget disks of other years, a list of them with a
// last item for a disk in the data drive; otherwise the disk is asked for
// in the data drive at once. A damaged disk or one of the same year is
// said so and asked for again. Nothing after Esc.
std::optional<core::BudgetData> readOtherYearDisk(common::Session& s);

}  // namespace modules::income
