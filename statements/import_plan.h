// A bank statement brought into a transaction data disk in two steps: the
// plan reads everything and decides everything (account, index codes,
// duplicates, the records) without writing a byte; apply writes it in an
// order that leaves the disk as it was or as planned.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/expected.h"
#include "formats/transaction_book.h"
#include "platform/drives.h"
#include "statements/statement.h"

namespace statements {

struct ImportRequest {
  std::string statementName;   // file name, for its extension and messages
  std::string statementBytes;  // the whole file
  std::string accountId;       // "" lets the statement's account number or a sole account decide
  std::string csvMapping;      // "" uses the file's header or the mapping remembered for the account
  std::string dateFormat;      // a date-format= pattern for CSV and QIF; "" lets the dates decide
};

// One statement transaction as the preview shows it.
struct PreviewRow {
  std::string where;        // "line 12" or "transaction 3": how messages name it
  std::string date;         // MM/DD/YY
  std::string description;  // the record's 30 characters, code page 437
  long cents = 0;           // above zero money in, below zero money out
  std::string code;         // the index code the rules gave, "0000" when none did
  bool duplicate = false;   // already on the disk: not written
  // A record typed by hand that this line clears instead of a new record
  // (0-based index into the book's records), -1 when none; its date and
  // description for the preview.
  int matchedRecord = -1;
  std::string matchedDate, matchedDescription;
  std::string record;       // the new record's bytes, written when not matched
  bool byClosing = false;   // the record it writes or clears is dated up to the closing date
  bool closingNew = false;  // the new record would be
  std::string matchKey;     // FITIDS.TXT's key of a matched line that has no FITID
};

struct ImportPlan {
  char drive = 'B';
  std::string accountId;  // 2 characters
  int slot = 0;           // 1 to 15
  std::vector<PreviewRow> rows;  // every transaction, in statement order

  int imported = 0;     // records to be written
  int duplicates = 0;   // rows skipped as already on the disk
  int withoutCode = 0;  // records to be written with code 0000
  // The summary's further counts, after its first part, each shown as
  // ", NAME N" when N is not 0.
  struct Count {
    std::string name;
    int n = 0;
  };
  std::vector<Count> counts;
  std::vector<std::string> warnings;  // shown after the counts, each after "; "

  // The balance the statement gives at its end, and its date.
  std::optional<long long> closingCents;
  statements::Date closingDate;

  // Rows that clear a record typed by hand instead of adding one.
  int matched = 0;
  // The account's cleared balance on the closing date before the import,
  // and once the plan is applied.
  long long clearedBefore = 0;
  long long clearedAtClosing() const;
  // "" without a closing balance; else whether the cleared balance agrees:
  // "closing balance 2,545.00 on 06/30/26 agrees with the cleared balance"
  // or "... differs from the cleared balance 2,540.00 by 5.00".
  std::string balanceCheck() const;

  // A file of several accounts: the plans of the accounts after this one,
  // and the statements left out because no account has their number.
  std::vector<ImportPlan> alsoAccounts;
  std::vector<std::string> leftOut;
  // The refusal asks for the date form (the dates read two ways).
  bool askDateForm = false;

  // What apply writes: the new records (their balance fields are the
  // book's), and our own files, whole ("" when unchanged).
  int bookCount = 0;  // the book's record count the plan was made on
  std::vector<formats::TransactionRecord> records;
  std::string fitidFile;    // FITIDS.TXT
  std::string mappingFile;  // CSVMAPS.TXT
  std::string infoFile;     // STMTINFO.TXT

  // The command's line: "imported N, duplicates skipped M, without index
  // code K", the further counts (matched J, ...), the warnings and the
  // closing balance's check; for several accounts the totals, then each
  // account's.
  std::string summary() const;
};

// A statement line matches a record typed by hand when the account, the
// amount and the direction are the same, the record is not cleared, and it
// is dated from kMatchDaysBefore days before the line to kMatchDaysAfter
// after (the bank books later); of several, the nearest in date, then the
// first. One record matches at most one line.
constexpr int kMatchDaysBefore = 7;
constexpr int kMatchDaysAfter = 3;

// Undoes the match of row `row`: the line becomes a new record. False when
// the row is no match.
bool unmatch(ImportPlan& plan, std::size_t row);

// Reads the statement, and RULES.TXT, FITIDS.TXT and CSVMAPS.TXT of the
// disk in `drive` (whose records `book` holds), and plans the import. On a
// refusal returns false with one line naming the line or transaction at
// fault; nothing is written here.
bool plan(const platform::Drives& drives, char drive, const formats::TransactionBook& book,
          const ImportRequest& request, ImportPlan& out, std::string& error);

// Appends the plan's records to the book and saves it (the records beyond
// the old count, then the count that commits them, then GENERAL.INF), then
// writes FITIDS.TXT and CSVMAPS.TXT. A failure or a kill part way leaves
// the disk's records as before or after; FITIDS.TXT only ever names
// records on the disk (a missing line is made up for by the comparison of
// account, date, amount and description). A failure says it in one line.
core::Status apply(const platform::Drives& drives, formats::TransactionBook& book, const ImportPlan& plan);

// One line for a book that did not load.
std::string describeLoadFailure(const formats::BookError& e, char drive);

}  // namespace statements
