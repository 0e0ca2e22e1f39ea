/*
 * Converts the asset/liability template between stored text items and an in-memory list, and
 * builds fixed-width records from single entries. Both readers take the row count first and then
 * the entries in order: decodeAssetTemplate gives up at the first bad item, while
 * readableAssetEntries keeps what it has. encodeAssetTemplate writes the same order back.
 */
#include "formats/asset_records.h"

#include <cmath>
#include <cstdio>

#include "core/basic_number.h"
#include "formats/transaction_records.h"

namespace formats {

ItemStatus decodeAssetTemplate(std::string_view bytes, AssetTemplate& out) {
  ItemReader reader(bytes);
  double count = 0;
  if (ItemStatus st = reader.readNumber(count); st != ItemStatus::Ok) return st;
  // The floor test turns away a count such as 2.5 before it sizes the vector; a count of 3 makes
  // room for 30 entries.
  if (count < 0 || count > kAssetTemplateRows || count != std::floor(count))
    return ItemStatus::NotANumber;
  std::vector<std::string> entries(std::size_t(count) * kEntriesPerRow);
  for (std::string& entry : entries)
    if (ItemStatus st = reader.readText(entry); st != ItemStatus::Ok) return st;
  out.entries = std::move(entries);
  return ItemStatus::Ok;
}

std::vector<std::string> readableAssetEntries(std::string_view bytes) {
  ItemReader reader(bytes);
  double rows = 0;
  std::vector<std::string> entries;
  if (reader.readNumber(rows) != ItemStatus::Ok || rows < 0 || rows > kAssetTemplateRows) return entries;
  for (int i = 0; i < int(rows) * kEntriesPerRow; ++i) {
    std::string entry;
    if (reader.readText(entry) != ItemStatus::Ok) break;
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string encodeAssetTemplate(const AssetTemplate& assets) {
  std::string out = numberLine(assets.rows());
  for (const std::string& entry : assets.entries) out += quotedLine(entry);
  return out;
}

bool isCodedEntry(const std::string& entry) { return core::basicValue(entry) != 0; }

int codedEntryCount(const AssetTemplate& assets) {
  int count = 0;
  for (const std::string& entry : assets.entries)
    if (isCodedEntry(entry)) ++count;
  return count;
}

std::string assetRecord(int number, std::string_view entry, std::string_view monthDayYear) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  // Starting from blanks leaves columns 87 to 90, which no field below covers, blank.
  std::string record(kAssetRecordLength, ' ');
  setField(record, 1, 4, digits);
  // substr throws when its start lies past the end, so the length is tested first. Of "1234
  // House", "House" goes here and "1234" to columns 69 to 72.
  setField(record, 5, 54, entry.size() > 5 ? entry.substr(5) : std::string_view());
  setField(record, 55, 62, "     000");
  setField(record, 63, 68, monthDayYear);
  setField(record, 69, 72, entry.substr(0, 4));
  setField(record, 73, 78, monthDayYear);
  setField(record, 79, 86, "     000");
  return record;
}

}  // namespace formats
