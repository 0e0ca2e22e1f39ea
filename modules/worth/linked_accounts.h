// Items linked to accounts of the transaction data disk: the link, and the
// update that takes the linked accounts' balances as of today from that
// disk (asked for in the data drive, then the asset/liability disk again).
// An asset takes the account's balance; a liability (a card, a credit
// line) takes what is owed: the balance with its sign turned.
#pragma once

#include "common/session.h"

namespace modules::worth {

void linkAccount(common::Session& s);
void updateFromTransactionDisk(common::Session& s);

}  // namespace modules::worth
