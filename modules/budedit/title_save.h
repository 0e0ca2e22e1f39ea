// Saving the titles when the title editor ends: bucat.dat on the budget data
// disk, then, if the user wants, trcat.dat on the transaction data disk,
// which indexes its transactions by the same categories.
#pragma once

#include "modules/budedit/editor.h"

namespace modules::budedit {

// Nothing is written and nothing asked unless a title was changed.
void saveTitles(Editor& editor);

// trcat.dat on the data drive: until the file is found there, and after any
// failed write, the user is asked for the transaction data disk.
void writeTransactionTitles(common::Session& s);

}  // namespace modules::budedit
