// Reading the asset/liability and the transaction data disks in the data
// drive, for every module that shows them: the disk-present probe, the
// retry loop with the disk prompt, and the day values are taken on.
#pragma once

#include "common/prompts.h"
#include "common/session.h"
#include "core/loan_schedule.h"
#include "formats/asset_liability_disk.h"
#include "formats/transaction_book.h"

namespace common {

inline constexpr std::string_view kAssetDisk = "YOUR ASSET/LIABILITY DATA DISK";
inline constexpr std::string_view kTransactionDisk = "YOUR TRANSACTION DATA DISK";

// Today from the shared state (01-01-2000 when it does not read).
core::LoanDate sharedToday(const Session& s);

// Reads the disk; after a failure (or at once with `first` AfterDiskPrompt,
// after a swap) the disk prompt and a new try. A damaged disk is named
// first. False on Esc at the prompt.
bool readAssetDisk(Session& s, formats::AssetLiabilityDisk& out, Retry first);
// The same for the transaction disk (GENERAL.INF).
bool readTransactionBook(Session& s, formats::TransactionBook& book, Retry first = Retry::Now);

}  // namespace common
