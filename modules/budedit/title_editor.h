// Modify Category Titles: the category titles are edited in place in the
// table, the subcategory titles in the window of a category.
#pragma once

#include "modules/budedit/editor.h"

namespace modules::budedit {

// Runs until Esc at the category level, then saves the titles when one was
// changed and offers to copy them to the transaction data disk.
void runTitleEditor(Editor& editor);

}  // namespace modules::budedit
