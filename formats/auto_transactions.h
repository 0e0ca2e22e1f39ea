// AUTOTR.DAT: the automatic transactions of a transaction disk. 24 records
// of 128 bytes, no header; a record of 128 blanks is an empty slot (a new
// disk holds nothing else). A second disk copies the file whole, so
// nothing here may depend on the disk a record was written on.
//
// A record is a transaction as TRANSACT.DAT holds one (bytes 2-51 and
// 61-126 are in the same places and forms) with a schedule around it:
//
//   bytes    width  field
//   1        1      schedule kind: "W" weekly, "T" every two weeks,
//                   "M" monthly, "Q" quarterly, "Y" yearly; a blank only in
//                   an empty slot
//   2-3      2      account ID as in GENERAL.INF; two blanks: cash
//   4-8      5      reference, padded with blanks; "d" first: a deposit,
//                   as in TRANSACT.DAT ("b" never: no balance records)
//   9-14     6      next date due: month, day, year, two digits each
//   15-44    30     description, padded with blanks
//   45-51    7      amount in cents, right-aligned, at least 3 digits
//                   ("    000" .. "9999999"), never negative
//   52-53    2      kinds M, Q and Y: the day of the month, "01" to "31";
//                   in a month with fewer days the occurrence falls on its
//                   last day (the 31st: February 28 or 29, April 30), and
//                   the month after is back on the day. Two blanks for W, T.
//   54       1      end: a blank, none; "D", an end date; "N", a number of
//                   times
//   55-60    6      "D": the last date that may occur, month, day, year;
//                   "N": the times still to post, right-aligned ("   012";
//                   "   000": every time posted, the schedule has ended);
//                   blanks otherwise
//   61-126   66     six distribution groups of 11 bytes at 61, 72, 83, 94,
//                   105 and 116: amount in cents (7 bytes, right-aligned),
//                   index code (4 digits: category, subcategory); an empty
//                   group is "    0000000"
//   127-128  2      the century of the next date ("20"); the end date is
//                   the one of its two-digit year that is nearest the next
//                   date
//
// A record that is neither 128 blanks nor laid out as above is damaged: it
// is reported with what is wrong, kept byte for byte, and written back as
// it was until the user replaces it. Reading never fails on any bytes.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/transaction_book.h"
#include "formats/transaction_records.h"
#include "platform/dos_error.h"
#include "platform/drives.h"

namespace formats {

inline constexpr const char* kAutoFileName = "AUTOTR.DAT";
constexpr int kMaxTimes = 999;  // "N": three digits

// ---- calendar

struct Day {
  int year = 2000;  // four digits
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to the month's length
  auto operator<=>(const Day&) const = default;
};

bool leapYear(int year);
// 28 to 31; 0 for a month outside 1 to 12.
int daysInMonth(int year, int month);
bool validDay(const Day& d);
// `d` moved by `days` (either sign).
Day addDays(const Day& d, int days);
// MMDDYY, as the records hold dates.
std::string sixDigits(const Day& d);
// Month, day and two-digit year of MMDDYY in the century of `nearYear`'s
// nearest year; nothing when the text is not a date.
std::optional<Day> dayOf(std::string_view mmddyy, int nearYear);

// ---- the schedule

enum class AutoKind : char {
  Weekly = 'W',
  TwoWeeks = 'T',
  Monthly = 'M',
  Quarterly = 'Q',
  Yearly = 'Y',
};
enum class AutoEnd : char {
  None = ' ',
  Date = 'D',
  Times = 'N',
};

struct AutoSchedule {
  AutoKind kind = AutoKind::Monthly;
  Day next;             // the next occurrence not yet posted
  int dayOfMonth = 1;   // Monthly, Quarterly, Yearly: 1 to 31
  AutoEnd end = AutoEnd::None;
  Day endDate;          // AutoEnd::Date: the last day that may occur
  int timesLeft = 0;    // AutoEnd::Times: 0 to kMaxTimes
};

// What makes a kept schedule unsound, for the user (a next date that does
// not exist, February 30, or is not on the schedule's day of the month);
// empty when it is sound. A sound schedule may have ended (no times left,
// its next date past its end).
std::string scheduleProblem(const AutoSchedule& s);
// The same for a schedule the user is setting up: also refused, an end
// date before the next date and a number of times below 1.
std::string newScheduleProblem(const AutoSchedule& s);
// Whether anything is left to occur at all.
bool scheduleEnded(const AutoSchedule& s);
// The occurrence after `at` by the schedule's step alone (no end applied):
// 7 or 14 days on; 1, 3 or 12 months on, on the schedule's day of the month
// or the last day of a shorter month.
Day stepAfter(const AutoSchedule& s, const Day& at);
// The occurrences from the next date up to and including `through`, in
// order, at most `most` of them, the end applied. Pure: the schedule is not
// moved. Nothing for an unsound schedule.
std::vector<Day> occurrencesThrough(const AutoSchedule& s, const Day& through,
                                    std::size_t most = 5000);
// The schedule once `count` occurrences are posted: the next date `count`
// steps on, the times left `count` fewer.
AutoSchedule advanced(const AutoSchedule& s, std::size_t count);

// ---- one automatic transaction

struct AutoTransaction {
  AutoSchedule schedule;
  std::string accountId = "  ";  // two blanks: cash
  std::string reference;         // up to 5 characters; "d..." a deposit
  std::string description;       // up to 30 characters
  long amount = 0;               // cents, 0 to kMaxRecordAmount
  std::array<Split, kDistributionGroups> splits{};

  bool deposit() const { return !reference.empty() && reference[0] == 'd'; }
  // The register's fields of the record it posts on `on`.
  TransactionFields posting(const Day& on) const;
};

// Why the fields cannot be kept (for the user), empty when they can: the
// schedule's problem, an amount or split out of range, splits that do not
// add up to the amount, a reference starting with "b".
std::string autoProblem(const AutoTransaction& a);

// ---- records and the file

struct AutoSlot {
  enum class State { Empty, Kept, Damaged };
  State state = State::Empty;
  AutoTransaction entry;  // State::Kept
  std::string bytes = std::string(kAutoRecordLength, ' ');  // as read or written
  std::string problem;    // State::Damaged: what is wrong, for the user
  bool empty() const { return state == State::Empty; }
  bool kept() const { return state == State::Kept; }
  bool damaged() const { return state == State::Damaged; }
};

// One record's 128 bytes (a shorter or longer text is damaged).
AutoSlot decodeAutoRecord(std::string_view bytes);
// The 128 bytes of a kept transaction (fields cut to their widths).
std::string encodeAutoRecord(const AutoTransaction& a);

struct AutoFile {
  std::array<AutoSlot, kAutoRecords> slots{};
  // What is wrong with the file as a whole (its length), empty when nothing.
  std::string problem;
  // The file or one of its records is damaged.
  bool damaged() const;
  int keptCount() const;
  // The first empty slot (0-based), -1 when all 24 are used.
  int freeSlot() const;
  void put(int slot, const AutoTransaction& a);
  void clear(int slot);
};

// The records in slot order; a file not 24 records long says so in
// `problem`, its whole records are read and the slots past them are empty.
AutoFile decodeAutoFile(std::string_view bytes);
// Always 24 records of 128 bytes; damaged slots as they were read.
std::string encodeAutoFile(const AutoFile& f);

// Reads AUTOTR.DAT of the drive (the DosError of a missing file).
platform::DosError readAutoFile(const platform::Drives& drives, char drive, AutoFile& out);
// Replaces it atomically.
platform::DosError writeAutoFile(const platform::Drives& drives, char drive, const AutoFile& f);

}  // namespace formats
