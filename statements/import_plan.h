// A bank statement brought into a transaction data disk in two steps: the
// plan reads everything and decides everything (account, index codes,
// duplicates, the records and balances) without writing a byte; apply
// writes the plan in an order that leaves the disk as it was or as planned.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/drives.h"

namespace statements {

struct ImportRequest {
  std::string statementName;   // file name, for its extension and messages
  std::string statementBytes;  // the whole file
  std::string accountId;       // "" lets the statement's account number or a sole account decide
  std::string csvMapping;      // "" uses the file's header or the mapping remembered for the account
};

// One statement transaction as the preview shows it.
struct PreviewRow {
  std::string where;        // "line 12" or "transaction 3": how messages name it
  std::string date;         // MM/DD/YY
  std::string description;  // the record's 30 characters, code page 437
  long cents = 0;           // above zero money in, below zero money out
  std::string code;         // the index code the rules gave, "0000" when none did
  bool duplicate = false;   // already on the disk: not written
};

struct ImportPlan {
  char drive = 'B';
  std::string accountId;  // 2 characters
  int slot = 0;           // 1 to 15
  std::vector<PreviewRow> rows;  // every transaction, in statement order

  int imported = 0;     // records to be written
  int duplicates = 0;   // rows skipped as already on the disk
  int withoutCode = 0;  // records to be written with code 0000

  // What apply writes.
  int oldCount = 0;
  std::vector<std::string> records;  // 128 bytes each, appended after oldCount
  std::string generalInf;            // the whole new GENERAL.INF
  std::string fitidFile;             // the whole new FITIDS.TXT ("" when unchanged)
  std::string mappingFile;           // the whole new CSVMAPS.TXT ("" when unchanged)

  // The command's line: "imported N, duplicates skipped M, without index code K".
  std::string summary() const;
};

// Reads the statement and the disk in `drive` and plans the import. On a
// refusal returns false with one line naming the line or transaction at
// fault; nothing is ever written here.
bool plan(const platform::Drives& drives, char drive, const ImportRequest& request,
          ImportPlan& out, std::string& error);

// Writes the plan: the new records past the old count, then a journal of
// the small files, then GENERAL.INF, the FITID and mapping files and last
// TRECORD.CNT, then the journal goes. A failure part way leaves the disk
// as before (the count is unchanged) or, once the journal stands, as after
// at the next finishInterruptedImport. Returns false with one line.
bool apply(const platform::Drives& drives, const ImportPlan& plan, std::string& error);

// Completes an import that was cut off after its journal was written
// (IMPORTJN.DAT on the disk): every reader of the disk that writes calls
// it first. False with one line when the journal cannot be replayed.
bool finishInterruptedImport(const platform::Drives& drives, char drive, std::string& error);

}  // namespace statements
