// Finding records of a transaction disk: by text in the description, by
// amount (exact or a range), by date range, by index code, or any of these
// together, across all accounts.
//
// LSTSEARC.DAT (3000 records of 2 bytes, 6000 bytes in all) keeps the last
// search's criteria, so that the next search starts from them:
//
//   bytes    width  field
//   1-30     30     text looked for in the description, blanks after it
//   31-40    10     smallest amount, "1234.56", left-aligned; blanks: none
//   41-50    10     largest amount, the same
//   51-56    6      first date, MMDDYY; blanks: none
//   57-62    6      last date, MMDDYY
//   63-66    4      index code (4 digits) or category (2 digits, 2 blanks)
//   67-6000         blanks
//
// A file of blanks, as a new disk has it, keeps nothing. What does not read
// as above is taken as nothing kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/auto_transactions.h"
#include "formats/transaction_book.h"

namespace formats {

inline constexpr const char* kSearchFile = "LSTSEARC.DAT";

struct SearchCriteria {
  std::string text;                     // case ignored; "" any
  std::optional<long> amountFrom, amountTo;  // cents of the record's amount
  std::optional<Day> dateFrom, dateTo;
  std::string code;                     // "0401", or "04" a category; "" any
  bool empty() const {
    return text.empty() && !amountFrom && !amountTo && !dateFrom && !dateTo && code.empty();
  }
};

// The records (0-based indexes) that meet every criterion, in date order,
// equal dates in record order; balance records are never found. Two-digit
// years are read as the years nearest `nearYear`.
std::vector<int> searchRecords(const TransactionBook& book, const SearchCriteria& c, int nearYear);

std::string encodeSearchFile(const SearchCriteria& c);
SearchCriteria decodeSearchFile(std::string_view bytes, int nearYear);

}  // namespace formats
