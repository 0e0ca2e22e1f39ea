/*
 * Keeps up to 24 scheduled transactions in AUTOTR.DAT, edits them on two forms in turn, and posts
 * those due into the register. Adding, changing and deleting work on a copy of the AutoFile; the
 * copy replaces the one in memory only after saveAutos has written it, so the list goes on showing
 * what the disk holds. Posting reads the book and the file, asks for a last date, shows the
 * occurrences and, on Y, changes both in memory before saving them together. A posting left under
 * way is settled before the file is read, in the screens and in the start notice alike.
 */
#include "modules/ledger/auto_screen.h"

#include <algorithm>
#include <vector>

#include "common/field_editor.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "core/calendar.h"
#include "core/money.h"
#include "formats/auto_posting.h"
#include "modules/ledger/account_list.h"
#include "modules/ledger/form.h"
#include "modules/ledger/transaction_disk.h"
#include "modules/ledger/transaction_form.h"

namespace modules::ledger {

namespace {

namespace key = common::key;
using formats::AutoEnd;
using formats::AutoFile;
using formats::AutoKind;
using formats::AutoSchedule;
using formats::AutoSlot;
using formats::AutoTransaction;
using formats::Day;

// drawList fills these 18 rows, with its headings above in rows 3 to 5 and its status line just
// below in row 24.
constexpr int kFirstRow = 6;
constexpr int kRows = 18;  // rows 6 to 23
const std::string kListKeys = "<Esc> MENU  <\x18 \x19> SELECT  <F1> ADD  <Enter> CHANGE  <Del> DELETE";

std::string dayText(const Day& d) { return core::slashedDate(formats::sixDigits(d)); }

std::string kindText(const AutoSchedule& s) {
  std::string day = std::to_string(s.dayOfMonth);
  switch (s.kind) {
    case AutoKind::Weekly: return "WEEKLY";
    case AutoKind::TwoWeeks: return "EVERY 2 WEEKS";
    case AutoKind::Monthly: return "MONTHLY " + day;
    case AutoKind::Quarterly: return "QUARTERLY " + day;
    case AutoKind::Yearly: return "YEARLY " + day;
  }
  // A kind outside the five cases shows as a blank column.
  return "";
}

std::string endText(const AutoSchedule& s) {
  // Tested first, so a schedule that has run out reads ENDED and not its old end date or a count
  // of 0.
  if (formats::scheduleEnded(s)) return "ENDED";
  if (s.end == AutoEnd::Date) return "TO " + dayText(s.endDate);
  if (s.end == AutoEnd::Times) return std::to_string(s.timesLeft) + (s.timesLeft == 1 ? " TIME" : " TIMES");
  return "";
}

// Two blanks as the account id mean cash, here and wherever an entry is made or headed. Both
// results are at least four wide, to fit the ACCT column.
std::string idText(const std::string& id) { return id == "  " ? "CASH" : padded(id, 4); }

// The amount is stored without a direction; deposit() decides the sign, and anything else shows as
// negative.
long signedAmount(const AutoTransaction& a) { return a.deposit() ? a.amount : -a.amount; }

// Each form of the line is padded to 78 characters so that it covers whatever the row showed
// before. A full line adds up to that: number 2, schedule 13, date 8, account 4, description 24,
// amount 10 and end 11, with six blanks between. Slots count from 0 and show from 1, so slot 8
// reads " 9" and slot 9 reads "10".
std::string slotLine(int slot, const AutoSlot& s) {
  std::string number = (slot < 9 ? " " : "") + std::to_string(slot + 1);
  if (s.empty()) return padded(number, 78);
  if (s.damaged()) return padded(number + " DAMAGED: " + s.problem, 78);
  const AutoTransaction& a = s.entry;
  return number + " " + padded(kindText(a.schedule), 13) + " " + dayText(a.schedule.next) + " " +
         idText(a.accountId) + " " + padded(a.description, 24) + " " + core::screenMoney(signedAmount(a), 10) + " " +
         padded(endText(a.schedule), 11);
}

// The widths repeat those of slotLine, so a column changed there must change here too: AMOUNT ends
// at character 66 in both.
std::string listHeading() {
  return "NO " + padded("SCHEDULE", 13) + " " + padded("NEXT DUE", 8) + " " + padded("ACCT", 4) + " " +
         padded("DESCRIPTION", 24) + "     AMOUNT ENDS";
}

common::DiskRequest transactionDisk(common::Session& s) {
  return {.disk = kTransactionDisk, .drive = s.state.dataLetter(), .keyLine = common::keyline::kMenu};
}

// AUTOTR.DAT of the data drive, a posting left under way settled first. A
// disk without the file has 24 empty slots. False on Esc at the disk prompt.
bool loadAutos(common::Session& s, AutoFile& f) {
  return common::withDiskPrompt(s, transactionDisk(s), [&] {
    // Settling comes before reading, so that f holds the schedules as the settling leaves them.
    platform::DosError e = formats::finishPosting(s.machine.drives(), s.state.dataLetter());
    if (e == platform::kOk) e = formats::readAutoFile(s.machine.drives(), s.state.dataLetter(), f);
    if (e == platform::kFileNotFound) {
      // Whatever the caller had in f is dropped, and a missing file counts as success.
      f = AutoFile{};
      return true;
    }
    return s.trap.check(e);
  });
}

// Writes the whole file, not one slot. Callers pass a changed copy and take it over only on true;
// after a false their own AutoFile is still the one to show.
bool saveAutos(common::Session& s, const AutoFile& f) {
  return common::withDiskPrompt(s, transactionDisk(s), [&] {
    common::showPrompt(s, "SAVING AUTOMATIC TRANSACTIONS");
    platform::DosError e = formats::writeAutoFile(s.machine.drives(), s.state.dataLetter(), f);
    s.screen.clearPromptLine();
    return s.trap.check(e);
  });
}

// A problem of the file as a whole goes before those of its records. Records are numbered from 1,
// so slot index 4 is RECORD 5; the text is empty when nothing is damaged.
std::string firstProblem(const AutoFile& f) {
  if (!f.problem.empty()) return f.problem;
  for (int i = 0; i < formats::kAutoRecords; ++i)
    if (f.slots[std::size_t(i)].damaged())
      return "RECORD " + std::to_string(i + 1) + ": " + f.slots[std::size_t(i)].problem;
  return {};
}

// A damaged AUTOTR.DAT: said, and on Y started empty (the old file kept as
// AUTOTR.BAK). N keeps it: the damaged slots show, post nothing and can be
// deleted one by one.
void offerEmptyStart(common::Session& s, AutoFile& f) {
  if (!f.damaged()) return;
  tell(s, "AUTOTR.DAT IS DAMAGED: " + firstProblem(f));
  if (common::askYesNo(s, "START THE AUTOMATIC TRANSACTIONS EMPTY (THE OLD FILE KEPT AS AUTOTR.BAK)?(Y/N)", {common::keyline::kMenu}) != common::Answer::Yes) {
    s.screen.clearPromptLine();
    return;
  }
  // The old bytes are copied as they stand, without being parsed, since the file may not parse.
  std::string old;
  platform::DosError e = s.machine.drives().readFile(s.state.dataLetter(), formats::kAutoFileName, old);
  if (e == platform::kOk) e = s.machine.drives().writeFile(s.state.dataLetter(), "AUTOTR.BAK", old);
  // The copy must be on the disk before the empty file overwrites AUTOTR.DAT. If reading or
  // writing it fails, the old file and f stay as they were.
  if (!s.trap.check(e)) return;
  AutoFile empty;
  if (saveAutos(s, empty)) f = empty;
}

// ---- the form of one automatic transaction

constexpr int kKind = 0, kDay = 1, kEnd = 2, kEndValue = 3;

// The rows 6, 9, 12 and 15 are also those of the fields in editSchedule, which start at column 22
// between the labels and the hints; move them together. The heading is cut to 76 characters so
// that from column 4 it ends at column 79.
void drawScheduleLabels(common::Session& s, const std::string& heading) {
  s.screen.clearWorkArea(3);
  s.screen.printAt(4, 4, heading.substr(0, 76));
  s.screen.printAt(6, 4, "SCHEDULE");
  s.screen.printAt(6, 30, "W WEEKLY, T EVERY TWO WEEKS, M MONTHLY,");
  s.screen.printAt(7, 30, "Q QUARTERLY, Y YEARLY");
  s.screen.printAt(9, 4, "DAY OF THE MONTH");
  s.screen.printAt(9, 30, "M, Q, Y: 1 TO 31; A SHORTER MONTH");
  s.screen.printAt(10, 30, "TAKES ITS LAST DAY");
  s.screen.printAt(12, 4, "ENDS");
  s.screen.printAt(12, 30, "BLANK NEVER, D ON A DATE, N AFTER");
  s.screen.printAt(13, 30, "A NUMBER OF TIMES");
  s.screen.printAt(15, 4, "END DATE OR TIMES");
  s.screen.printAt(15, 30, "D: THE LAST DATE (MMDDYY); N: HOW MANY");
}

// The inverse of what collectSchedule reads from the last field: six digits for a date, a plain
// count for times, blank for a schedule without end.
std::string endValueText(const AutoSchedule& sc) {
  if (sc.end == AutoEnd::Date) return formats::sixDigits(sc.endDate);
  if (sc.end == AutoEnd::Times) return std::to_string(sc.timesLeft);
  return "";
}

// The fields as a schedule starting on `next`; the refusal and the field
// at fault otherwise.
std::string collectSchedule(const std::vector<FormField>& fields, const Day& next, AutoSchedule& out,
                            int& at) {
  // Works through the fields in order and sets `at` before each group of checks, so a refusal
  // leaves it on the field to correct. An empty result means `out` is complete; after a refusal it
  // may be half filled and must not be used.
  out = AutoSchedule{};
  out.next = next;
  std::string kind = trimmed(fields[kKind].text);
  at = kKind;
  // The length is tested first, so kind[0] is read only when there is exactly one character.
  if (kind.size() != 1 || std::string("WTMQYwtmqy").find(kind[0]) == std::string::npos)
    return "THE SCHEDULE IS W, T, M, Q OR Y";
  // The values of AutoKind are the capital letters themselves, which is why the typed letter
  // converts directly and editSchedule can show the kind as a character.
  out.kind = AutoKind(char(std::toupper(static_cast<unsigned char>(kind[0]))));
  at = kDay;
  std::string day = trimmed(fields[kDay].text);
  // A blank day takes the day of the first date. For the two weekly kinds the next line puts that
  // day in whatever was typed, as the field has no meaning for them.
  out.dayOfMonth = day.empty() ? next.day : std::atoi(day.c_str());
  if (out.kind == AutoKind::Weekly || out.kind == AutoKind::TwoWeeks) out.dayOfMonth = next.day;
  if (out.dayOfMonth < 1 || out.dayOfMonth > 31) return "THE DAY OF THE MONTH IS 1 TO 31";
  // The first date must itself fall on the schedule. With day 31, a first date of April 30 passes,
  // since min(31, 30) is 30; April 15 is refused.
  if (out.kind != AutoKind::Weekly && out.kind != AutoKind::TwoWeeks &&
      next.day != std::min(out.dayOfMonth, formats::daysInMonth(next.year, next.month)))
    return "THE FIRST DATE " + dayText(next) + " IS NOT ON DAY " + std::to_string(out.dayOfMonth) +
           " OF ITS MONTH";
  at = kEnd;
  std::string end = trimmed(fields[kEnd].text);
  std::string value = trimmed(fields[kEndValue].text);
  if (end.empty()) {
    out.end = AutoEnd::None;
  } else if (end == "D" || end == "d") {
    out.end = AutoEnd::Date;
    at = kEndValue;
    auto date = formats::dayOf(value, next.year);
    if (!date) return "THE END DATE IS MONTH, DAY AND YEAR (MMDDYY) OF A DAY THAT EXISTS";
    out.endDate = *date;
  } else if (end == "N" || end == "n") {
    out.end = AutoEnd::Times;
    at = kEndValue;
    // Three digits at most keep the count within 999, and the digit test means atoi never meets a
    // sign or a letter.
    if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos)
      return "THE NUMBER OF TIMES IS 1 TO 999";
    out.timesLeft = std::atoi(value.c_str());
  } else {
    return "ENDS IS A BLANK, D OR N";
  }
  // The parts are each readable by now; this judges them together. The cursor goes to the end
  // value if the schedule has an end, otherwise to the day.
  if (std::string e = formats::newScheduleProblem(out); !e.empty()) {
    at = out.end == AutoEnd::None ? kDay : kEndValue;
    return e;
  }
  return {};
}

// The schedule's fields until they make a schedule from `next` or Esc.
bool editSchedule(common::Session& s, const std::string& heading, const Day& next, AutoSchedule& sc) {
  drawScheduleLabels(s, heading);
  using Kind = FormField::Kind;
  // For a weekly kind the stored day is passed over and the day of `next` shown, so a switch to M
  // starts from a day that agrees with the first date.
  const bool monthlyKind = sc.kind != AutoKind::Weekly && sc.kind != AutoKind::TwoWeeks;
  // The order must match kKind, kDay, kEnd and kEndValue, by which collectSchedule finds the
  // fields.
  std::vector<FormField> fields = {
      {6, 22, 1, std::string(1, char(sc.kind))},
      {9, 22, 2, std::to_string(monthlyKind ? sc.dayOfMonth : next.day), false, Kind::Digits},
      {12, 22, 1, sc.end == AutoEnd::None ? "" : std::string(1, char(sc.end))},
      {15, 22, 6, endValueText(sc), false, Kind::Digits},
  };
  // Declared outside the loop, as are the fields: after a refusal the form opens again with the
  // typed text and the cursor on the field collectSchedule named.
  int current = 0;
  for (;;) {
    common::showPrompt(s, "THE SCHEDULE FROM " + dayText(next) + "; ENTER ON THE LAST FIELD KEEPS IT");
    common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> SELECT FIELD  <Enter> NEXT FIELD");
    drawFields(s, fields);
    if (!editForm(s, fields, current)) return false;
    AutoSchedule out;
    std::string refusal = collectSchedule(fields, next, out, current);
    if (refusal.empty()) {
      // A change keeps the times still to post unless they were retyped.
      sc = out;
      return true;
    }
    tell(s, refusal);
  }
}

// The transaction, then its schedule; the book names the accounts.
bool editAuto(common::Session& s, const formats::TransactionBook& book, const CodeTitles& titles, int slot,
              AutoTransaction& a) {
  std::string where = a.accountId == "  " ? "CASH" : "ACCOUNT " + a.accountId;
  const std::string heading = "AUTOMATIC TRANSACTION " + std::to_string(slot + 1) + ", " + where + ": ";
  // The entry is turned into the fields of an ordinary transaction dated on its next due date, so
  // the register's own form can edit it. Being outside the loop, they keep what was typed through
  // each refusal.
  formats::TransactionFields f = a.posting(a.schedule.next);
  for (;;) {
    if (!editTransaction(s, titles, heading + "THE NEXT RECORD IT POSTS", f)) return false;
    auto next = formats::dayOf(f.date, today(s).year);
    if (f.cleared) {
      tell(s, "AN AUTOMATIC TRANSACTION POSTS UNCLEARED RECORDS: LEAVE CLEARED BLANK");
      continue;
    }
    if (!next) {
      tell(s, "THE DATE " + core::slashedDate(f.date) + " DOES NOT EXIST: IT IS THE NEXT DATE DUE");
      continue;
    }
    // Taken afresh from `a` on each round: what was typed on the schedule form is lost when the
    // transaction form comes back.
    AutoSchedule sc = a.schedule;
    // A new first date: the day of the month starts as its day.
    if (*next != a.schedule.next) sc.dayOfMonth = next->day;
    // Esc here goes back to the transaction form; only Esc there leaves without a change.
    if (!editSchedule(s, heading + "WHEN IT FALLS DUE", *next, sc)) continue;
    // Starting from a copy keeps what the forms do not offer, such as the account. `a` itself is
    // assigned only once autoProblem finds nothing.
    AutoTransaction out = a;
    out.schedule = sc;
    out.reference = f.reference;
    out.description = f.description;
    out.amount = f.amount;
    out.splits = f.splits;
    if (std::string e = formats::autoProblem(out); !e.empty()) {
      tell(s, e);
      continue;
    }
    (void)book;
    a = out;
    return true;
  }
}

// The highlighted slot and the first slot shown, both counted from 0. The key loop moves `current`
// without checking it; drawList brings it back into range.
struct AutoList {
  int current = 0;
  int top = 0;
};

void drawList(common::Session& s, const AutoFile& f, AutoList& l) {
  // Clamping first, then scrolling just far enough, keeps every row on a real slot. With 24 slots
  // and 18 rows, current 20 moves top from 0 to 3, and top never passes 6, whose last row is slot
  // index 23.
  l.current = std::clamp(l.current, 0, formats::kAutoRecords - 1);
  if (l.current < l.top) l.top = l.current;
  if (l.current >= l.top + kRows) l.top = l.current - kRows + 1;
  s.screen.setNormalColors();
  s.screen.printAt(3, 2, padded("AUTOMATIC TRANSACTIONS (" + std::to_string(f.keptCount()) + " OF 24 SLOTS USED)", 78));
  s.screen.printAt(4, 2, padded(listHeading(), 78));
  s.screen.printAt(5, 2, std::string(78, '\xC4'));
  for (int r = 0; r < kRows; ++r) {
    int i = l.top + r;
    if (i == l.current) s.screen.setAlertColors();
    s.screen.printAt(kFirstRow + r, 2, slotLine(i, f.slots[std::size_t(i)]));
    s.screen.setNormalColors();
  }
  std::string status;
  const AutoSlot& cur = f.slots[std::size_t(l.current)];
  if (cur.kept()) {
    const AutoSchedule& sc = cur.entry.schedule;
    std::vector<Day> coming = formats::occurrencesThrough(sc, formats::addDays(today(s), 366), 3);
    status = "COMING:";
    for (const Day& d : coming) status += " " + dayText(d);
    if (coming.empty()) status = "NOTHING MORE TO POST";
  } else if (cur.empty()) {
    status = "AN EMPTY SLOT: F1 ADDS AN AUTOMATIC TRANSACTION";
  }
  // Printed even when the text is empty, as for a damaged slot, to wipe the line of the slot
  // highlighted before.
  s.screen.printAt(24, 2, padded(status, 78));
}

// With `adding` the entry goes into the slot freeSlot gives, which need not be the highlighted
// one; the highlight moves there after the save. Without it the highlighted slot must be a kept
// one, as its entry is edited as it stands.
void addOrChange(common::Session& s, AutoFile& f, AutoList& l, bool adding) {
  formats::TransactionBook book;
  if (!common::readTransactionBook(s, book)) return;
  int slot = adding ? f.freeSlot() : l.current;
  if (slot < 0) return tell(s, "ALL 24 SLOTS ARE USED: DELETE ONE FIRST");
  AutoTransaction a;
  if (adding) {
    int account = chooseSlot(s, book, Slots::OpenOrCash, "CHOOSE THE ACCOUNT THE AUTOMATIC TRANSACTION IS FOR");
    if (account < 0) return;
    // chooseSlot gives 0 for cash, which is stored as two blanks; a higher number is an account of
    // the book and a negative one a cancelled choice.
    a.accountId = account == 0 ? "  " : std::string(book.account(account).id());
    // A new entry is first due today, on today's day of the month, until the forms change it.
    a.schedule.next = today(s);
    a.schedule.dayOfMonth = a.schedule.next.day;
  } else {
    a = f.slots[std::size_t(slot)].entry;
  }
  const CodeTitles titles = readCodeTitles(s);
  if (!editAuto(s, book, titles, slot, a)) return;
  AutoFile changed = f;
  changed.put(slot, a);
  if (saveAutos(s, changed)) {
    f = changed;
    l.current = slot;
  }
}

// Needs only a slot that is not empty, so this is also how a damaged record is removed.
void deleteAuto(common::Session& s, AutoFile& f, const AutoList& l) {
  if (common::askYesNo(s, "DELETE THIS AUTOMATIC TRANSACTION?(Y/N)", {common::keyline::kMenu}) != common::Answer::Yes) return;
  AutoFile changed = f;
  changed.clear(l.current);
  if (saveAutos(s, changed)) f = changed;
}

// "03-09-1991" gives year 1991, month 3, day 9. A text too short or a day that does not exist
// gives January 1, 2000, so callers always have a valid date.
Day parsedToday(const std::string& d) {  // MM-DD-YYYY
  Day out{2000, 1, 1};
  if (d.size() < 10) return out;
  Day t{std::atoi(d.substr(6, 4).c_str()), std::atoi(d.substr(0, 2).c_str()), std::atoi(d.substr(3, 2).c_str())};
  return formats::validDay(t) ? t : out;
}

// The date to post up to, typed on the prompt line; today to start with.
bool askThrough(common::Session& s, Day& through) {
  // Kept across the loop, so a refused date stays in the field to be corrected; `through` changes
  // only when a date is accepted.
  std::string text = formats::sixDigits(through);
  for (;;) {
    common::showKeyLine(s, "<Esc> MENU  <Enter> POST WHAT IS DUE UP TO THIS DATE");
    common::showPrompt(s, "POST WHAT IS DUE UP TO (MMDDYY):");
    common::FieldOptions options;
    options.numeric = true;
    const common::Key k = common::editField(s, 2, 37, 6, text, options);
    s.screen.hideCursor();
    text = trimmed(s.field.text);
    if (key::isEsc(k)) return false;
    if (!key::isEnter(k)) continue;
    if (auto d = formats::dayOf(text, through.year)) {
      through = *d;
      return true;
    }
    tell(s, "THE DATE IS MONTH, DAY AND YEAR, TWO DIGITS EACH, OF A DAY THAT EXISTS");
  }
}

// The occurrences in rows 5 to 21 until Y (true), N or Esc.
bool postingConfirmed(common::Session& s, const std::vector<std::string>& lines) {
  int top = 0;
  constexpr int kShown = 17;
  for (;;) {
    for (int r = 0; r < kShown; ++r) {
      int i = top + r;
      // Rows past the last line are printed blank, which clears what an earlier position of the
      // list left there.
      s.screen.printAt(5 + r, 2, padded(i < int(lines.size()) ? lines[std::size_t(i)] : "", 78));
    }
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k) || key::isOneOf(k, "Nn")) return false;
    if (key::isOneOf(k, "Yy")) return true;
    if (key::isUp(k)) --top;
    if (key::isDown(k)) ++top;
    if (key::isLeft(k) || key::isPageUp(k)) top -= kShown;
    if (key::isRight(k) || key::isPageDown(k)) top += kShown;
    // Stops the scroll with the last line in the bottom row: 20 lines allow top 0 to 3, and 17 or
    // fewer do not scroll.
    top = std::clamp(top, 0, std::max(0, int(lines.size()) - kShown));
  }
}

// The columns match the heading postWhatIsDue prints, with the amount ending at character 63. The
// date is the occurrence's own, not the entry's next date, as one entry can be listed several
// times. AUTO gives the slot number as the list of slots shows it.
std::string occurrenceLine(const AutoFile& f, const formats::DueOccurrence& d) {
  const AutoTransaction& a = f.slots[std::size_t(d.slot)].entry;
  return dayText(d.on) + " " + idText(a.accountId) + " " + padded(a.reference, 5) + " " + padded(a.description, 30) +
         " " + core::screenMoney(signedAmount(a), 12) + "  AUTO " + std::to_string(d.slot + 1);
}

}  // namespace

formats::Day today(const common::Session& s) { return parsedToday(s.state.todayDate); }

void automaticTransactions(common::Session& s) {
  AutoFile f;
  if (!loadAutos(s, f)) return;
  offerEmptyStart(s, f);
  AutoList l;
  for (;;) {
    s.screen.clearWorkArea(3);
    // Must come before f.slots is indexed below, because it clamps the current slot that the last
    // key may have moved out of range.
    drawList(s, f, l);
    common::showPrompt(s, common::kUseCommandKeys);
    common::showKeyLine(s, kListKeys);
    s.screen.hideCursor();
    const common::Key k = s.keyboard.readKey();
    const AutoSlot& cur = f.slots[std::size_t(l.current)];
    if (key::isEsc(k)) return;
    if (key::isUp(k)) --l.current;
    else if (key::isDown(k)) ++l.current;
    else if (key::isHome(k)) l.current = 0;
    else if (k == platform::keys::kEnd) l.current = formats::kAutoRecords - 1;
    else if (key::isFunction(k, 1)) addOrChange(s, f, l, true);
    else if (key::isEnter(k) && cur.kept()) addOrChange(s, f, l, false);
    else if (key::isEnter(k) && cur.empty()) addOrChange(s, f, l, true);
    else if (key::isDel(k) && !cur.empty()) deleteAuto(s, f, l);
  }
}

void postWhatIsDue(common::Session& s) {
  formats::TransactionBook book;
  AutoFile f;
  if (!common::readTransactionBook(s, book) || !loadAutos(s, f)) return;
  if (f.damaged()) tell(s, "AUTOTR.DAT IS DAMAGED (" + firstProblem(f) + "): ONLY ITS SOUND RECORDS ARE POSTED");
  if (f.keptCount() == 0) return tell(s, "NO AUTOMATIC TRANSACTION IS KEPT: ADD ONE WITH TRANSACTIONS > Automatic");
  Day through = today(s);
  if (!askThrough(s, through)) return;
  // One element for each occurrence, not for each entry: a weekly entry next due on the 1st,
  // posted up to the 16th, gives the 1st, 8th and 15th.
  const std::vector<formats::DueOccurrence> due = formats::dueThrough(f, through);
  if (due.empty()) return tell(s, "NOTHING IS DUE UP TO " + dayText(through));
  s.screen.clearWorkArea(3);
  s.screen.printAt(3, 2, padded("DUE UP TO " + dayText(through) + ": " + std::to_string(due.size()) +
                             (due.size() == 1 ? " RECORD" : " RECORDS"), 78));
  s.screen.printAt(4, 2, padded(padded("DATE", 8) + " ACCT REF   " + padded("DESCRIPTION", 30) + "       AMOUNT", 78));
  std::vector<std::string> lines;
  for (const formats::DueOccurrence& d : due) lines.push_back(occurrenceLine(f, d));
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19 \x1b \x1a> SCROLL  <Y> POST  <N> DO NOT POST");
  common::showPrompt(s, due.size() == 1 ? "POST THIS TRANSACTION?(Y/N)"
                                        : "POST THESE " + std::to_string(due.size()) + " TRANSACTIONS?(Y/N)");
  if (!postingConfirmed(s, lines)) return;
  // Counted before post adds to the book; savePosting needs the old count as well as the new book.
  const int before = book.recordCount();
  // Changes the book and the schedules in memory only, so a refusal here returns with the disk
  // untouched.
  if (std::string refusal = formats::post(book, f, due); !refusal.empty()) return tell(s, refusal);
  common::showPrompt(s, "POSTING");
  formats::BookError e = formats::savePosting(s.machine.drives(), s.state.dataLetter(), book, f, before);
  s.screen.clearPromptLine();
  // A message and an error code are two different outcomes: with a message nothing was posted,
  // while an error code means the disk failed during the saving. The changed book and file are
  // dropped in both cases, and the next load settles what was left under way.
  if (!e.message.empty()) return tell(s, e.message + ": NOTHING POSTED");
  if (!s.trap.check(e.error)) return tell(s, "THE POSTING DID NOT REACH THE DISK WHOLE: POST WHAT IS DUE AGAIN");
  tell(s, std::to_string(due.size()) + (due.size() == 1 ? " RECORD POSTED" : " RECORDS POSTED") +
              "; THE NEXT DATES MOVED ON");
}

// Reads the drive directly, without the disk prompt or the error trap, so the module's start is
// not held up: a missing disk or file, or any other error, just gives no notice.
std::string dueNotice(common::Session& s) {
  const platform::Drives& drives = s.machine.drives();
  if (formats::finishPosting(drives, s.state.dataLetter()) != platform::kOk) return {};
  AutoFile f;
  if (formats::readAutoFile(drives, s.state.dataLetter(), f) != platform::kOk) return {};
  // Tested before the count, so a damaged file is reported even when none of its slots can be
  // used.
  if (f.damaged()) return "AUTOTR.DAT IS DAMAGED: SEE TRANSACTIONS > Automatic Transactions";
  if (f.keptCount() == 0) return {};
  std::size_t n = formats::dueThrough(f, today(s)).size();
  if (n == 0) return "NO AUTOMATIC TRANSACTION IS DUE TODAY";
  return std::to_string(n) + (n == 1 ? " AUTOMATIC TRANSACTION IS DUE" : " AUTOMATIC TRANSACTIONS ARE DUE") +
         ": TRANSACTIONS > Post what is due";
}

}  // namespace modules::ledger
