/*
 * Shows the register of one account or of cash, where transactions are added, changed and deleted.
 * registerLoop() draws the Register, reads a key and passes it to moveBy() or else to edit().
 * Edits go to the TransactionBook and are saved at once, and the lines are then rebuilt, because
 * they hold record indexes that go stale when the book changes. When a save does not go through,
 * the loop reads the disk again and shows that.
 */
#include "modules/ledger/register_view.h"

#include <algorithm>

#include "common/field_editor.h"
#include "common/keys.h"
#include "common/prompts.h"
#include "core/calendar.h"
#include "core/money.h"
#include "formats/transfers.h"
#include "modules/ledger/account_list.h"
#include "modules/ledger/form.h"
#include "modules/ledger/transaction_disk.h"
#include "modules/ledger/transaction_form.h"
#include "modules/ledger/transfer_screen.h"

namespace modules::ledger {

namespace {

namespace key = common::key;
using formats::TransactionBook;
using formats::TransactionRecord;

constexpr int kFirstRow = 6;
const std::string kRegisterKeys = "<Esc> MENU  <\x18 \x19 \x1b \x1a> SELECT  <F1> ADD  <Enter> CHANGE  <Del> DELETE";

// Text longer than width loses its end; shorter text gets blanks in front, so "12.50" at width 8
// starts with three.
std::string right(std::string_view t, std::size_t width) {
  std::string out(t.substr(0, width));
  out.insert(0, width - out.size(), ' ');
  return out;
}

// The code column: the one code, "SPLT" for several, blanks for none.
std::string codeColumn(const TransactionRecord& r) {
  // Groups without an amount do not count. Amounts of 0, 500 and 300 make two groups and so
  // "SPLT", even if both have the same code.
  std::string code;
  int groups = 0;
  for (int g = 1; g <= formats::kDistributionGroups; ++g) {
    if (formats::centsOf(r.group(g).amount) == 0) continue;
    if (++groups == 1) code = std::string(r.group(g).code);
  }
  return groups > 1 ? "SPLT" : padded(code, 4);
}

// Only a record that lowers the balance is shown with its amount negated. The columns add up to
// the 78 that drawLine() overwrites, and their widths must match headingText().
std::string lineText(const TransactionRecord& r, long balance) {
  long amount = formats::centsOf(r.amount());
  long shown = formats::balanceEffect(r) == formats::BalanceEffect::Lowers ? -amount : amount;
  return padded(core::slashedDate(r.date()), 8) + " " + padded(r.reference(), 5) + " " + padded(r.description(), 30) +
         " " + (r.cleared() == 'R' ? "R" : " ") + " " + right(core::screenMoney(shown, 11), 11) + " " +
         right(core::screenMoney(balance, 13), 13) + " " + codeColumn(r);
}

std::string headingText() {
  return padded("DATE", 8) + " " + padded("REF", 5) + " " + padded("DESCRIPTION", 30) + " R " +
         right("AMOUNT", 11) + " " + right("BALANCE", 13) + " CODE";
}

std::string accountTitle(const TransactionBook& book, int slot) {
  if (slot == 0) return "CASH TRANSACTIONS";
  const formats::AccountRecord& a = book.account(slot);
  return "ACCOUNT " + std::string(a.id()) + "  " + trimmed(a.number()) + "  " + trimmed(a.description());
}

long shownBalance(const TransactionBook& book, int slot) {
  return slot == 0 ? book.cashBalance() : book.balance(slot);
}

// Callers may leave current out of range, such as -1 for an empty register, and have it put right
// here. The last clamp pulls top back when lines have gone, so rows are not left blank while
// earlier lines are hidden. With no lines current is 0 and points at nothing: check lines before
// using it.
void keepInView(Register& r) {
  int n = int(r.lines.size());
  r.current = std::clamp(r.current, 0, std::max(0, n - 1));
  if (r.current < r.top) r.top = r.current;
  if (r.current >= r.top + kRegisterRows) r.top = r.current - kRegisterRows + 1;
  r.top = std::clamp(r.top, 0, std::max(0, n - kRegisterRows));
}

void drawLine(common::Session& s, const TransactionBook& book, const Register& r, int row) {
  int i = r.top + row;
  std::string text(78, ' ');
  if (i < int(r.lines.size())) {
    const formats::RegisterLine& l = r.lines[std::size_t(i)];
    text = lineText(book.records()[std::size_t(l.record)], l.balance);
  } else if (r.lines.empty() && row == 0) {
    text = padded("NO TRANSACTIONS YET: F1 ADDS ONE", 78);
  }
  if (i == r.current && !r.lines.empty()) s.screen.setAlertColors();
  s.screen.printAt(kFirstRow + row, 2, text);
  s.screen.setNormalColors();
}

void drawStatus(common::Session& s, const TransactionBook& book, const Register& r) {
  std::string status;
  if (!r.lines.empty()) {
    const TransactionRecord& rec = book.records()[std::size_t(r.lines[std::size_t(r.current)].record)];
    status = "LINE " + std::to_string(r.current + 1) + " OF " + std::to_string(r.lines.size()) + "  (RECORD " +
             std::to_string(r.lines[std::size_t(r.current)].record + 1) + ")";
    if (formats::isLocked(rec)) status += "  KEPT AS A SECOND DISK LEFT IT: NO CHANGES";
  }
  s.screen.printAt(24, 2, padded(status, 78));
}

// Picks up the line of `record` again after the lines were rebuilt.
void showRecord(Register& r, const TransactionBook& book, int record) {
  r.lines = book.registerOf(r.id);
  // The record may now stand on another line. If it has left this account, current keeps its
  // number and is only clamped.
  for (int i = 0; i < int(r.lines.size()); ++i)
    if (r.lines[std::size_t(i)].record == record) r.current = i;
  keepInView(r);
}

bool hasCode(const formats::TransactionFields& f) {
  for (const formats::Split& split : f.splits)
    if (split.cents != 0 && split.code != "0000") return true;
  return false;
}
// True when at least one split has an amount and all such splits carry 0000. 500 under 0000
// passes; 300 under 0000 with 200 under another code does not, nor does a transaction without
// amounts.
bool waitsForCode(const formats::TransactionFields& f) {
  bool zero = false;
  for (const formats::Split& split : f.splits) {
    if (split.cents == 0) continue;
    if (split.code != "0000") return false;
    zero = true;
  }
  return zero;
}

// A transaction that had only the code 0000 has been given a code: offer
// the rule that gives it that code at the next import.
void offerRule(common::Session& s, const formats::TransactionFields& f) {
  // With several coded splits, the first one's code goes into the rule.
  std::string code;
  for (const formats::Split& split : f.splits)
    if (split.cents != 0 && split.code != "0000") {
      code = split.code;
      break;
    }
  common::showKeyLine(s, "<Esc> NO RULE  <Enter> ADD THE RULE TO RULES.TXT");
  common::showPrompt(s, "A RULE GIVES " + code + " TO DESCRIPTIONS HOLDING:");
  // The cursor starts behind the text, to shorten it from its end.
  const std::string text0 = trimmed(f.description);
  // The field takes columns 46 to 75. A text of 12 characters puts the cursor at 58; one of 30 or
  // more puts it at 75, the last cell, and is cut to 30.
  s.field = {2, 46, 30, 46 + std::min(int(text0.size()), 29), text0};
  s.field.text.resize(30, ' ');
  common::FieldOptions options;
  options.endMoves = true;
  const common::Key k = common::editField(s, options);
  s.screen.hideCursor();
  std::string text = trimmed(s.field.text);
  s.screen.clearPromptLine();
  // Leaving without Enter, or with the text emptied, adds no rule; the transaction itself is saved
  // by then.
  if (!key::isEnter(k) || text.empty()) return;
  if (!appendRule(s, code, text)) tell(s, "RULES.TXT COULD NOT BE WRITTEN: NO RULE ADDED");
}

// Runs the form until the book takes it or Esc. The book is saved.
bool enterTransaction(common::Session& s, TransactionBook& book, const CodeTitles& titles, Register& r,
                      int index) {
  // A negative index asks for a new record. add() then sets index to the record's place, so
  // showRecord() below serves both cases.
  const bool adding = index < 0;
  formats::TransactionFields f;
  if (adding) {
    f.accountId = r.id;
    f.date = todayMmddyy(s);
  } else {
    f = formats::fieldsOf(book.records()[std::size_t(index)]);
  }
  const formats::TransactionFields before = f;
  // Looked up while the record is still as it was, before change() alters it.
  const int partner = adding ? -1 : formats::transferPartner(book, index);
  std::string heading = (adding ? "NEW TRANSACTION: " : "CHANGE RECORD " + std::to_string(index + 1) + ": ") +
                        accountTitle(book, r.slot);
  for (;;) {
    // f keeps what was typed, so after a refusal the form comes back with it.
    if (!editTransaction(s, titles, heading, f)) return false;
    std::string refusal = adding ? book.add(f, &index) : book.change(index, f);
    if (refusal.empty()) break;
    tell(s, refusal);
  }
  // Runs before saveBook(), so that what it changes in the book goes to disk in the same save.
  followPartnerChange(s, book, partner, f);
  if (!saveBook(s, book)) return false;
  showRecord(r, book, index);
  if (!adding && waitsForCode(before) && hasCode(f)) offerRule(s, f);
  return true;
}

void deleteTransaction(common::Session& s, TransactionBook& book, Register& r) {
  int index = r.lines[std::size_t(r.current)].record;
  if (common::askYesNo(s, "DELETE THIS TRANSACTION?(Y/N)", {common::keyline::kMenu}) != common::Answer::Yes)
    return;
  const int partner = partnerToDelete(s, book, index);
  std::string refusal = book.remove(index);
  // Removing a record moves the later ones down by one: after deleting 5, partner 8 is at 7, while
  // partner 3 stays at 3.
  if (refusal.empty() && partner >= 0) refusal = book.remove(partner > index ? partner - 1 : partner);
  // If the first removal worked and the second was refused, the book is left unsaved and
  // registerLoop() reads the disk again, so half a transfer is not kept.
  if (!refusal.empty()) return tell(s, refusal);
  if (!saveBook(s, book)) return;
  // current is left alone, so the highlight lands on the line that followed the deleted one, or on
  // the last line.
  r.lines = book.registerOf(r.id);
  keepInView(r);
}

// Moves the highlight for a cursor key; false for any other key.
bool moveBy(const common::Key& k, Register& r) {
  const int n = int(r.lines.size());
  if (key::isUp(k)) --r.current;
  else if (key::isDown(k)) ++r.current;
  else if (key::isLeft(k) || key::isPageUp(k)) r.current -= kRegisterRows;  // a screen back
  else if (key::isRight(k) || key::isPageDown(k)) r.current += kRegisterRows;  // a screen on
  else if (key::isHome(k)) r.current = 0;
  else if (k == platform::keys::kEnd) r.current = n - 1;
  else return false;
  keepInView(r);
  return true;
}

// F1 adds, Enter changes, Del deletes; false when the key is none of them.
bool edit(common::Session& s, TransactionBook& book, const CodeTitles& titles, Register& r,
          const common::Key& k) {
  // F1 works on an empty register too, while Enter and Del need a line. True means the key was
  // taken, even if the user then gave up.
  const bool any = !r.lines.empty();
  if (key::isFunction(k, 1)) {
    enterTransaction(s, book, titles, r, -1);
    return true;
  }
  if (!any || !(key::isEnter(k) || key::isDel(k))) return false;
  const int record = r.lines[std::size_t(r.current)].record;
  if (formats::isLocked(book.records()[std::size_t(record)]))
    tell(s, "A SECOND DISK MADE THIS RECORD OR CARRIED IT OVER: IT CANNOT BE CHANGED");
  else if (key::isEnter(k))
    enterTransaction(s, book, titles, r, record);
  else
    deleteTransaction(s, book, r);
  return true;
}

void registerLoop(common::Session& s, TransactionBook& book, int slot, int record = -1) {
  const CodeTitles titles = readCodeTitles(s);
  Register r = openRegister(book, slot);
  if (record >= 0) showRecord(r, book, record);
  for (;;) {
    drawRegister(s, book, r);
    common::showPrompt(s, common::kUseCommandKeys);
    common::showKeyLine(s, kRegisterKeys);
    s.screen.hideCursor();
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return;
    // A cursor key or an unknown key has not touched the book, so the check for unsaved changes is
    // skipped.
    if (moveBy(k, r) || !edit(s, book, titles, r, k)) continue;
    if (book.unsaved()) {
      // Not saved (Esc at the disk prompt): show the disk as it is.
      if (!common::readTransactionBook(s, book)) return;
      r.lines = book.registerOf(r.id);
    }
    keepInView(r);
  }
}

}  // namespace

Register openRegister(const TransactionBook& book, int slot) {
  Register r;
  r.slot = slot;
  r.id = slot == 0 ? "  " : std::string(book.account(slot).id());
  r.lines = book.registerOf(r.id);
  // Opens on the last line; an empty register gives -1, which keepInView() turns into 0.
  r.current = int(r.lines.size()) - 1;
  keepInView(r);
  return r;
}

void drawRegister(common::Session& s, const TransactionBook& book, const Register& r) {
  s.screen.setNormalColors();
  std::string title = padded(accountTitle(book, r.slot), 54);
  s.screen.printAt(3, 2, title + "BALANCE " + right(core::screenMoney(shownBalance(book, r.slot), 16), 16));
  s.screen.printAt(4, 2, headingText());
  s.screen.printAt(5, 2, std::string(78, '\xC4'));
  for (int row = 0; row < kRegisterRows; ++row) drawLine(s, book, r, row);
  drawStatus(s, book, r);
}

void registerOfRecord(common::Session& s, TransactionBook& book, int record) {
  // An index outside the book, or an account without a slot, returns before the screen is touched.
  if (record < 0 || record >= book.recordCount()) return;
  int slot = book.slotOf(book.records()[std::size_t(record)].accountId());
  if (slot < 0) return;
  s.screen.clearWorkArea(3);
  registerLoop(s, book, slot, record);
}

void accountRegister(common::Session& s) {
  TransactionBook book;
  if (!common::readTransactionBook(s, book)) return;
  int slot = chooseSlot(s, book, Slots::OpenOrCash, "CHOOSE THE ACCOUNT WHOSE REGISTER YOU WANT");
  if (slot < 0) return;
  s.screen.clearWorkArea(3);
  registerLoop(s, book, slot);
}

}  // namespace modules::ledger
