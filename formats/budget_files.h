// The four files of the budget data disk: bucat.dat (154 titles),
// buval.dat and acval.dat (1680 amounts each) and year.dat (the year);
// their layout: docs/file-formats.md.
#pragma once

#include <string>

#include "core/shared_state.h"
#include "formats/text_items.h"

namespace formats {

// The shortest decimal text that reads back to the same single-precision
// value: no blanks, "0" for zero, a point only with a fraction, exponent
// form only where needed.
std::string budgetAmountText(float value);

std::string encodeTitles(const core::BudgetData& data);   // bucat.dat (and trcat.dat)
std::string encodeAmounts(const std::array<float, core::kAmounts>& amounts);
std::string encodeYear(const std::string& year);

// Each decoder fills its member only when the whole file reads; on a fault
// it leaves `out` unchanged.
ItemStatus decodeTitles(std::string_view bytes, core::BudgetData& out);
ItemStatus decodeAmounts(std::string_view bytes, std::array<float, core::kAmounts>& out);
ItemStatus decodeYear(std::string_view bytes, std::string& out);

}  // namespace formats
