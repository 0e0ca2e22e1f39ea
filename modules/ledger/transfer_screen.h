// TRANSACTIONS > Transfer: money moved between two accounts, or an account
// and cash, in one entry that writes both records; and the register's
// offer to change or delete a transfer's partner with it.
#pragma once

#include "common/session.h"
#include "formats/transaction_book.h"

namespace modules::ledger {

void transferBetweenAccounts(common::Session& s);

// After record `index` was changed to `changed`: when `partner` (found
// before the change) is a record, asks whether it changes too and gives it
// the new date and amount. The book is not saved here.
void followPartnerChange(common::Session& s, formats::TransactionBook& book, int partner,
                         const formats::TransactionFields& changed);
// Before record `index` is deleted: its partner when the user wants it
// deleted too, else -1.
int partnerToDelete(common::Session& s, const formats::TransactionBook& book, int index);

}  // namespace modules::ledger
