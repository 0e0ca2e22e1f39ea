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

struct StatementTransaction {
  std::string where;        // "line 12" or "transaction 3", for messages
  Date date;
  long long cents = 0;      // above zero money in, below zero money out
  std::string description;  // as the file has it (UTF-8 or a single-byte code page)
  std::string checkNumber;  // "" when none
  std::string fitid;        // OFX only; "" when none
  std::optional<long long> balance;  // CSV with a Balance column: the balance after it
};

struct Statement {
  std::string accountNumber;  // "" when the file names none
  bool fromOfx = false;
  std::vector<StatementTransaction> transactions;
};

// Each reader returns false with one line naming the line or transaction
// at fault.
using ReadError = std::string;

}  // namespace statements
