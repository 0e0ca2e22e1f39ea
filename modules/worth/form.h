// The module's screens edit their fields with common's form.
#pragma once

#include "common/form.h"
#include "core/text.h"

namespace modules::worth {

using common::drawFields;
using common::editForm;
using common::FormField;
using common::FormHooks;
// The module's messages are cut at the end of the prompt line.
using common::tellCut;

// The screens cut and fill their fields with core's helpers.
using core::padded;
using core::trimmed;

}  // namespace modules::worth
