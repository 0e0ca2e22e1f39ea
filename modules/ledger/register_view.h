// The register of one account or of cash: its records in date order with
// the running balance; add, change and delete a transaction.
#pragma once

#include <string>
#include <vector>

#include "common/session.h"
#include "formats/transaction_book.h"

namespace modules::ledger {

// The ACCOUNTS > register item: choose the account (or cash), then its
// register until Esc.
void accountRegister(common::Session& s);
// The register of record `record`'s account, that record current, until
// Esc (the search's Enter).
void registerOfRecord(common::Session& s, formats::TransactionBook& book, int record);

// The register's screen values (public for the benchmark and the tests).
struct Register {
  std::string id;  // two blanks: cash
  int slot = 0;    // 0: cash
  std::vector<formats::RegisterLine> lines;
  int top = 0;      // first line shown
  int current = 0;  // highlighted line
};

inline constexpr int kRegisterRows = 18;  // rows 6 to 23

// Lines of the book's account in date order, the last one current.
Register openRegister(const formats::TransactionBook& book, int slot);
// Rows 3 to 24: the account, the headings, a frame of lines, the status.
void drawRegister(common::Session& s, const formats::TransactionBook& book, const Register& r);

}  // namespace modules::ledger
