// The sheet's dates: the day it shows (today by default) and, optionally,
// a month of the history to compare with.
#pragma once

#include <optional>

#include "common/session.h"
#include "formats/asset_liability_disk.h"

namespace modules::balance {

// Nothing on Esc.
std::optional<core::LoanDate> askDate(common::Session& s);
// Nothing when the user declines, presses Esc or the history is empty.
std::optional<formats::NetWorthMonth> askCompareMonth(common::Session& s, const formats::AssetLiabilityDisk& disk);

}  // namespace modules::balance
