// The transaction disk as a plain-text accounting journal that hledger and
// ledger read: one transaction per record, its splits as postings.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "formats/auto_transactions.h"
#include "formats/reconciliations.h"
#include "formats/transaction_records.h"

namespace commands {

struct TransactionDisk {
  std::array<formats::AccountRecord, formats::kAccountSlots> accounts{};
  std::vector<formats::TransactionRecord> records;  // as TRECORD.CNT counts them
  core::BudgetData titles;                        // trcat.dat: the category titles
  std::vector<std::string> assetEntries;            // alcat.dat: "2010 Credit Card Balances"
  std::map<std::string, std::string> currencies;    // account ID: its statements' currency (STMTINFO.TXT)
  std::vector<formats::Reconciliation> reconciliations;  // RECONCIL.TXT
  std::string reconciliationProblem;                 // its first damaged line, "" when none
  // AUTOTR.DAT's kept records, written as periodic transactions (today
  // bounds the occurrences a period cannot say, see export_periodic.h).
  std::vector<formats::AutoTransaction> automatic;
  formats::Day today;
};

// The currencies that STMTINFO.TXT keeps ("ID currency=EUR" lines).
void readStatementCurrencies(std::string_view bytes, TransactionDisk& disk);

// Accounts: an account of GENERAL.INF is Assets:<its description> (cash is
// Assets:Cash); a split to category 1 is Income:<subcategory>, to 2 to 14
// Expenses:<category>:<subcategory>, to an asset or liability code of
// alcat.dat Assets:<title> or Liabilities:<title>. A code that names none
// of these, and whatever of a record's amount its splits leave over, go to
// Unassigned. A deposit (reference "d") brings money into its account, any
// other record takes it out; a balance record ("b") opens its account at
// the balance it holds, against Equity:Opening Balances; an account without
// one opens, on the day of its first record, at the opening balance of its
// GENERAL.INF record (or, where that is blank, at what its records leave
// unexplained of its balance field). An account whose statements gave a
// currency other than USD has its postings in it ("-12.34 EUR"), the others
// in dollars ("$-12.34"). Cleared records
// are marked "*". Records moved to a second disk are left out (they are on
// that disk); a record without a readable date is left out with a comment
// saying so, one without a readable amount stands for its splits. Each
// kept reconciliation becomes a balance assertion at the end of its day:
// the account's register balance then, which both tools check. `todayYear` gives two-digit years their
// century: the one nearest to it.
// A balance record ("b", a continuing disk's "Transferred Balance") is a
// balance assignment at the end of its day, so that the journals of a
// chain of disks, one after the other, give the chain's balances.
std::string journal(const TransactionDisk& disk, int todayYear);

struct NamedDisk {
  std::string name;  // shown in the journal
  TransactionDisk disk;
};
// The journals of several disks as one, in date order: a disk that starts
// a chain before the continuing disks, these by the date of their
// transferred balances; a disk of no chain by its first record's date.
std::string chainJournal(std::vector<NamedDisk> disks, int todayYear);

}  // namespace commands
