// Placeholder until the budget files are built.
#include "formats/budget_files.h"

namespace formats {

std::string amountText(float value) { return std::to_string(value); }
std::string encodeTitles(const common::BudgetData&) { return {}; }
std::string encodeAmounts(const std::array<float, common::kAmounts>&) { return {}; }
std::string encodeYear(const std::string& year) { return quotedLine(year); }
ItemStatus decodeTitles(std::string_view, common::BudgetData&) { return ItemStatus::PastEnd; }
ItemStatus decodeAmounts(std::string_view, std::array<float, common::kAmounts>&) {
  return ItemStatus::PastEnd;
}
ItemStatus decodeYear(std::string_view, std::string&) { return ItemStatus::PastEnd; }

}  // namespace formats
