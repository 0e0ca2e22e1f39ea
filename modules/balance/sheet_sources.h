// Where the balance sheet's layout comes from: the template pair
// ba.st/ba.idx of the budget data disk (or of PROGRAM DISK 3 when Esc
// declines that prompt). Its figures are the asset/liability data disk's
// (common/asset_disk.h), asked for after it in the data drive.
#pragma once

#include "common/session.h"
#include "formats/statement_template.h"

namespace modules::balance {

// False on Esc at the PROGRAM DISK 3 prompt.
bool readTemplate(common::Session& s, formats::StatementTemplate& out);

}  // namespace modules::balance
