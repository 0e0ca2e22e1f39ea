// The two views of budview; each returns when the user leaves it.
#pragma once

#include "common/session.h"

namespace modules::budview {

// The month range box, the category table and its subcategory tables.
void viewByCategory(common::Session& s);
// The Net Income month table, category by month and subcategory by month.
void viewByMonth(common::Session& s);

}  // namespace modules::budview
