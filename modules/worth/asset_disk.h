// The asset/liability data disk in the data drive, through the error trap:
// every action reads the disk afresh and saves what it changed at once.
#pragma once

#include <string>
#include <string_view>

#include "common/data_disks.h"
#include "common/session.h"
#include "core/loan_schedule.h"
#include "formats/asset_liability_disk.h"
#include "formats/asset_records.h"

namespace modules::worth {

using common::kAssetDisk;
using common::kTransactionDisk;

// Reads the disk; after a failure (or at once with `askFirst`, after a
// swap) the disk prompt and a new try. A damaged disk is named first.
// False on Esc at the prompt.
bool loadAssets(common::Session& s, formats::AssetLiabilityDisk& disk, bool askFirst = false);
// Brings the loans to today's balance, keeps the month's totals in the
// history and writes the disk; after a failure the disk prompt and a new
// try. False on Esc (the disk then holds what it held before).
bool saveAssets(common::Session& s, formats::AssetLiabilityDisk& disk);

// The template alcat.dat: from the data disk where the household keeps
// one, else from the program drive. False with the reason for the user.
bool readAssetTemplate(common::Session& s, formats::AssetTemplate& out, std::string& problem);

}  // namespace modules::worth
