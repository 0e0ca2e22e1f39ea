// The list of items grouped as assets, then liabilities, with their totals
// and the net worth: shown to look at, or to choose an item from.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/session.h"
#include "formats/asset_liability_disk.h"

namespace modules::worth {

struct ListRow {
  int item = -1;  // index into the disk's items; -1 for a heading or total
  std::string text;  // 80 characters
};

// The rows: headings, items, totals and NET WORTH.
std::vector<ListRow> listRows(const formats::AssetLiabilityDisk& disk);

// Shows the list (rows 3 to 24); Esc ends.
void viewItems(common::Session& s, const formats::AssetLiabilityDisk& disk);
// Shows the list and lets the user choose an item that `allowed` accepts:
// its index, or -1 on Esc (or when no item is allowed, after `none`).
int chooseItem(common::Session& s, const formats::AssetLiabilityDisk& disk, const std::string& instruction,
               const std::function<bool(const formats::AssetItem&)>& allowed, const std::string& none);

}  // namespace modules::worth
