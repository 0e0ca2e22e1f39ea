// The program disk's asset/liability template and the records built from it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/asset_records.h"

// Decodes a template, builds a record of fixed length for its coded entries and checks that the
// template still decodes once encoded. Bytes that do not decode end the run quietly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  formats::AssetTemplate t;
  if (formats::decodeAssetTemplate(bytes, t) != formats::ItemStatus::Ok) return 0;
  if (t.rows() > formats::kAssetTemplateRows) __builtin_trap();
  int coded = formats::codedEntryCount(t);
  int number = 0;
  for (const std::string& entry : t.entries) {
    // Records are numbered from 1 and stop at the coded count: with 2 coded entries, the third
    // ends the loop.
    if (number >= coded) break;
    if (formats::assetRecord(++number, entry, "061526").size() != std::size_t(formats::kAssetRecordLength))
      __builtin_trap();
  }
  formats::AssetTemplate again;
  if (formats::decodeAssetTemplate(formats::encodeAssetTemplate(t), again) != formats::ItemStatus::Ok)
    __builtin_trap();
  return 0;
}
