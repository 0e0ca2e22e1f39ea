// The form of one transaction: date, reference, description, amount,
// cleared mark and the split over up to six index codes.
#pragma once

#include <string>

#include "common/session.h"
#include "formats/transaction_book.h"
#include "modules/ledger/transaction_disk.h"

namespace modules::ledger {

// Shows `fields` in the form and lets the user change them. True when
// Enter on the end of the form gave a whole transaction (the split adding
// up to the amount), false on Esc. `heading` is shown on row 3.
bool editTransaction(common::Session& s, const CodeTitles& titles, const std::string& heading,
                     formats::TransactionFields& fields);

}  // namespace modules::ledger
