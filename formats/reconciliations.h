// RECONCIL.TXT: the reconciliations with the bank kept on a transaction
// disk, one a line, in the order they were made (the line's form:
// docs/file-formats.md, "RECONCIL.TXT"). Lines starting with "#" and blank
// lines are ignored; a line of another form is damaged and named, and the
// others still read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/auto_transactions.h"
#include "formats/transaction_book.h"

namespace formats {

inline constexpr const char* kReconciliationFile = "RECONCIL.TXT";

struct Reconciliation {
  std::string accountId = "  ";
  Day date;
  long statementCents = 0;
  long registerCents = 0;
};

// The lines that read; `problem` names the first that does not ("line 3 of
// RECONCIL.TXT is not ID DATE STATEMENT REGISTER"), empty when all read.
std::vector<Reconciliation> decodeReconciliations(std::string_view bytes, std::string* problem = nullptr);
std::string encodeReconciliation(const Reconciliation& r);  // one line, CR LF

// ---- the sums a reconciliation works with

// The date as dateKey() gives a record's: two-digit year, month, day.
int dayKey(const Day& d);
// The balance of the account (or cash) from its cleared records dated up
// to `through`, plus the records `marked` (indexes into the book's records);
// a balance record ("b") sets it, as it sets the register's balance.
long clearedBalance(const TransactionBook& book, std::string_view id, const Day& through,
                    const std::vector<int>& marked = {});
// The register's balance at the end of `through`.
long balanceOn(const TransactionBook& book, std::string_view id, const Day& through);

}  // namespace formats
