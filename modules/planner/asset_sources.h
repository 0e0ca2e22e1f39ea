// Figures a worksheet takes from the asset/liability disk: its loans as
// debts, and what its retirement items are worth today.
#pragma once

#include <vector>

#include "common/session.h"
#include "core/debt_payoff.h"
#include "formats/asset_liability_disk.h"

namespace modules::planner {

// The disk in the data drive, under its disk prompt; false after Esc, or
// when it cannot be read (said on the prompt line).
bool readAssetDisk(common::Session& s, formats::AssetLiabilityDisk& disk);

// The liabilities with loan terms and a balance today: title, balance,
// yearly rate and the loan's monthly payment as the minimum.
std::vector<core::Debt> loansOf(const formats::AssetLiabilityDisk& disk, const core::LoanDate& today);
// The items of code 1100 (retirement accounts) or with "RETIREMENT" in
// their title, at today's value, in cents.
long retirementSavingsOf(const formats::AssetLiabilityDisk& disk, const core::LoanDate& today);

}  // namespace modules::planner
