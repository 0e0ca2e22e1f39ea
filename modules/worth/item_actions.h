// The item actions of the ITEMS menu: add, revalue, rename, delete. Each
// reads the disk, changes one item and saves the disk at once.
#pragma once

#include <optional>
#include <string>

#include "common/session.h"
#include "core/loan_schedule.h"

namespace modules::worth {

void showItems(common::Session& s);
void addItem(common::Session& s);
void revalueItem(common::Session& s);
void renameItem(common::Session& s);
void deleteItem(common::Session& s);

// What the field checks say (also used by the loan and link screens).
std::string valueRefusal(const std::string& text);
// A date field MMDDYY: nothing when it is not a date.
std::optional<core::LoanDate> fieldDate(const std::string& text, int todayYear);
inline const std::string kNotADate = "TYPE THE DATE AS MMDDYY, FOR EXAMPLE 061526";

}  // namespace modules::worth
