// AUTOTR.DAT: the automatic transactions of a transaction disk. 24 records
// of 128 bytes, no header; a record of 128 blanks is an empty slot (a new
// disk holds nothing else). A second disk copies the file whole, so
// nothing here may depend on the disk a record was written on.
//
// The record's layout: docs/file-formats.md, "AUTOTR.DAT". A record that
// is neither 128 blanks nor laid out so is damaged: it is reported with
// what is wrong, kept byte for byte, and written back as it was until the
// user replaces it. Reading never fails on any bytes.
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
// Days since a fixed origin: the difference of two is the days between.
long daySerial(const Day& d);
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
