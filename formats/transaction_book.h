// The transaction data disk as one model: the 15 accounts of GENERAL.INF,
// the records of TRANSACT.DAT as TRECORD.CNT counts them, the running
// balances in date order, the edits that keep every balance field right,
// and a save in a sound order. Pure bytes: no screen, no session. The
// files' bytes, the opening balance the suite adds to GENERAL.INF and the
// order of a save: docs/file-formats.md, "The transaction data disk".
//
// Money is held in cents (long). A record's amount is never negative; a
// deposit (reference starting with "d") raises the balance, every other
// record lowers it, and a balance record (reference "b", as a second disk
// starts each account) sets it.
//
// An account whose bytes 39-48 do not hold the register's opening balance
// (a disk of another program) opens at its stored balance less its
// records; the next save writes that opening balance before anything else.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"
#include "core/money.h"
#include "formats/transaction_records.h"
#include "platform/dos_error.h"
#include "platform/drives.h"

namespace formats {

constexpr int kMaxTransactionRecords = 32767;    // the count is a 2-byte integer
constexpr long kMaxRecordAmount = 9'999'999;     // 7 digits of cents: 99,999.99
constexpr long kMaxAccountBalance = 999'999'999; // 9,999,999.99
constexpr long kMinAccountBalance = -99'999'999; // -999,999.99: the sign takes a digit
constexpr int kOpeningBalanceFrom = 39;
constexpr int kOpeningBalanceTo = 48;

// ---- the number forms

// GENERAL.INF's 10 characters: 7 digits of whole units, ".", 2 of cents
// ("0001000.00"); a negative balance has "-" as its first character
// ("-000050.25"). Values outside the range are clamped.
std::string accountBalanceText(long cents);
// Nothing when the field is not in that form. A field of blanks (a slot
// never written) reads as 0.
std::optional<long> accountBalanceValue(std::string_view field);

// Bytes 39-48 hold an opening balance as the register writes it (blanks,
// or another program's bytes, do not).
bool holdsOpeningBalance(const AccountRecord& account);

// A record's 9-character balance: the cents right-aligned; a value below 1
// is held as "      000".
std::string recordBalanceText(long cents);
// A record's 7-character amount is core::recordAmount (core/money.h).

// ---- one transaction, as the register edits it

struct Split {
  long cents = 0;
  std::string code;  // 4 digits: category and subcategory
};

struct TransactionFields {
  bool cleared = false;          // byte 1 "R"
  std::string accountId = "  ";  // two blanks: cash
  std::string reference;         // 5 characters; "d..." a deposit
  std::string date;              // MMDDYY
  std::string description;       // 30 characters
  long amount = 0;               // cents, 0 to kMaxRecordAmount
  std::array<Split, kDistributionGroups> splits{};
};

// The fields of a record (unreadable numbers read as 0).
TransactionFields fieldsOf(const TransactionRecord& record);
// The record of the fields; bytes 52-60 (the balance), 127 and 128 are
// taken from `base` (a space and a blank flag for a new record). An empty
// split is written as "    0000000".
TransactionRecord recordOf(const TransactionFields& fields,
                           const TransactionRecord& base = TransactionRecord{});

// Amount of a record's field in cents, 0 when it does not read.
long centsOf(std::string_view field);
bool isDeposit(const TransactionRecord& record);
bool isBalanceRecord(const TransactionRecord& record);
// Moved to a second disk ("A", or the transferred mark) or a "Transferred
// Balance" record ("T"): shown, never changed.
bool isLocked(const TransactionRecord& record);
// The date as a sortable number: year * 10000 + month * 100 + day.
int dateKey(const TransactionRecord& record);

// ---- the disk

inline const std::string kOtherDisk = "THIS IS NOT THE TRANSACTION DISK THE RECORDS WERE READ FROM";

struct BookError {
  platform::DosError error = platform::kOk;
  std::string message;  // one line for the user; empty when all went well
  explicit operator bool() const { return error != platform::kOk || !message.empty(); }
};

// The three record files as the disk holds them: GENERAL.INF's 15
// accounts, TRECORD.CNT's three integers and the records it counts, with
// their balance fields as stored.
struct StoredTransactionDisk {
  std::array<AccountRecord, kAccountSlots> accounts{};
  int count = 0;
  std::int16_t countSecond = 1;
  std::int16_t countThird = 0;
  std::vector<TransactionRecord> records;
};

// The one reader of GENERAL.INF, TRECORD.CNT and TRANSACT.DAT (the book
// and budget export): 15 account records, a count of 6 bytes and not below
// zero, at least as many records as it counts. A failure names the file
// (where); a missing or unreadable file gives its DOS error alone, a
// damaged one kInputPastEnd and a line for the user.
core::Expected<StoredTransactionDisk> readStoredDisk(const platform::Drives& drives, char drive);

// One line of an account's register: the record (0-based index into
// records()) and the balance after it.
struct RegisterLine {
  int record = 0;
  long balance = 0;
};

class TransactionBook {
 public:
  // Reads GENERAL.INF, TRECORD.CNT and TRANSACT.DAT of the drive. A missing
  // file gives its DosError; a damaged one kInputPastEnd and a message. The
  // balance fields are computed afresh (a stale one is mended at the next
  // save).
  static BookError load(const platform::Drives& drives, char drive, TransactionBook& out);
  // The model of a freshly initialized disk (for tests and tools).
  static TransactionBook empty();

  // Writes what changed since load() or the last save, in the order told
  // above, once GENERAL.INF and TRECORD.CNT of the drive show the disk the
  // book was read from (else kOtherDisk and nothing written). On a failure
  // the book keeps its changes, so save() can be tried again.
  BookError save(const platform::Drives& drives, char drive);
  bool unsaved() const;

  // ---- accounts (slots 1 to 15)
  const AccountRecord& account(int slot) const { return accounts_[std::size_t(slot - 1)]; }
  // The slot whose ID is `id`: 1 to 15, 0 for cash ("  "), -1 when none.
  int slotOf(std::string_view id) const;
  long openingBalance(int slot) const;
  // The balance after the account's last record (the balance field).
  long balance(int slot) const;
  long cashBalance() const;
  // Number of records that name the ID.
  int recordsOf(std::string_view id) const;

  // Each returns an empty text when done, else the refusal for the user.
  std::string openAccount(int slot, std::string_view id, std::string_view number,
                          std::string_view description, long openingCents);
  std::string changeAccount(int slot, std::string_view number, std::string_view description);
  // Only while no record names the account.
  std::string closeAccount(int slot);

  // ---- records (0-based indexes; record number = index + 1)
  const std::vector<TransactionRecord>& records() const { return records_; }
  int recordCount() const { return int(records_.size()); }

  // The account's (or cash's) records in date order, balance records
  // first, equal dates in record order, with the balance after each.
  std::vector<RegisterLine> registerOf(std::string_view id) const;

  // Add a record; on success `index` is its position. The balance field and
  // the flag bytes are the book's business.
  std::string add(const TransactionFields& fields, int* index = nullptr);
  std::string change(int index, const TransactionFields& fields);
  std::string remove(int index);
  // Many records at once (an import): all or none. The records' balance
  // fields are computed here.
  std::string appendMany(const std::vector<TransactionRecord>& records);

  // TRECORD.CNT's second and third integers, kept as read.
  std::int16_t countSecond = 1;
  std::int16_t countThird = 0;

 private:
  // What differs from the disk: the records (or their count), the accounts.
  bool recordsUnsaved() const;
  bool accountsUnsaved() const;
  std::string checkFields(const TransactionFields& fields) const;
  // Recomputes the balance fields of the ID's records and of its account;
  // false (nothing changed) when a balance leaves the fields' range.
  bool rebalance(std::string_view id);
  // Writes the lines' balances into the records and the account.
  void applyBalances(std::string_view id, std::vector<RegisterLine> lines);
  bool balancesFit(std::string_view id) const;
  // An account whose bytes 39-48 do not hold the register's form (a disk
  // of another program) opens at its stored balance less its records.
  void deriveOpeningBalances();
  // GENERAL.INF as saved, with those derived opening balances.
  BookError saveDerivedOpenings(const platform::Drives& drives, char drive);
  void setAccountBalance(int slot, long cents);

  std::array<AccountRecord, kAccountSlots> accounts_{};
  std::vector<TransactionRecord> records_;
  // What the disk holds: the count and the accounts as saved; the old bytes
  // of records removed since, to lay out behind the survivors.
  int savedCount_ = 0;
  std::array<AccountRecord, kAccountSlots> savedAccounts_{};
  std::vector<std::string> removed_;
  bool recordsChanged_ = false;
  // The lowest index whose bytes changed since the load or the last save
  // (kNoChange: none); at or past savedCount_, records were only appended.
  static constexpr std::size_t kNoChange = std::size_t(-1);
  std::size_t firstChanged_ = kNoChange;
  void changed(std::size_t index) { firstChanged_ = std::min(firstChanged_, index); }
  // Register lines by ID, as the last rebalance left them; cleared by
  // every edit.
  mutable std::map<std::string, std::vector<RegisterLine>> cache_;
};

}  // namespace formats
