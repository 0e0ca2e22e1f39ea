// The asset/liability template alcat.dat and the records of a new
// asset/liability data disk (their layouts: docs/file-formats.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/text_items.h"

namespace formats {

constexpr int kAssetTemplateRows = 50;  // the most rows a template has
constexpr int kEntriesPerRow = 10;
constexpr int kAssetRecordLength = 90;   // ASSTLIAB.DAT
constexpr int kAssetGeneralLength = 40;  // ALGENRL.INF
constexpr int kAssetGeneralRecords = 160;
constexpr int kAssetTitleWidth = 50;

struct AssetTemplate {
  std::vector<std::string> entries;  // row by row, 10 a row
  int rows() const { return int(entries.size()) / kEntriesPerRow; }
};

// Fills `out` only when the whole template reads: a whole row count from 0
// to 50 (NotANumber otherwise), then every entry.
ItemStatus decodeAssetTemplate(std::string_view bytes, AssetTemplate& out);
// The entries as far as they read, for a reader that only names the codes
// (budget export): a row count from 0 to 50 (a fraction dropped), then
// entries up to the first that does not read. Nothing when the count does
// not read.
std::vector<std::string> readableAssetEntries(std::string_view bytes);
// The count as a plain number line, then each entry as a quoted line.
std::string encodeAssetTemplate(const AssetTemplate& assets);

// A coded entry is one whose leading numeric value is not 0; an empty
// entry reads as 0.
bool isCodedEntry(const std::string& entry);
int codedEntryCount(const AssetTemplate& assets);

// Record `number` of ASSTLIAB.DAT built from a template entry, dated
// `monthDayYear` (6 digits).
std::string assetRecord(int number, std::string_view entry, std::string_view monthDayYear);

}  // namespace formats
