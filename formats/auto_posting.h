// Posting what is due of AUTOTR.DAT into the transaction records, so that a
// posting killed part way leaves every occurrence either posted with its
// schedule moved on, or neither.
//
// Three files change: TRANSACT.DAT and TRECORD.CNT (the book's save, where
// the count commits the records) and AUTOTR.DAT. Before the book is saved,
// AUTOPOST.DAT is written: the 24 records of AUTOTR.DAT as they are before
// the posting and as they are to be after it (3072 bytes each), then the
// record counts of TRECORD.CNT before and after it as two 2-byte
// little-endian integers. Once the count commits, AUTOTR.DAT is replaced.
// Whoever finds AUTOPOST.DAT not empty (finishPosting: the ledger's start,
// every posting before its own) settles it: when TRECORD.CNT holds the
// count after the posting and AUTOTR.DAT is still as it was before it, the
// records are on the disk but the schedules not moved, and AUTOTR.DAT is
// replaced; in every other case there is nothing to do. Then AUTOPOST.DAT
// is emptied (empty or missing: no posting to settle).
#pragma once

#include <string>
#include <vector>

#include "formats/auto_transactions.h"
#include "formats/transaction_book.h"
#include "platform/drives.h"

namespace formats {

inline constexpr const char* kPostingJournal = "AUTOPOST.DAT";

struct DueOccurrence {
  int slot = 0;  // 0-based slot of AUTOTR.DAT
  Day on;
};

// Every occurrence due up to and including `through`, in date order (equal
// dates in slot order); at most `most` in all.
std::vector<DueOccurrence> dueThrough(const AutoFile& file, const Day& through, std::size_t most = 5000);

// The records of the occurrences added to the book and the schedules of
// `file` moved on past them; all or none: on a refusal (for the user,
// naming the automatic transaction) neither changed.
std::string post(TransactionBook& book, AutoFile& file, const std::vector<DueOccurrence>& due);

// Saves a posting made by post() on a book with nothing else unsaved:
// journal, book, AUTOTR.DAT, journal emptied. `countBefore` is the book's
// record count before post(). On a failure the disk holds the posting
// whole or not at all (finishPosting tells which at the next read).
BookError savePosting(const platform::Drives& drives, char drive, TransactionBook& book,
                      const AutoFile& file, int countBefore);

// Finishes or drops a posting that was under way. kOk when there was none
// or it is settled.
platform::DosError finishPosting(const platform::Drives& drives, char drive);

}  // namespace formats
