// The statement template reader with the balance sheet it lays out: any
// pair either reads as 66 lines with indexes of four digits or is refused;
// a balance sheet laid out by what reads stays in its pages of 80 columns.
// The input is the text file, a 0 byte, then the index file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/balance_sheet.h"
#include "formats/statement_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = bytes.find('\0');
  const std::string_view text = bytes.substr(0, cut);
  const std::string_view index = cut == std::string_view::npos ? std::string_view() : bytes.substr(cut + 1);
  formats::StatementTemplate t;
  std::string error;
  if (!formats::parseStatementTemplate(text, index, t, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  for (const formats::TemplateLine& l : t.lines)
    if (l.hasCode() && (l.index.size() != 4 || l.code() < 0 || l.code() > 9999)) __builtin_trap();
  formats::AssetLiabilityDisk disk;
  formats::AssetItem item;
  item.code = "1010";
  item.value = {123456, "061526"};
  disk.items = {item};
  item.code = "2999";
  disk.items.push_back(item);
  const formats::BalanceSheet sheet =
      formats::buildBalanceSheet(t, disk, {2026, 6, 15}, formats::NetWorthMonth{{2026, 5, 31}, 1, 2}, 2026);
  const auto lines = formats::sheetText(sheet);
  if (lines.size() % formats::kSheetPageLines != 0) __builtin_trap();
  for (const std::string& line : lines)
    if (line.size() > std::size_t(formats::kSheetWidth)) __builtin_trap();
  return 0;
}
