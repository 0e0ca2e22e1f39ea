/*
 * Takes the user through moving money between two accounts, or an account and cash, and keeps the
 * two records of a transfer in step. The new transfer is built up in one request: the slots come
 * first, then the form's fields, which are checked until a transfer can be made of them. The book
 * changes only in memory until it is saved as the last step. The two partner functions serve a
 * caller that is changing or deleting one record of a pair; neither saves the book.
 */
#include "modules/ledger/transfer_screen.h"

#include <vector>

#include "common/prompts.h"
#include "core/money.h"
#include "formats/auto_transactions.h"
#include "formats/transfers.h"
#include "modules/ledger/account_list.h"
#include "modules/ledger/auto_screen.h"
#include "modules/ledger/form.h"
#include "modules/ledger/transaction_disk.h"

namespace modules::ledger {

namespace {

// Indexes into the form's field list, which must keep this order; they also say where the cursor
// goes back to after a refusal.
constexpr int kDate = 0, kAmount = 1, kReference = 2, kDescription = 3;

// Slot 0 stands for cash and is answered before the book is asked for an account.
std::string sideName(const formats::TransactionBook& book, int slot) {
  if (slot == 0) return "CASH";
  return std::string(book.account(slot).id()) + " " + trimmed(book.account(slot).description());
}

// A record of cash carries two blanks as its account id. The partner must be a valid record index,
// since it is not checked here.
std::string partnerName(const formats::TransactionBook& book, int partner) {
  std::string_view id = book.records()[std::size_t(partner)].accountId();
  return id == "  " ? "CASH" : "ACCOUNT " + std::string(id);
}

// The transfer's fields until they make one, or Esc.
bool editTransferFields(common::Session& s, const formats::TransactionBook& book, formats::TransferRequest& t) {
  s.screen.clearWorkArea(3);
  s.screen.printAt(4, 4, padded("TRANSFER FROM " + sideName(book, t.fromSlot) + " TO " + sideName(book, t.toSlot), 76));
  s.screen.printAt(6, 4, "DATE (MMDDYY)");
  s.screen.printAt(7, 4, "AMOUNT");
  s.screen.printAt(8, 4, "REFERENCE");
  s.screen.printAt(8, 29, "OPTIONAL, A CHEQUE OR ORDER NUMBER");
  s.screen.printAt(9, 4, "DESCRIPTION");
  s.screen.printAt(11, 4, "TWO RECORDS ARE WRITTEN, MONEY OUT OF ONE AND IN TO THE OTHER, EACH CODED");
  s.screen.printAt(12, 4, "3900 TO 3915: NO BUDGET CATEGORY, SO THE MOVE IS NEVER COUNTED AS SPENDING.");
  using Kind = FormField::Kind;
  std::vector<FormField> fields = {
      {6, 22, 6, t.date, false, Kind::Digits},
      {7, 22, 10, "", false, Kind::Amount},
      {8, 22, 5, ""},
      {9, 22, 30, ""},
  };
  // Lives outside the loop so that a refusal can put the cursor back on the field at fault, with
  // all the typed text kept.
  int current = 0;
  for (;;) {
    common::showPrompt(s, "TYPE THE TRANSFER; ENTER ON THE DESCRIPTION MAKES IT");
    common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> SELECT FIELD  <Enter> NEXT FIELD");
    drawFields(s, fields);
    if (!editForm(s, fields, current)) return false;
    t.date = trimmed(fields[kDate].text);
    auto cents = core::parseMoney(fields[kAmount].text);
    t.reference = trimmed(fields[kReference].text);
    t.description = trimmed(fields[kDescription].text);
    std::string refusal;
    // The date is tested before the amount, so only the first fault is told. The current year is
    // passed along because the typed year has just two digits.
    if (!formats::dayOf(t.date, today(s).year)) {
      refusal = "THE DATE IS MONTH, DAY AND YEAR, TWO DIGITS EACH, OF A DAY THAT EXISTS";
      current = kDate;
    } else if (!cents || *cents <= 0) {
      refusal = "THE AMOUNT IS A SUM ABOVE 0.00 SUCH AS 250.00";
      current = kAmount;
    } else {
      t.cents = *cents;
      // The amount has to be in the request before this check, which is given the whole transfer.
      // An empty answer means there is no objection.
      refusal = formats::transferProblem(book, t);
      // The field is picked by a word in the message: a refusal naming the reference goes there,
      // any other to the amount. Rewording those messages can move the cursor.
      current = refusal.find("REFERENCE") != std::string::npos ? kReference : kAmount;
    }
    if (refusal.empty()) return true;
    tell(s, refusal);
  }
}

}  // namespace

void transferBetweenAccounts(common::Session& s) {
  formats::TransactionBook book;
  if (!common::readTransactionBook(s, book)) return;
  formats::TransferRequest t;
  t.date = todayMmddyy(s);
  t.fromSlot = chooseSlot(s, book, Slots::OpenOrCash, "CHOOSE THE ACCOUNT THE MONEY COMES FROM");
  if (t.fromSlot < 0) return;
  for (;;) {
    t.toSlot = chooseSlot(s, book, Slots::OpenOrCash, "CHOOSE THE ACCOUNT THE MONEY GOES TO");
    if (t.toSlot < 0) return;
    // A transfer needs two different sides, so only the destination is asked for again; Esc there
    // still abandons everything.
    if (t.toSlot != t.fromSlot) break;
    tell(s, "THE MONEY COMES FROM " + sideName(book, t.fromSlot) + ": CHOOSE ANOTHER ACCOUNT FOR IT TO GO TO");
  }
  if (!editTransferFields(s, book, t)) return;
  // Nothing has reached the disk yet, so a refusal here ends the transfer with the files
  // untouched.
  if (std::string refusal = formats::addTransfer(book, t); !refusal.empty()) return tell(s, refusal);
  if (!saveBook(s, book)) return;
  tell(s, "TRANSFERRED " + core::screenMoney(t.cents, 0) + " FROM " + sideName(book, t.fromSlot) + " TO " +
              sideName(book, t.toSlot) + ": TWO RECORDS WRITTEN");
}

void followPartnerChange(common::Session& s, formats::TransactionBook& book, int partner,
                         const formats::TransactionFields& changed) {
  if (partner < 0 || partner >= book.recordCount()) return;
  formats::TransactionFields p = formats::fieldsOf(book.records()[std::size_t(partner)]);
  // When date and amount already agree there is nothing to carry over, for instance after a change
  // to the description alone, and no question is asked.
  if (p.date == changed.date && p.amount == changed.amount) return;
  if (common::askYesNo(s, "CHANGE ITS PARTNER IN " + partnerName(book, partner) + " TOO (DATE AND AMOUNT)?(Y/N)", {common::keyline::kMenu}) != common::Answer::Yes)
    return;
  p.date = changed.date;
  p.amount = changed.amount;
  // The whole amount goes on the first split and the others are emptied, so that the splits still
  // add up to the record's new amount.
  p.splits[0].cents = changed.amount;
  for (std::size_t k = 1; k < p.splits.size(); ++k) p.splits[k] = {};
  if (std::string refusal = book.change(partner, p); !refusal.empty()) tell(s, "THE PARTNER STAYS AS IT WAS: " + refusal);
}

int partnerToDelete(common::Session& s, const formats::TransactionBook& book, int index) {
  int partner = formats::transferPartner(book, index);
  if (partner < 0) return -1;
  if (common::askYesNo(s, "DELETE ITS PARTNER IN " + partnerName(book, partner) + " TOO?(Y/N)", {common::keyline::kMenu}) != common::Answer::Yes) return -1;
  return partner;
}

}  // namespace modules::ledger
