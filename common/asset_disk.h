// Reading the asset/liability data disk in the data drive, for the modules
// that show its items: the disk-present probe of ARECORD.CNT, the retry
// loop with the disk prompt, and the day its values are taken on.
#pragma once

#include "common/prompts.h"
#include "common/session.h"
#include "core/loan_schedule.h"
#include "formats/asset_liability_disk.h"

namespace common {

inline constexpr std::string_view kAssetDisk = "YOUR ASSET/LIABILITY DATA DISK";

// Today from the shared state (01-01-2000 when it does not read).
core::LoanDate sharedToday(const Session& s);

// Reads the disk; after a failure (or at once with `first` AfterDiskPrompt,
// after a swap) the disk prompt and a new try. A damaged disk is named
// first. False on Esc at the prompt.
bool readAssetDisk(Session& s, formats::AssetLiabilityDisk& out, Retry first);

}  // namespace common
