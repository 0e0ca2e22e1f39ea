// The category and subcategory pick lists: a box of titles at rows 6 on,
// columns 16 to 37, with a highlighted cursor that wraps at both ends.
#pragma once

#include <string>

#include "common/session.h"

namespace reports {

// Key lines of the lists, as the modules show them.
std::string selectCategoryKeyLine(const common::Session& s, const std::string& escText);
std::string selectSubcategoryKeyLine(const common::Session& s);

// Categories 1 to 14 (box rows 6 to 21). Returns the chosen category, or 0
// after Esc. The cells under the box are put back either way.
int pickCategory(common::Session& s, const std::string& keyLine);
// Subcategories 1 to 10 of `category` (box rows 6 to 17), likewise.
int pickSubcategory(common::Session& s, int category, const std::string& keyLine);

}  // namespace reports
