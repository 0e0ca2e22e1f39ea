// The income statement's template pair: in.st and in.idx from the budget
// data disk, or PROGRAM DISK 3's where the budget disk has none.
#pragma once

#include <optional>

#include "common/session.h"
#include "formats/statement_template.h"

namespace modules::income {

// Nothing when the user left with Esc. A damaged pair on the budget disk
// is named on the prompt line; Enter then takes PROGRAM DISK 3's.
std::optional<formats::StatementTemplate> loadIncomeTemplate(common::Session& s);

}  // namespace modules::income
