// The budget data disk of another year, read from the data drive for the
// comparison column, and the user's own disk put back afterwards.
#pragma once

#include <optional>

#include "common/session.h"
#include "core/budget_data.h"

namespace modules::income {

// Asks for the other year's disk in the data drive (F6 brings one of the
// diskettes) and reads its four files; a damaged disk or one of the same
// year is said so and asked for again. Nothing after Esc. Then asks for
// the user's own disk back.
std::optional<core::BudgetData> readOtherYearDisk(common::Session& s);

}  // namespace modules::income
