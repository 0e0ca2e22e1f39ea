// The balance sheet: the template pair ba.st/ba.idx filled from the
// asset/liability disk, as the lines of its printed page. Shared by the
// balance module (screen and printer) and `budget report ... balance-sheet`.
//
// A line without an index is text; what an index names (an item code or a
// total): docs/file-formats.md, "Statement templates".
// Items whose code no line names still count in the totals; they are listed
// under a line of their own after the template's last line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/loan_schedule.h"
#include "formats/asset_liability_disk.h"
#include "formats/statement_template.h"

namespace formats {

constexpr int kSheetPageLines = 66;
constexpr int kSheetWidth = 80;
inline const std::string kUnlistedHeading = "ITEMS THAT NO LINE OF THE TEMPLATE NAMES";

struct SheetLine {
  std::string text;  // the template's text
  std::string code;  // "" for a line of text
  bool total = false;
  std::optional<long> value;    // cents, on the sheet's date
  std::optional<long> earlier;  // on the second date; none where not known
  std::optional<long> change() const {
    if (!value || !earlier) return std::nullopt;
    return *value - *earlier;
  }
};

struct BalanceSheet {
  core::LoanDate day;
  std::optional<NetWorthMonth> second;  // the history's month compared with
  std::vector<SheetLine> lines;         // the template's lines, then any unlisted
  int unlistedItems = 0;                // items whose code no line names
  Totals totals;
};

// The sheet on `day`, compared (optionally) with a month of the history:
// its item lines by the items' values on that month's day, its total lines
// by the month's saved totals.
BalanceSheet buildBalanceSheet(const StatementTemplate& t, const AssetLiabilityDisk& disk, const core::LoanDate& day,
                               const std::optional<NetWorthMonth>& second, int todayYear);

// The printed lines (80 characters at most, trailing blanks dropped), in
// pages of 66 lines.
std::vector<std::string> sheetText(const BalanceSheet& sheet);
// The CSV rows: a heading, then every line with an index: title, code,
// value, earlier value, change.
std::string sheetCsv(const BalanceSheet& sheet);

// "-1,234,567.89"
std::string centsText(long cents);

}  // namespace formats
