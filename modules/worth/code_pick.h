// The F1 pick list of the template's coded entries ("1010 Cash on Hand"),
// chosen with the arrows.
#pragma once

#include <optional>
#include <string>

#include "common/session.h"
#include "formats/asset_records.h"

namespace modules::worth {

// Opens over the screen and puts it back; the chosen entry (code, a blank
// and the title), or nothing on Esc.
std::optional<std::string> pickEntry(common::Session& s, const formats::AssetTemplate& t, const std::string& code);

}  // namespace modules::worth
