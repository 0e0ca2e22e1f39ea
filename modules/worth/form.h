// The module's screens edit their fields with common's form.
#pragma once

#include <string_view>

#include "common/form.h"
#include "core/text.h"

namespace modules::worth {

using common::drawFields;
using common::editForm;
using common::FormField;
using common::FormHooks;

// common::tell, with a long message cut at the end of the prompt line (where
// common's ends it with "..." at a word).
inline void tellCut(common::Session& s, std::string_view message) { common::tell(s, message.substr(0, 78)); }

// The screens cut and fill their fields with core's helpers.
using core::padded;
using core::trimmed;

}  // namespace modules::worth
