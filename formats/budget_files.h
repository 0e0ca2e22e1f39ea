// The four files of the budget data disk: bucat.dat (154 titles),
// buval.dat and acval.dat (1680 amounts each) and year.dat (the year);
// their layout: docs/file-formats.md.
#pragma once

#include <initializer_list>
#include <string>

#include "core/expected.h"
#include "core/shared_state.h"
#include "formats/text_items.h"
#include "platform/drives.h"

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

// ---- the disk

enum class BudgetFile { Titles, Budget, Actual, Year };
inline constexpr const char* kBudgetFileNames[] = {"bucat.dat", "buval.dat", "acval.dat", "year.dat"};
inline const char* fileName(BudgetFile f) { return kBudgetFileNames[int(f)]; }
inline constexpr std::initializer_list<BudgetFile> kAllBudgetFiles = {BudgetFile::Titles, BudgetFile::Budget,
                                                                     BudgetFile::Actual, BudgetFile::Year};

// The one reader of the budget data disk: reads and decodes `files` of the
// drive in the order given into `out`, stopping at the first failure. A
// failure carries the drive's DOS error, or 62 for a file cut short and 72
// for a damaged one, and names the file (where); each file already decoded
// stays in `out`, so decode into a copy.
core::Status readBudgetFiles(const platform::Drives& drives, char drive, std::initializer_list<BudgetFile> files,
                             core::BudgetData& out);

}  // namespace formats
