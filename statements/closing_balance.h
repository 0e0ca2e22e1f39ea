// The balance a statement says the account closed at: OFX's LEDGERBAL
// (BALAMT as of DTASOF, read from the file's own text, as the transaction
// dates are: LibOFX's instants can move a day with the time zone), or a
// CSV's Balance column on the last line of the latest day.
#pragma once

#include <optional>
#include <string_view>

#include "statements/statement.h"

namespace statements {

struct ClosingBalance {
  long long cents = 0;
  Date date;
};

std::optional<ClosingBalance> ofxLedgerBalance(std::string_view bytes);
// The transactions' own balances: of the latest date, the last in the
// file's order when the file runs forward in time, the first when it runs
// backward. Nothing when no transaction has one.
std::optional<ClosingBalance> statementBalance(const Statement& st);

}  // namespace statements
