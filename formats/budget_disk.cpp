// Placeholder until the budget disk procedures are built.
#include "formats/budget_disk.h"

namespace formats {

bool loadBudgetData(common::Session&) { return true; }
void saveTitlesAndBudget(common::Session&) {}
void saveBudgetAmounts(common::Session&) {}
void saveTitles(common::Session&) {}
bool saveActualAmounts(common::Session&, const std::array<float, common::kAmounts>&,
                       const std::string&) {
  return true;
}

}  // namespace formats
