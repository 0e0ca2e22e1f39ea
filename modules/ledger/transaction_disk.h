// The transaction data disk in the data drive, through the error trap:
// every action loads the disk afresh and saves what it changed at once.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/data_disks.h"
#include "common/session.h"
#include "formats/transaction_book.h"

namespace modules::ledger {

using common::kTransactionDisk;

// The book is read with common::readTransactionBook. Saves the book; after a failure the disk prompt and a new try. False on
// Esc (the disk then holds what it held before the change).
bool saveBook(common::Session& s, formats::TransactionBook& book);

// The category titles of the disk (trcat.dat): category 1 to 14, line 1
// the category, lines 2 to 11 its subcategories.
struct CodeTitles {
  std::array<std::string, 154> lines{};
  bool read = false;
  // "HOUSING / Rent" for "0201"; empty for a code outside the table.
  std::string describe(std::string_view code) const;
  const std::string& title(int category, int line) const {
    return lines[std::size_t((category - 1) * 11 + (line - 1))];
  }
};
// Reads trcat.dat; a disk without it leaves the titles blank.
CodeTitles readCodeTitles(common::Session& s);

// Appends "CODE  TEXT" to RULES.TXT of the data drive. False on a failure.
bool appendRule(common::Session& s, std::string_view code, std::string_view text);

// Today's date from the shared state as MMDDYY.
std::string todayMmddyy(const common::Session& s);

}  // namespace modules::ledger
