// Finding records of a transaction disk: by text in the description, by
// amount (exact or a range), by date range, by index code, or any of these
// together, across all accounts.
//
// LSTSEARC.DAT keeps the last search's criteria, so that the next search
// starts from them (its layout: docs/file-formats.md, "LSTSEARC.DAT"). What
// does not read so is taken as nothing kept.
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
