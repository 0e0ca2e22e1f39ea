// Print Category Amounts: every category and subcategory with its index
// code and its budget or actual amount over a run of months, as two
// 66-line pages.
#pragma once

#include <string>
#include <vector>

#include "common/session.h"
#include "core/shared_state.h"
#include "modules/budmenu/month_list.h"

namespace modules::budmenu {

enum class AmountKind { Budget, Actual };

struct ListingLine {
  std::string text;
  bool amountLine = false;  // a subcategory or total line: Esc is looked for after it
};

// The 132 lines of the listing, without their line ends.
std::vector<ListingLine> categoryListing(const core::BudgetData& data, AmountKind kind,
                                         const MonthRange& months);

// A right-aligned amount field with a comma before every group of three
// digits that has a digit before it, in the same width; the field's width
// of "*" when the commas leave no room.
std::string withThousands(const std::string& field);

void printCategoryAmounts(common::Session& s);

}  // namespace modules::budmenu
