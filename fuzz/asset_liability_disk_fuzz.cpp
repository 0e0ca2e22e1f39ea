// The asset/liability data disk's reader: any four files either read or
// are refused; what reads is written back and reads the same, and its
// balance sheet and history stay in their bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/asset_liability_disk.h"
#include "formats/balance_sheet.h"

namespace {

// The input cut into the four files at the first three 0xFF bytes.
formats::AssetDiskFiles split(std::string_view bytes) {
  formats::AssetDiskFiles f;
  std::string* parts[] = {&f.count, &f.items, &f.general, &f.search};
  for (int i = 0; i < 4; ++i) {
    const std::size_t at = i < 3 ? bytes.find('\xFF') : std::string_view::npos;
    *parts[i] = std::string(bytes.substr(0, at));
    bytes = at == std::string_view::npos ? std::string_view() : bytes.substr(at + 1);
  }
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const formats::AssetDiskFiles files = split(std::string_view(reinterpret_cast<const char*>(data), size));
  formats::AssetLiabilityDisk disk;
  if (formats::decodeAssetLiabilityDisk(files, 2026, disk)) return 0;
  if (int(disk.items.size()) > formats::kMaxAssetItems) __builtin_trap();
  for (const formats::AssetItem& item : disk.items)
    if (item.value.cents > formats::kMaxItemValue || item.value.cents < formats::kMinItemValue) __builtin_trap();
  formats::AssetDiskFiles written;
  if (formats::encodeAssetLiabilityDisk(disk, written)) return 0;  // more loans and links than the file holds
  if (written.items.size() != disk.items.size() * formats::kAssetRecordLength) __builtin_trap();
  formats::AssetLiabilityDisk again;
  if (formats::decodeAssetLiabilityDisk(written, 2026, again)) __builtin_trap();
  if (again.items.size() != disk.items.size() || again.history.size() > std::size_t(again.historyRoom))
    __builtin_trap();
  for (std::size_t i = 0; i < disk.items.size(); ++i) {
    const formats::AssetItem& a = disk.items[i];
    const formats::AssetItem& b = again.items[i];
    if (a.value.cents != b.value.cents || a.earlier.cents != b.earlier.cents || a.code != b.code ||
        a.loan.has_value() != b.loan.has_value())
      __builtin_trap();
  }
  formats::recordMonth(again, {2026, 6, 15});
  formats::updateLoanValues(again, {2026, 6, 15});
  formats::StatementTemplate t;
  const formats::BalanceSheet sheet = formats::buildBalanceSheet(t, again, {2026, 6, 15}, again.history.back(), 2026);
  const std::vector<std::string> page = formats::sheetText(sheet);
  if (page.empty() || page.size() % formats::kSheetPageLines != 0) __builtin_trap();
  for (const std::string& line : page)
    if (line.size() > std::size_t(formats::kSheetWidth)) __builtin_trap();
  return 0;
}
