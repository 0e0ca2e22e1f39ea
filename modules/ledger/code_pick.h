// The pick list of index codes: every subcategory of the disk's category
// titles, chosen with the arrows.
#pragma once

#include <optional>
#include <string>

#include "common/session.h"
#include "modules/ledger/transaction_disk.h"

namespace modules::ledger {

// Opens over the screen and puts it back; the chosen code, or nothing on Esc.
std::optional<std::string> pickCode(common::Session& s, const CodeTitles& titles, const std::string& current);

}  // namespace modules::ledger
