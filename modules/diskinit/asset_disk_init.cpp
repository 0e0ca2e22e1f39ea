// An asset/liability data disk: a record for each coded entry of the
// template and the other files empty.
#include <string>

#include "formats/asset_records.h"
#include "formats/transaction_files.h"
#include "formats/transaction_records.h"
#include "modules/diskinit/disk_steps.h"
#include "modules/diskinit/initializations.h"

namespace modules::diskinit {

namespace {

using common::Session;

// The records follow the template's entries in order, K of them for its K
// coded entries.
std::string assetRecords(const formats::AssetTemplate& assets, int count, const std::string& date) {
  std::vector<std::string> records;
  for (int i = 0; i < count && i < int(assets.entries.size()); ++i)
    records.push_back(formats::assetRecord(i + 1, assets.entries[std::size_t(i)], date));
  return formats::joinRecords(records, formats::kAssetRecordLength);
}

bool writeAssetFiles(Session& s, const formats::AssetTemplate& assets, int coded) {
  using namespace formats;
  return writeDataFile(s, "ARECORD.CNT", encodeCount(std::int16_t(coded), 0, 0)) &&
         writeDataFile(s, "ALGENRL.INF", blankRecords(kAssetGeneralRecords, kAssetGeneralLength)) &&
         writeDataFile(s, "ASSTLIAB.DAT", assetRecords(assets, coded, todayMonthDayYear(s))) &&
         writeDataFile(s, "ALSSEARC.DAT", blankRecords(kSearchRecords, kSearchRecordLength)) &&
         writeDataFile(s, "memo.dat", freshMemo());
}

}  // namespace

void initializeAssetDisk(Session& s) {
  if (!askYes(s, "DO YOU WANT TO INITIALIZE AN ASSET/LIABILITY DATA DISK?(Y/N)")) {
    s.screen.clearPromptLine();
    return;
  }
  formats::AssetTemplate assets;
  if (!loadAssetTemplate(s, assets)) return;
  const int coded = formats::codedEntryCount(assets);
  for (bool failed = false;; failed = true) {
    if (!blankDiskReady(s, "ARECORD.CNT",
                        "ASSET/LIAB FILES ARE PRESENT. DO YOU WANT TO WRITE OVER THESE FILES?(Y/N)", failed))
      return;
    if (writeAssetFiles(s, assets, coded)) return;
  }
}

}  // namespace modules::diskinit
