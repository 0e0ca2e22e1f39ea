/*
 * Checks one account, or cash, against a bank statement. reconcileAccount() reads the book, takes
 * the account and the statement's date and balance, lists the uncleared records up to that date,
 * then loops over keys while draw() shows the list. Marks live only in Reconciling until finish()
 * adds an adjustment if one is needed, sets R on the marked records, saves the book and then
 * extends the reconciliation file. Esc drops the marks.
 */
#include "modules/ledger/reconcile_screen.h"

#include <algorithm>
#include <set>
#include <vector>

#include "common/keys.h"
#include "common/prompts.h"
#include "core/calendar.h"
#include "core/money.h"
#include "formats/reconciliations.h"
#include "modules/ledger/account_list.h"
#include "modules/ledger/auto_screen.h"
#include "modules/ledger/form.h"
#include "modules/ledger/transaction_disk.h"

namespace modules::ledger {

namespace {

namespace key = common::key;
using formats::Day;
using formats::TransactionBook;

constexpr int kFirstRow = 6;
constexpr int kRows = 17;  // rows 6 to 22
const std::string kKeys = "<Esc> MENU  <\x18 \x19 \x1b \x1a> SELECT  <Space> MARK CLEARED  <F2> FINISH";

// One reconciliation, from the choice of account to F2. Both records and marked hold record
// indexes of the book, while current and top are positions within records, so a screen row has to
// go through records before it names a transaction.
struct Reconciling {
  std::string id;
  int slot = 0;
  Day date;
  long statement = 0;
  std::vector<int> records;  // uncleared up to the date, register order
  std::set<int> marked;
  int current = 0;
  int top = 0;
};

std::string dayText(const Day& d) { return core::slashedDate(formats::sixDigits(d)); }

// The cleared balance as it would be with the marks applied, so it can be shown and compared
// before the book is touched.
long cleared(const TransactionBook& book, const Reconciling& r) {
  return formats::clearedBalance(book, r.id, r.date, std::vector<int>(r.marked.begin(), r.marked.end()));
}

// A difference above zero means the statement holds more: 1,000.00 against 950.00 cleared shows
// 50.00.
std::string bottomLine(const TransactionBook& book, const Reconciling& r) {
  long c = cleared(book, r);
  return "CLEARED " + core::screenMoney(c, 0) + "   STATEMENT " + core::screenMoney(r.statement, 0) + "   DIFFERENCE " +
         core::screenMoney(r.statement - c, 0);
}

void draw(common::Session& s, const TransactionBook& book, Reconciling& r) {
  const int n = int(r.records.size());
  // The key loop moves current without checking it, so it is brought into range here; an empty
  // list gives 0. The window then follows: with top at 0, moving to position 17 makes top 17 - 17
  // + 1 = 1.
  r.current = std::clamp(r.current, 0, std::max(0, n - 1));
  if (r.current < r.top) r.top = r.current;
  if (r.current >= r.top + kRows) r.top = r.current - kRows + 1;
  s.screen.setNormalColors();
  std::string who = r.slot == 0 ? "CASH" : "ACCOUNT " + r.id + "  " + trimmed(book.account(r.slot).description());
  s.screen.printAt(3, 2, padded("RECONCILE " + who + " WITH THE STATEMENT OF " + dayText(r.date), 78));
  s.screen.printAt(4, 2, padded(padded("DATE", 8) + " " + padded("REF", 5) + " " + padded("DESCRIPTION", 30) + " R " +
                             "     AMOUNT", 78));
  s.screen.printAt(5, 2, std::string(78, '\xC4'));
  for (int row = 0; row < kRows; ++row) {
    int i = r.top + row;
    std::string text;
    if (i < n) {
      const formats::TransactionRecord& rec = book.records()[std::size_t(r.records[std::size_t(i)])];
      long a = formats::centsOf(rec.amount());
      text = padded(core::slashedDate(rec.date()), 8) + " " + padded(rec.reference(), 5) + " " + padded(rec.description(), 30) +
             " " + (r.marked.count(r.records[std::size_t(i)]) ? "R" : " ") + " " +
             core::screenMoney(formats::isDeposit(rec) ? a : -a, 11);
    } else if (n == 0 && row == 0) {
      text = "NOTHING UNCLEARED UP TO THE STATEMENT'S DATE";
    }
    if (i == r.current && n > 0) s.screen.setAlertColors();
    s.screen.printAt(kFirstRow + row, 2, padded(text, 78));
    s.screen.setNormalColors();
  }
  s.screen.printAt(23, 2, padded(std::to_string(r.marked.size()) + " OF " + std::to_string(n) + " MARKED", 78));
  s.screen.setAlertColors();
  s.screen.printAt(24, 2, padded(bottomLine(book, r), 78));
  s.screen.setNormalColors();
}

// The statement's date and ending balance; false on Esc.
bool askStatement(common::Session& s, const TransactionBook& book, Reconciling& r) {
  s.screen.clearWorkArea(3);
  s.screen.printAt(4, 4, padded(r.slot == 0 ? "RECONCILE CASH" : "RECONCILE ACCOUNT " + r.id + "  " +
                                           trimmed(book.account(r.slot).description()), 76));
  s.screen.printAt(6, 4, "STATEMENT DATE (MMDDYY)");
  s.screen.printAt(7, 4, "ENDING BALANCE");
  s.screen.printAt(9, 4, "AS THE BANK'S STATEMENT SHOWS THEM; A BALANCE BELOW ZERO WITH A MINUS");
  using Kind = FormField::Kind;
  std::vector<FormField> fields = {{6, 29, 6, todayMmddyy(s), false, Kind::Digits},
                                   {7, 29, 12, "", false, Kind::Amount}};
  int current = 0;
  for (;;) {
    common::showPrompt(s, "TYPE THE STATEMENT'S DATE AND ENDING BALANCE");
    common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> SELECT FIELD  <Enter> NEXT FIELD");
    drawFields(s, fields);
    if (!editForm(s, fields, current)) return false;
    auto date = formats::dayOf(trimmed(fields[0].text), today(s).year);
    // An empty text is refused below on its own, whatever parseMoney() makes of it.
    auto balance = core::parseMoney(fields[1].text);
    if (!date) {
      current = 0;
      tell(s, "THE DATE IS MONTH, DAY AND YEAR, TWO DIGITS EACH, OF A DAY THAT EXISTS");
    } else if (!balance || trimmed(fields[1].text).empty()) {
      current = 1;
      tell(s, "THE ENDING BALANCE IS A SUM SUCH AS 1234.56 OR -20.00");
    } else if (*balance > formats::kMaxAccountBalance || *balance < formats::kMinAccountBalance) {
      current = 1;
      tell(s, "THE ENDING BALANCE IS -999,999.99 TO 9,999,999.99");
    } else {
      r.date = *date;
      r.statement = *balance;
      return true;
    }
  }
}

// Marks, adjusts, saves; true when the reconciliation is kept.
bool finish(common::Session& s, TransactionBook& book, Reconciling& r) {
  // Computed as on the bottom line, so F2 acts on the difference the user sees.
  long difference = r.statement - cleared(book, r);
  if (difference != 0) {
    common::Answer a = common::askYesNo(s, "THE DIFFERENCE IS " + core::screenMoney(difference, 0) +
                          ": FINISH WITH AN ADJUSTMENT RECORD FOR IT?(Y/N)", {common::keyline::kMenu});
    if (a != common::Answer::Yes) return false;
    // The amount goes in without a sign and the reference tells the direction: -12.50 becomes 1250
    // cents with a blank reference, 12.50 becomes 1250 with "d".
    long size = difference < 0 ? -difference : difference;
    if (size > formats::kMaxRecordAmount) {
      tell(s, "AN ADJUSTMENT IS AT MOST 99,999.99: LOOK FOR THE RECORDS THE STATEMENT SHOWS");
      return false;
    }
    // Already cleared and dated on the statement's day, so the adjustment belongs to this
    // reconciliation and is not listed as open at the next one.
    formats::TransactionFields adjustment;
    adjustment.cleared = true;
    adjustment.accountId = r.id;
    adjustment.reference = difference > 0 ? "d" : "";
    adjustment.date = formats::sixDigits(r.date);
    adjustment.description = "RECONCILIATION ADJUSTMENT";
    adjustment.amount = size;
    adjustment.splits[0] = {size, "0000"};
    if (std::string refusal = book.add(adjustment); !refusal.empty()) {
      tell(s, refusal);
      return false;
    }
  }
  // Starting from the record's own fields keeps everything but the cleared mark as it was. A
  // refusal part way leaves the earlier marks in memory only, and reconcileAccount() then reads
  // the disk again.
  for (int index : r.marked) {
    formats::TransactionFields f = formats::fieldsOf(book.records()[std::size_t(index)]);
    f.cleared = true;
    if (std::string refusal = book.change(index, f); !refusal.empty()) {
      tell(s, refusal);
      return false;
    }
  }
  // The book goes to disk first, so the reconciliation file gets no entry for marks that were not
  // saved.
  if (!saveBook(s, book)) return false;
  formats::Reconciliation kept{r.id, r.date, r.statement, formats::balanceOn(book, r.id, r.date)};
  std::string bytes;
  platform::DosError e = s.machine.drives().readFile(s.state.dataLetter(), formats::kReconciliationFile, bytes);
  // A missing file is normal at the first reconciliation, and the write below starts it. Any other
  // read error skips the write, which would otherwise replace the earlier entries with this one
  // alone.
  if (e == platform::kFileNotFound) e = platform::kOk;
  if (e == platform::kOk) {
    // A last line without its line end would run together with the new entry.
    if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    e = s.machine.drives().writeFile(s.state.dataLetter(), formats::kReconciliationFile,
                                     bytes + formats::encodeReconciliation(kept));
  }
  if (!s.trap.check(e)) {
    tell(s, "THE RECORDS ARE MARKED R, BUT RECONCIL.TXT COULD NOT BE WRITTEN");
    // Still true: the marks are saved, and going back to the list would offer records that are
    // already R.
    return true;
  }
  std::string marked = std::to_string(r.marked.size()) + (r.marked.size() == 1 ? " RECORD" : " RECORDS");
  tell(s, "RECONCILED TO " + core::screenMoney(r.statement, 0) + " ON " + dayText(r.date) + ": " + marked + " MARKED R" +
              (difference != 0 ? ", ONE ADJUSTMENT" : ""));
  return true;
}

}  // namespace

void reconcileAccount(common::Session& s) {
  TransactionBook book;
  if (!common::readTransactionBook(s, book)) return;
  Reconciling r;
  for (;;) {
    r.slot = chooseSlot(s, book, Slots::OpenOrCash, "CHOOSE THE ACCOUNT TO RECONCILE WITH ITS STATEMENT");
    if (r.slot < 0) return;
    r.id = r.slot == 0 ? "  " : std::string(book.account(r.slot).id());
    if (book.recordsOf(r.id) > 0) break;
    tell(s, (r.slot == 0 ? std::string("CASH") : "ACCOUNT " + r.id) + " HAS NO RECORDS YET: NOTHING TO RECONCILE");
  }
  if (!askStatement(s, book, r)) return;
  const int last = formats::dayKey(r.date);
  for (const formats::RegisterLine& line : book.registerOf(r.id)) {
    const formats::TransactionRecord& rec = book.records()[std::size_t(line.record)];
    // The statement's own day is included: for a statement of 03/31 a record of 03/31 is listed
    // and one of 04/01 is not. Locked records stay out because they cannot be changed, and so
    // could not be given the R.
    if (rec.cleared() != 'R' && !formats::isBalanceRecord(rec) && !formats::isLocked(rec) &&
        formats::dateKey(rec) <= last)
      r.records.push_back(line.record);
  }
  s.screen.clearWorkArea(3);
  for (;;) {
    draw(s, book, r);
    common::showPrompt(s, "SPACE MARKS WHAT THE STATEMENT SHOWS; F2 FINISHES AT A DIFFERENCE OF 0.00");
    common::showKeyLine(s, kKeys);
    s.screen.hideCursor();
    const common::Key k = s.keyboard.readKey();
    const int n = int(r.records.size());
    if (key::isEsc(k)) return;
    if (key::isUp(k)) --r.current;
    else if (key::isDown(k)) ++r.current;
    else if (key::isLeft(k) || key::isPageUp(k)) r.current -= kRows;
    else if (key::isRight(k) || key::isPageDown(k)) r.current += kRows;
    else if (key::isHome(k)) r.current = 0;
    else if (k == platform::keys::kEnd) r.current = n - 1;
    else if (key::isOneOf(k, " ") && n > 0) {
      int index = r.records[std::size_t(r.current)];
      // erase() returns 0 when the record was not marked, so Space switches the mark either way.
      // The step down lets a run of records be marked by repeated Space.
      if (!r.marked.erase(index)) r.marked.insert(index);
      ++r.current;
    } else if (key::isFunction(k, 2)) {
      if (finish(s, book, r)) return;
      // A finish() that stopped half way may leave the adjustment or some marks in the book.
      // Reading the disk again drops them, so a second F2 does not add the adjustment twice; the
      // user's marks in r stay.
      if (book.unsaved() && !common::readTransactionBook(s, book)) return;
    }
  }
}

}  // namespace modules::ledger
