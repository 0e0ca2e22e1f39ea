// Transfers between two accounts of a transaction disk, or an account and
// cash: two records, money out of one (a payment) and money in to the other
// (a deposit, its reference starting with "d"), of one date and amount.
// Each takes its whole amount in one distribution group coded 39SS, where SS
// is the slot of the other side (00 cash, 01 to 15 the accounts):
// categories 20 to 39 are no budget categories, so the actual-amount
// transfer skips them without listing them and moving money is never
// counted as income or spending. Category 39, because the asset and
// liability titles of alcat.dat use 10 to 12 and 20 to 21 (2010 is the
// credit cards). The code also finds a record's partner.
#pragma once

#include <string>
#include <string_view>

#include "formats/transaction_book.h"

namespace formats {

constexpr int kTransferCategory = 39;

// "39SS" for the other side's slot (0 cash).
std::string transferCode(int otherSlot);
// The other side's slot of a transfer record (0 cash), -1 when the record
// is no transfer (not one group coded 3900 to 3915).
int transferOtherSlot(const TransactionRecord& record);

struct TransferRequest {
  int fromSlot = 0;  // 0 cash, 1 to 15
  int toSlot = 0;
  std::string date;         // MMDDYY
  long cents = 0;           // 1 to kMaxRecordAmount
  std::string reference;    // of the payment ("" none); the deposit's is "d" and the same
  std::string description;  // "" gives "TRANSFER TO <ID>" and "TRANSFER FROM <ID>"
};

// Why the transfer cannot be made, for the user; empty when it can.
std::string transferProblem(const TransactionBook& book, const TransferRequest& t);
// Adds both records (all or none); their indexes in `fromIndex`, `toIndex`.
std::string addTransfer(TransactionBook& book, const TransferRequest& t, int* fromIndex = nullptr,
                        int* toIndex = nullptr);

// The record (0-based index) that is the other half of record `index`'s
// transfer: in the other side's account, coded with this side's slot, of
// the same date and amount and the other direction; of several such, the
// one in the same place among its equals as this one among its own. -1
// when there is none.
int transferPartner(const TransactionBook& book, int index);

}  // namespace formats
