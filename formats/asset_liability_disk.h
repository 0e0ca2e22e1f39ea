// The asset/liability data disk as one model, read and written here alone:
// the items of ASSTLIAB.DAT (counted by ARECORD.CNT), the loan terms and
// account links of ALGENRL.INF and the monthly net-worth history of
// ALSSEARC.DAT. Pure bytes and the drives: no screen, no session.
//
// The four files' layouts: docs/file-formats.md, "The asset/liability data
// disk". A code whose first character is "2" is a liability; every other
// code is an asset. A save writes all four files, each atomically,
// ARECORD.CNT last; the old count then still reads whatever other files
// are already new.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/loan_schedule.h"
#include "formats/asset_records.h"
#include "platform/dos_error.h"
#include "platform/drives.h"

namespace formats {

constexpr int kHistoryBlock = 36;
constexpr int kHistoryFileBytes = 6000;
constexpr int kMaxAssetItems = 999;
constexpr long kMaxItemValue = 9'999'999'999;  // 99,999,999.99
constexpr long kMinItemValue = -999'999'999;   // -9,999,999.99: the sign takes a digit

struct Valuation {
  long cents = 0;
  std::string date = "010100";  // MMDDYY
};

struct AssetItem {
  std::string code = "    ";  // 4 characters
  std::string title;          // trailing blanks dropped
  Valuation value;
  Valuation earlier;
  std::optional<core::LoanTerms> loan;
  std::string accountId;    // "" when not linked
  std::string accountName;  // the account's description when linked
  bool liability() const { return isLiabilityCode(code); }
  static bool isLiabilityCode(std::string_view code) { return !code.empty() && code[0] == '2'; }
};

struct NetWorthMonth {
  core::LoanDate day;  // the day of the month's last save
  long assets = 0;
  long liabilities = 0;
  long netWorth() const { return assets - liabilities; }
};

struct AssetLiabilityDisk {
  std::vector<AssetItem> items;
  std::vector<NetWorthMonth> history;  // oldest first, one a month
  int historyRoom = kHistoryFileBytes / kHistoryBlock;
  std::int16_t countSecond = 0;  // ARECORD.CNT's integers 2 and 3
  std::int16_t countThird = 0;
};

struct AssetDiskError {
  platform::DosError error = platform::kOk;
  std::string message;  // one line for the user; empty when all went well
  explicit operator bool() const { return error != platform::kOk || !message.empty(); }
};

// ---- the number and date forms

// A value's 10 characters (bytes 87-88 then 55-62, or 89-90 then 79-86).
// Values outside kMinItemValue..kMaxItemValue are clamped.
std::string itemValueText(long cents);
// Nothing when it is not in that form; blanks read as 0.
std::optional<long> itemValueOf(std::string_view text);
// MMDDYY of a date, and back: the year of two digits is the one nearest to
// `todayYear`. Nothing for a field that is not a date.
std::string mmddyy(const core::LoanDate& d);
std::optional<core::LoanDate> dateOfMmddyy(std::string_view text, int todayYear);
// "MM-DD-YYYY" (the shared state's todayDate) as a date, and back.
std::string longDateText(const core::LoanDate& d);
std::optional<core::LoanDate> dateOfLongText(std::string_view text);

// ---- the files

struct AssetDiskFiles {
  std::string count;    // ARECORD.CNT
  std::string items;    // ASSTLIAB.DAT
  std::string general;  // ALGENRL.INF (may be empty: no loans, no links)
  std::string search;   // ALSSEARC.DAT (may be empty: no history)
};

// The model of the files' bytes; `out` is filled only when all of it
// reads. The message names the file and record that does not.
AssetDiskError decodeAssetLiabilityDisk(const AssetDiskFiles& files, int todayYear, AssetLiabilityDisk& out);
// The files' bytes of the model; an error message when the model does not
// fit the files (too many items, loans and links, a value out of range).
AssetDiskError encodeAssetLiabilityDisk(const AssetLiabilityDisk& disk, AssetDiskFiles& out);

// Reads the disk in `drive` (ARECORD.CNT and ASSTLIAB.DAT must be there;
// ALGENRL.INF and ALSSEARC.DAT may be missing).
AssetDiskError loadAssetLiabilityDisk(const platform::Drives& drives, char drive, int todayYear,
                                      AssetLiabilityDisk& out);
AssetDiskError saveAssetLiabilityDisk(const platform::Drives& drives, char drive, const AssetLiabilityDisk& disk);

// ---- values and totals

// An item's value on `day`: a loan's balance after the payments due by
// then; otherwise the latest valuation dated on or before `day`. Nothing
// when `day` lies before both valuations.
std::optional<long> valueOn(const AssetItem& item, const core::LoanDate& day, int todayYear);
// The value shown for today: a loan's balance today, else the value.
long currentValue(const AssetItem& item, const core::LoanDate& today);

struct Totals {
  long assets = 0;
  long liabilities = 0;
  long netWorth() const { return assets - liabilities; }
};
Totals currentTotals(const AssetLiabilityDisk& disk, const core::LoanDate& today);

// Keeps today's totals as the month's entry: a later save in the same month
// replaces it; a full history drops its oldest month.
void recordMonth(AssetLiabilityDisk& disk, const core::LoanDate& today);

// A new value as of `day`: the old value becomes the earlier one.
void revalue(AssetItem& item, long cents, const core::LoanDate& day);
// Loan items brought to their balance on `today` (revalued where it
// changed).
void updateLoanValues(AssetLiabilityDisk& disk, const core::LoanDate& today);

}  // namespace formats
