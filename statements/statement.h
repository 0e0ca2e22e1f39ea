// What the three statement readers give back: the statement's account
// number and its transactions, in the file's order.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace statements {

struct Date {
  int year = 0;  // four digits
  int month = 0;
  int day = 0;
};

// Day first (31/12/2026) or month first (12/31/2026).
enum class DateOrder { Unknown, DayFirst, MonthFirst };

struct StatementTransaction {
  std::string where;        // "line 12" or "transaction 3", for messages
  Date date;
  long long cents = 0;      // above zero money in, below zero money out
  std::string description;  // as the file has it (UTF-8 or a single-byte code page)
  std::string checkNumber;  // "" when none
  std::string fitid;        // OFX only; "" when none
  std::optional<long long> balanceAfter;  // a CSV's balance column, when it has one
};

struct Statement {
  std::string accountNumber;  // "" when the file names none
  bool fromOfx = false;
  bool card = false;          // a card's statement by its own word (OFX CCSTMTRS, a CSV header)
  std::string currency;       // ISO 4217 as the file gives it, "" when it does not
  std::vector<StatementTransaction> transactions;
  // The balance the bank gives at the end of the statement and its date.
  std::optional<long long> closingCents;
  Date closingDate;
  // Lines read but not transactions: "Pending" dates, balance lines.
  int pendingLeftOut = 0;
  int balanceLinesLeftOut = 0;
  // The order of day and month its dates were read in; Unknown when no
  // date needed one (QIF and CSV without date-format=).
  DateOrder dateOrder = DateOrder::Unknown;
};

// Each reader returns false with one line naming the line or transaction
// at fault.
using ReadError = std::string;

}  // namespace statements
