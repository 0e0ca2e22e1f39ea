/*
 * Works out when automatic transactions fall due and converts them to and from the fixed-width
 * records of their file. Reading goes from decodeAutoFile through decodeAutoRecord to autoProblem,
 * which asks scheduleProblem first, so a decoded slot counts as kept only when both find nothing
 * wrong. occurrencesThrough and advanced both step with stepAfter, so the dates listed and the
 * schedule moved past them agree. Record columns are counted from 1, plain indexes into the bytes
 * from 0.
 */
#include "formats/auto_transactions.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/money.h"
#include "core/years.h"

namespace formats {

namespace {

// Empty text is refused too, so a caller may go straight on to number().
bool digits(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Checks nothing itself: callers run digits() first and pass two characters, so the value stays
// below 100.
int number(std::string_view t) {
  int v = 0;
  for (char c : t) v = v * 10 + (c - '0');
  return v;
}

// Keeps the last two digits of a value that is not negative: 7 gives "07", 124 gives "24".
std::string twoDigitText(int v) {
  return std::string{char('0' + v / 10 % 10), char('0' + v % 10)};
}

bool monthlyKind(AutoKind k) {
  return k == AutoKind::Monthly || k == AutoKind::Quarterly || k == AutoKind::Yearly;
}

bool knownKind(char c) {
  return c == 'W' || c == 'T' || c == 'M' || c == 'Q' || c == 'Y';
}

// Days since a fixed origin (proleptic Gregorian), for stepping by days.
long serial(const Day& d) {
  // The year is taken to start in March, so January and February belong to the year before and a
  // leap day comes last, where it shifts no other month.
  int y = d.year - (d.month <= 2 ? 1 : 0);
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  // March to July have 153 days, a pattern that repeats every five months; the division spreads
  // them. April gives (153 + 2) / 5 = 31, the days of March before it.
  long doy = (153L * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 Gregorian years always have 146097 days. Day 0 is 1 March of year 0, and 1 March 2000 is 5
  // * 146097 = 730485.
  return era * 146097 + doe;
}

// The inverse of serial(). Rounding towards minus infinity keeps the day within the 400-year block
// from 0 to 146096 for negative input as well.
Day fromSerial(long z) {
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. Without the last term, day 146096, a 29
  // February, would come out as year 400 instead of 399.
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  int day = int(doy - (153 * mp + 2) / 5 + 1);
  // Month 0 is March here, so 10 and 11 are January and February, which belong to the next
  // calendar year.
  int month = int(mp < 10 ? mp + 3 : mp - 9);
  int year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

Day monthsOn(const Day& at, int months, int dayOfMonth) {
  // Months are counted from 0 so that division and remainder carry the year. January 2024 plus 1
  // is 24289, which gives year 2024, remainder 1, February.
  int index = at.year * 12 + (at.month - 1) + months;
  Day d{index / 12, index % 12 + 1, 1};
  // The day comes from the schedule and not from `at`: day 31 gives 29 February 2024, and the step
  // after that returns to 31 March.
  d.day = std::min(dayOfMonth, daysInMonth(d.year, d.month));
  return d;
}

bool pastEnd(const AutoSchedule& s, const Day& d) {
  // Strictly later, so an occurrence on the end date itself still counts.
  return s.end == AutoEnd::Date && d > s.endDate;
}

}  // namespace

// ---- calendar

bool leapYear(int y) { return core::leapYear(y); }

int daysInMonth(int year, int month) { return core::daysInMonth(year, month); }

bool validDay(const Day& d) {
  // A month outside 1 to 12 has length 0, so the day test refuses it as well.
  return d.year >= 1900 && d.year <= 2999 && d.day >= 1 && d.day <= daysInMonth(d.year, d.month);
}

Day addDays(const Day& d, int days) { return fromSerial(serial(d) + days); }

long daySerial(const Day& d) { return serial(d); }

std::string sixDigits(const Day& d) {
  return twoDigitText(d.month) + twoDigitText(d.day) + twoDigitText(d.year % 100);
}

std::optional<Day> dayOf(std::string_view t, int nearYear) {
  if (t.size() != 6 || !digits(t)) return std::nullopt;
  Day d{core::nearestYear(number(t.substr(4, 2)), nearYear), number(t.substr(0, 2)),
        number(t.substr(2, 2))};
  // Six digits are not yet a date: "022930" gives nothing, as no year ending in 30 is a leap year.
  if (!validDay(d)) return std::nullopt;
  return d;
}

// ---- the schedule

std::string scheduleProblem(const AutoSchedule& s) {
  if (!knownKind(char(s.kind))) return "THE SCHEDULE IS WEEKLY, EVERY TWO WEEKS, MONTHLY, QUARTERLY OR YEARLY";
  if (!validDay(s.next)) return "THE NEXT DATE DOES NOT EXIST";
  if (monthlyKind(s.kind)) {
    if (s.dayOfMonth < 1 || s.dayOfMonth > 31) return "THE DAY OF THE MONTH IS 1 TO 31";
    // The day is compared after shortening to the month: for day 31, 30 April passes and 29 April
    // does not.
    if (s.next.day != std::min(s.dayOfMonth, daysInMonth(s.next.year, s.next.month)))
      return "THE NEXT DATE IS NOT ON THE SCHEDULE'S DAY OF THE MONTH";
  }
  if (s.end == AutoEnd::Date) {
    if (!validDay(s.endDate)) return "THE END DATE DOES NOT EXIST";
  } else if (s.end == AutoEnd::Times) {
    if (s.timesLeft < 0 || s.timesLeft > kMaxTimes) return "THE NUMBER OF TIMES IS 1 TO 999";
  } else if (s.end != AutoEnd::None) {
    return "THE END IS NONE, A DATE OR A NUMBER OF TIMES";
  }
  return {};
}

std::string newScheduleProblem(const AutoSchedule& s) {
  if (std::string e = scheduleProblem(s); !e.empty()) return e;
  if (s.end == AutoEnd::Date && s.endDate < s.next) return "THE END DATE IS BEFORE THE FIRST DATE";
  if (s.end == AutoEnd::Times && s.timesLeft < 1) return "THE NUMBER OF TIMES IS 1 TO 999";
  return {};
}

bool scheduleEnded(const AutoSchedule& s) {
  // advanced() moves the next date without looking at the end, so a finished schedule is
  // recognised here by its count or by a next date past its end.
  return (s.end == AutoEnd::Times && s.timesLeft <= 0) || pastEnd(s, s.next);
}

Day stepAfter(const AutoSchedule& s, const Day& at) {
  switch (s.kind) {
    case AutoKind::Weekly: return addDays(at, 7);
    case AutoKind::TwoWeeks: return addDays(at, 14);
    case AutoKind::Monthly: return monthsOn(at, 1, s.dayOfMonth);
    case AutoKind::Quarterly: return monthsOn(at, 3, s.dayOfMonth);
    case AutoKind::Yearly: return monthsOn(at, 12, s.dayOfMonth);
  }
  // Reached only with a kind outside the five above, which scheduleProblem refuses.
  return addDays(at, 7);
}

std::vector<Day> occurrencesThrough(const AutoSchedule& s, const Day& through, std::size_t most) {
  std::vector<Day> out;
  if (!scheduleProblem(s).empty()) return out;
  // Without a number of times, `most` alone limits the list. The max keeps a negative count from
  // turning into a huge unsigned one.
  std::size_t left = s.end == AutoEnd::Times ? std::size_t(std::max(s.timesLeft, 0)) : most;
  Day d = s.next;
  while (out.size() < std::min(left, most) && d <= through && !pastEnd(s, d)) {
    out.push_back(d);
    d = stepAfter(s, d);
  }
  return out;
}

AutoSchedule advanced(const AutoSchedule& s, std::size_t count) {
  AutoSchedule out = s;
  // Steps one at a time with no end applied, so `count` should be the number of occurrences really
  // posted. Two steps from 31 January on day 31 reach 31 March.
  for (std::size_t i = 0; i < count; ++i) out.next = stepAfter(s, out.next);
  // The count is limited to 999 before it is narrowed to int, and the result stops at 0: 5 left
  // less 2 posted is 3.
  if (s.end == AutoEnd::Times) out.timesLeft = std::max(0, s.timesLeft - int(std::min<std::size_t>(count, kMaxTimes)));
  return out;
}

// ---- one automatic transaction

TransactionFields AutoTransaction::posting(const Day& on) const {
  TransactionFields f;
  f.accountId = accountId;
  // The cuts match the widths of the record's own columns, 4 to 8 and 15 to 44; shorter text
  // passes unchanged.
  f.reference = reference.substr(0, 5);
  f.date = sixDigits(on);
  f.description = description.substr(0, 30);
  f.amount = amount;
  f.splits = splits;
  return f;
}

std::string autoProblem(const AutoTransaction& a) {
  if (std::string e = scheduleProblem(a.schedule); !e.empty()) return e;
  // Only the length is tested here. Whether the account is open depends on the book, and post()
  // asks that.
  if (a.accountId.size() != 2) return "THERE IS NO ACCOUNT WITH THIS ID";
  if (!a.reference.empty() && a.reference[0] == 'b') return "A REFERENCE STARTING WITH b MARKS A BALANCE RECORD";
  if (a.amount < 0 || a.amount > kMaxRecordAmount) return "AN AMOUNT IS 0.00 TO 99999.99";
  long split = 0;
  for (const Split& s : a.splits) {
    if (s.cents < 0 || s.cents > kMaxRecordAmount) return "A SPLIT IS 0.00 TO 99999.99";
    // A split of 0 cents needs no code, which lets unused groups through.
    if (s.cents != 0 && (s.code.size() != 4 || !digits(s.code))) return "AN INDEX CODE IS 4 DIGITS";
    split += s.cents;
  }
  // A total below the amount is accepted: for 10000 cents, splits of 6000 pass and 10001 are
  // refused.
  if (split > a.amount) return "THE SPLIT IS MORE THAN THE AMOUNT";
  return {};
}

// ---- records

AutoSlot decodeAutoRecord(std::string_view b) {
  AutoSlot slot;
  slot.bytes = std::string(b);
  // Each refusal returns the slot with its raw bytes and the reason. The entry stays at its
  // defaults, since fields are gathered in a local until every check has passed.
  auto damaged = [&](std::string why) {
    slot.state = AutoSlot::State::Damaged;
    slot.problem = std::move(why);
    return slot;
  };
  // The length comes first because everything below reads fixed columns up to 128.
  if (b.size() != std::size_t(kAutoRecordLength)) return damaged("THE RECORD IS NOT 128 BYTES LONG");
  if (b.find_first_not_of(' ') == std::string_view::npos) return slot;  // an empty slot
  if (!knownKind(b[0])) return damaged("THE SCHEDULE'S KIND IS UNKNOWN");
  AutoTransaction a;
  AutoSchedule& s = a.schedule;
  s.kind = AutoKind(b[0]);
  a.accountId = std::string(field(b, 2, 3));
  a.reference = std::string(field(b, 4, 8));
  while (!a.reference.empty() && a.reference.back() == ' ') a.reference.pop_back();
  a.description = std::string(field(b, 15, 44));
  while (!a.description.empty() && a.description.back() == ' ') a.description.pop_back();

  std::string_view century = field(b, 127, 128);
  if (!digits(century)) return damaged("THE NEXT DATE'S CENTURY IS NOT TWO DIGITS");
  // The date holds only two digits of the year. Searching near the middle of the stored century
  // finds it: century 20 and year 24 look near 2050 and give 2024. A result in another century is
  // refused.
  int centuryStart = number(century) * 100;
  std::optional<Day> next = dayOf(field(b, 9, 14), centuryStart + 50);
  if (!next || next->year / 100 * 100 != centuryStart) return damaged("THE NEXT DATE DOES NOT EXIST");
  s.next = *next;

  std::optional<long> amount = fieldNumber(field(b, 45, 51));
  if (!amount || *amount < 0) return damaged("THE AMOUNT IS NOT A NUMBER OF CENTS");
  a.amount = *amount;

  std::string_view dayField = field(b, 52, 53);
  if (monthlyKind(s.kind)) {
    if (!digits(dayField)) return damaged("THE DAY OF THE MONTH IS NOT TWO DIGITS");
    s.dayOfMonth = number(dayField);
  } else if (dayField != "  ") {
    return damaged("A WEEKLY SCHEDULE HOLDS A DAY OF THE MONTH");
  }

  std::string_view endField = field(b, 55, 60);
  // Index 53 is column 54, the kind of end; it decides how columns 55 to 60 are read.
  switch (b[53]) {
    case ' ':
      s.end = AutoEnd::None;
      if (endField != "      ") return damaged("THE END FIELD HOLDS TEXT WITHOUT AN END");
      break;
    case 'D': {
      s.end = AutoEnd::Date;
      // The end date has no century of its own and takes the one nearest the next date: after a
      // next date in 2098, year 02 means 2102.
      std::optional<Day> end = dayOf(endField, s.next.year);
      if (!end) return damaged("THE END DATE DOES NOT EXIST");
      s.endDate = *end;
      break;
    }
    case 'N': {
      s.end = AutoEnd::Times;
      std::optional<long> times = fieldNumber(endField);
      if (!times || *times < 0 || *times > kMaxTimes) return damaged("THE NUMBER OF TIMES IS NOT 0 TO 999");
      s.timesLeft = int(*times);
      break;
    }
    default: return damaged("THE END IS NEITHER A DATE NOR A NUMBER OF TIMES");
  }

  for (int i = 0; i < kDistributionGroups; ++i) {
    // Each group takes 11 columns, 7 for the cents and 4 for the code: the first is 61 to 71, the
    // second 72 to 82.
    int p = 61 + i * 11;
    std::optional<long> cents = fieldNumber(field(b, p, p + 6));
    std::string_view code = field(b, p + 7, p + 10);
    if (!cents || *cents < 0 || !digits(code) || code.size() != 4)
      return damaged("SPLIT " + std::to_string(i + 1) + " IS NOT AN AMOUNT AND AN INDEX CODE");
    // The code must be four digits even beside 0 cents, but is then dropped, so an unused split
    // has an empty code in memory.
    a.splits[std::size_t(i)] = {*cents, *cents == 0 ? std::string() : std::string(code)};
  }

  // The columns can each be read and still not fit together, such as a next date off the
  // schedule's day, so the whole entry is checked before it is kept.
  if (std::string e = autoProblem(a); !e.empty()) return damaged(e);
  slot.state = AutoSlot::State::Kept;
  slot.entry = std::move(a);
  return slot;
}

std::string encodeAutoRecord(const AutoTransaction& a) {
  std::string r(kAutoRecordLength, ' ');
  const AutoSchedule& s = a.schedule;
  r[0] = char(s.kind);
  setField(r, 2, 3, a.accountId);
  setField(r, 4, 8, a.reference);
  setField(r, 9, 14, sixDigits(s.next));
  setField(r, 15, 44, a.description);
  setField(r, 45, 51, core::recordAmount(a.amount));
  if (monthlyKind(s.kind)) setField(r, 52, 53, twoDigitText(s.dayOfMonth));
  // The enum values are the stored characters; no end is a blank.
  r[53] = char(s.end);
  if (s.end == AutoEnd::Date) setField(r, 55, 60, sixDigits(s.endDate));
  if (s.end == AutoEnd::Times) {
    // Three digits, right-aligned in six columns: 7 becomes three blanks and "007". The clamp
    // keeps the padding width below from going negative.
    std::string t = std::to_string(std::clamp(s.timesLeft, 0, kMaxTimes));
    while (t.size() < 3) t.insert(0, "0");
    setField(r, 55, 60, std::string(6 - t.size(), ' ') + t);
  }
  for (int i = 0; i < kDistributionGroups; ++i) {
    const Split& split = a.splits[std::size_t(i)];
    int p = 61 + i * 11;
    // A split lacking an amount or a four-character code is written as an empty group.
    bool used = split.cents != 0 && split.code.size() == 4;
    setField(r, p, p + 10, used ? core::recordAmount(split.cents) + split.code : kEmptyGroup);
  }
  // Stored apart because sixDigits drops the century; decodeAutoRecord needs it to read the next
  // date.
  setField(r, 127, 128, twoDigitText(s.next.year / 100));
  return r;
}

// ---- the file

bool AutoFile::damaged() const {
  return !problem.empty() ||
         std::any_of(slots.begin(), slots.end(), [](const AutoSlot& s) { return s.damaged(); });
}

int AutoFile::keptCount() const {
  return int(std::count_if(slots.begin(), slots.end(), [](const AutoSlot& s) { return s.kept(); }));
}

int AutoFile::freeSlot() const {
  // A damaged slot is not empty, so a new transaction does not land on bytes that are being
  // preserved.
  for (int i = 0; i < kAutoRecords; ++i)
    if (slots[std::size_t(i)].empty()) return i;
  return -1;
}

void AutoFile::put(int slot, const AutoTransaction& a) {
  // `slot` must be 0 to kAutoRecords - 1, as the index is not checked. State, entry and bytes
  // change together, so a damaged slot put here is written as the new record from then on.
  AutoSlot& s = slots[std::size_t(slot)];
  s.state = AutoSlot::State::Kept;
  s.entry = a;
  s.bytes = encodeAutoRecord(a);
  s.problem.clear();
}

void AutoFile::clear(int slot) { slots[std::size_t(slot)] = AutoSlot{}; }

AutoFile decodeAutoFile(std::string_view bytes) {
  AutoFile f;
  const std::size_t whole = std::size_t(kAutoRecords) * kAutoRecordLength;
  if (bytes.size() != whole)
    f.problem = "AUTOTR.DAT IS " + std::to_string(bytes.size()) + " BYTES LONG, NOT " + std::to_string(whole);
  for (std::size_t i = 0; i < std::size_t(kAutoRecords); ++i) {
    std::size_t at = i * kAutoRecordLength;
    // A partial record at the end is left out: 300 bytes give two records and leave the other
    // slots empty. Bytes past the last slot are not read.
    if (at + kAutoRecordLength > bytes.size()) break;
    f.slots[i] = decodeAutoRecord(bytes.substr(at, kAutoRecordLength));
  }
  return f;
}

std::string encodeAutoFile(const AutoFile& f) {
  std::string out;
  out.reserve(std::size_t(kAutoRecords) * kAutoRecordLength);
  for (const AutoSlot& s : f.slots) {
    // Kept slots are encoded afresh from the entry, not from their stored bytes, so the entry
    // decides what reaches the file.
    if (s.kept()) out += encodeAutoRecord(s.entry);
    else if (s.damaged() && s.bytes.size() == std::size_t(kAutoRecordLength)) out += s.bytes;
    else out += std::string(kAutoRecordLength, ' ');
  }
  return out;
}

platform::DosError readAutoFile(const platform::Drives& drives, char drive, AutoFile& out) {
  std::string bytes;
  // On a read error `out` keeps what it held before.
  if (platform::DosError e = drives.readFile(drive, kAutoFileName, bytes); e != platform::kOk) return e;
  out = decodeAutoFile(bytes);
  return platform::kOk;
}

platform::DosError writeAutoFile(const platform::Drives& drives, char drive, const AutoFile& f) {
  return drives.writeFile(drive, kAutoFileName, encodeAutoFile(f));
}

}  // namespace formats
