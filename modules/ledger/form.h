// The ledger's screens edit their fields with common's form.
#pragma once

#include "common/form.h"
#include "core/text.h"

namespace modules::ledger {

using common::drawFields;
using common::editForm;
using common::FormField;
using common::FormHooks;
using common::tell;

// The ledger's screens cut and fill their fields with core's helpers.
using core::padded;
using core::trimmed;

}  // namespace modules::ledger
