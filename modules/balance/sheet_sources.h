// Where the balance sheet comes from: the template pair ba.st/ba.idx of
// the budget data disk (or of PROGRAM DISK 3 when Esc declines that
// prompt) and the asset/liability data disk, asked for in turn in the data
// drive.
#pragma once

#include "common/session.h"
#include "formats/asset_liability_disk.h"
#include "formats/statement_template.h"

namespace modules::balance {

// False on Esc at the PROGRAM DISK 3 prompt.
bool readTemplate(common::Session& s, formats::StatementTemplate& out);
// False on Esc at the prompt.
bool readAssetDisk(common::Session& s, formats::AssetLiabilityDisk& out);

core::LoanDate today(const common::Session& s);

}  // namespace modules::balance
