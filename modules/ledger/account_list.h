// The 15 account slots of GENERAL.INF and the cash row, as a table to
// choose from.
#pragma once

#include <string>

#include "common/session.h"
#include "formats/transaction_book.h"

namespace modules::ledger {

enum class Slots { Open, Free, OpenOrCash };

// Draws the table (rows 4 to 24) and lets the user choose a row of the
// kind asked for: 1 to 15 a slot, 0 cash; -1 on Esc.
int chooseSlot(common::Session& s, const formats::TransactionBook& book, Slots kind,
               const std::string& instruction);
void drawAccountTable(common::Session& s, const formats::TransactionBook& book);

inline constexpr const char* kCarryNote =
    "SLOTS 1 TO 5: ACCOUNTS WHOSE UNCLEARED RECORDS A SECOND DISK CARRIES OVER";

}  // namespace modules::ledger
