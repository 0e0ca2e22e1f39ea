/*
 * Opens, changes, closes and lists the accounts of a transaction disk. Each action reads its own
 * copy of the book, lets the user choose a slot, changes the copy and then saves it, so leaving at
 * a question before the save writes nothing. The book itself may refuse a change by returning a
 * text, and an empty text means it was accepted. After a successful save the list is read from the
 * disk again, so it shows what was stored and not the copy in memory.
 */
#include "modules/ledger/accounts.h"

#include "common/prompts.h"
#include "core/money.h"
#include "modules/ledger/account_list.h"
#include "modules/ledger/form.h"
#include "modules/ledger/transaction_disk.h"

namespace modules::ledger {

namespace {

constexpr int kLabel = 6;
constexpr int kField = 26;
const std::string kFormKeys = "<Esc> MENU  <\x18 \x19> SELECT FIELD  <Enter> NEXT FIELD";

void drawForm(common::Session& s, const std::string& heading, int slot) {
  s.screen.clearWorkArea(3);
  s.screen.printAt(4, kLabel, heading + " IN SLOT " + std::to_string(slot));
  if (slot <= 5) s.screen.printAt(5, kLabel, "(A SECOND DISK CARRIES OVER THIS ACCOUNT'S UNCLEARED RECORDS)");
  s.screen.printAt(7, kLabel, "ACCOUNT ID");
  s.screen.printAt(8, kLabel, "ACCOUNT NUMBER");
  s.screen.printAt(9, kLabel, "DESCRIPTION");
  s.screen.printAt(10, kLabel, "OPENING BALANCE");
  s.screen.printAt(13, kLabel, "THE ID IS 2 CHARACTERS OF YOUR CHOICE (CASH TRANSACTIONS HAVE NONE).");
  s.screen.printAt(14, kLabel, "THE OPENING BALANCE IS THE BALANCE BEFORE THE FIRST TRANSACTION.");
}

// Asks until the book takes the form, or Esc. True when saved.
template <typename Apply>
bool runForm(common::Session& s, formats::TransactionBook& book, std::vector<FormField>& fields, Apply apply) {
  int current = 0;
  for (;;) {
    common::showPrompt(s, "TYPE THE ACCOUNT'S DETAILS; ENTER ON THE LAST FIELD SAVES THEM");
    common::showKeyLine(s, kFormKeys);
    drawFields(s, fields);
    if (!editForm(s, fields, current)) return false;
    std::string refusal = apply();
    if (refusal.empty()) return saveBook(s, book);
    tell(s, refusal);
  }
}

}  // namespace

void openAccount(common::Session& s) {
  formats::TransactionBook book;
  if (!common::readTransactionBook(s, book)) return;
  int slot = chooseSlot(s, book, Slots::Free, "CHOOSE A FREE SLOT FOR THE NEW ACCOUNT");
  // Slots start at 1, so this catches the -1 that stands for Esc or for no slot to choose.
  if (slot < 1) return;
  drawForm(s, "OPEN AN ACCOUNT", slot);
  std::vector<FormField> fields = {
      {7, kField, 2, ""}, {8, kField, 20, ""}, {9, kField, 16, ""}, {10, kField, 13, "0.00", false, FormField::Kind::Amount}};
  // The fields are captured by reference, so each attempt sees what was typed last. Their order in
  // the list fixes the indexes: 0 the id, 1 the number, 2 the description, 3 the opening balance.
  bool saved = runForm(s, book, fields, [&]() -> std::string {
    auto opening = core::parseMoney(fields[3].text);
    if (!opening) return "THE OPENING BALANCE IS AN AMOUNT SUCH AS 1500.25 OR -20.00";
    std::string id = fields[0].text;
    // The id is brought to exactly two characters, so a typed "A" is passed on as "A" and a space.
    id.resize(2, ' ');
    return book.openAccount(slot, id, fields[1].text, fields[2].text, *opening);
  });
  if (saved) viewAccounts(s);
}

void changeAccount(common::Session& s) {
  formats::TransactionBook book;
  if (!common::readTransactionBook(s, book)) return;
  int slot = chooseSlot(s, book, Slots::Open, "CHOOSE THE ACCOUNT TO CHANGE");
  if (slot < 1) return;
  const formats::AccountRecord& a = book.account(slot);
  drawForm(s, "CHANGE AN ACCOUNT", slot);
  // The id and opening balance are printed as plain text and are not form fields, so the cursor
  // cannot reach them; here index 0 is the number and 1 the description.
  s.screen.printAt(7, kField, std::string(a.id()) + "   (STAYS)");
  s.screen.printAt(10, kField, core::screenMoney(book.openingBalance(slot), 13) + "   (STAYS)");
  std::vector<FormField> fields = {{8, kField, 20, std::string(a.number())},
                                   {9, kField, 16, std::string(a.description())}};
  bool saved = runForm(s, book, fields, [&] { return book.changeAccount(slot, fields[0].text, fields[1].text); });
  if (saved) viewAccounts(s);
}

void closeAccount(common::Session& s) {
  formats::TransactionBook book;
  if (!common::readTransactionBook(s, book)) return;
  int slot = chooseSlot(s, book, Slots::Open, "CHOOSE THE ACCOUNT TO CLOSE");
  if (slot < 1) return;
  std::string id(book.account(slot).id());
  // Anything but a yes, Esc included, leaves the account open.
  if (common::askYesNo(s, "CLOSE ACCOUNT " + id + "?(Y/N)", {common::keyline::kMenu}) != common::Answer::Yes)
    return;
  std::string refusal = book.closeAccount(slot);
  // A refused closing returns before the save, so the disk keeps the book as it was read.
  if (!refusal.empty()) return tell(s, refusal);
  if (saveBook(s, book)) viewAccounts(s);
}

void viewAccounts(common::Session& s) {
  formats::TransactionBook book;
  if (!common::readTransactionBook(s, book)) return;
  drawAccountTable(s, book);
  tell(s, "THE ACCOUNTS OF THIS TRANSACTION DISK");
}

}  // namespace modules::ledger
