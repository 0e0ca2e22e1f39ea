/*
 * Gives items the balance of an account on the transaction disk, by linking one item or by
 * updating the linked ones together. Both disks use the same data drive, so each action reads the
 * asset disk, asks for the transaction disk, works out balances in memory, then asks for the asset
 * disk again and changes that fresh copy. What is needed across a swap is held in plain strings
 * and numbers, as the second load refills the struct.
 */
#include "modules/worth/linked_accounts.h"

#include <map>
#include <string>
#include <vector>

#include "common/keys.h"
#include "common/prompts.h"
#include "core/money.h"
#include "formats/asset_liability_disk.h"
#include "formats/transaction_book.h"
#include "modules/worth/asset_disk.h"
#include "modules/worth/form.h"
#include "modules/worth/item_list.h"

namespace modules::worth {

namespace {

namespace key = common::key;
using formats::AssetItem;

// The account's balance after its records dated on or before today.
long balanceToday(const formats::TransactionBook& book, int slot, const core::LoanDate& day) {
  const std::string id(book.account(slot).id());
  // Year, month and day as one number, so that dates compare as integers: 15 June 2026 is 26 *
  // 10000 + 6 * 100 + 15 = 260615.
  const int todayKey = (day.year % 100) * 10000 + day.month * 100 + day.day;
  long balance = book.openingBalance(slot);
  for (const formats::RegisterLine& line : book.registerOf(id)) {
    // Stops at the first later record, which relies on the register being in date order. If no
    // record is due yet, the opening balance stands.
    if (formats::dateKey(book.records()[std::size_t(line.record)]) > todayKey) break;
    balance = line.balance;
  }
  return balance;
}

// A liability is kept as the amount owed, with the sign turned: an account at -500.00 gives a
// liability of 500.00. For an asset the balance is taken as it is.
long itemValueOf(const AssetItem& item, long balance) { return item.liability() ? -balance : balance; }

// The open accounts of the book, to choose from: its slot, or 0 on Esc.
// Each shows its balance today, the one the item takes (a record dated
// later is not yet in it).
int chooseAccount(common::Session& s, const formats::TransactionBook& book) {
  // Slots count from 1, which leaves 0 free to mean that nothing was chosen. The list skips empty
  // slots, so a row number is not a slot number.
  std::vector<int> slots;
  for (int slot = 1; slot <= formats::kAccountSlots; ++slot)
    if (!book.account(slot).empty()) slots.push_back(slot);
  if (slots.empty()) {
    tellCut(s, "NO ACCOUNT IS OPEN ON THIS TRANSACTION DISK");
    return 0;
  }
  s.screen.clearWorkArea(3);
  s.screen.setNormalColors();
  s.screen.printAt(4, 6, " ID  ACCOUNT NUMBER        DESCRIPTION        BALANCE TODAY");
  s.screen.printAt(5, 6, std::string(60, '\xC4'));
  common::showPrompt(s, "CHOOSE THE ACCOUNT TO LINK THE ITEM TO");
  common::showKeyLine(s, "<Esc> MENU  <\x18 \x19> SELECT ACCOUNT  <Enter> CHOOSE");
  s.screen.hideCursor();
  int at = 0;
  for (;;) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const formats::AccountRecord& a = book.account(slots[i]);
      if (int(i) == at) s.screen.setAlertColors();
      s.screen.printAt(6 + int(i), 6,
                " " + std::string(a.id()) + "  " + padded(a.number(), 20) + "  " + padded(a.description(), 16) +
                    core::screenMoneyColumn(balanceToday(book, slots[i], common::sharedToday(s)), 15) + " ");
      s.screen.setNormalColors();
    }
    const common::Key k = s.keyboard.readKey();
    if (key::isEsc(k)) return 0;
    if (key::isEnter(k)) return slots[std::size_t(at)];
    // The bar stops at both ends, so `at` is a valid index when Enter reads it.
    if (key::isUp(k) && at > 0) --at;
    if (key::isDown(k) && at + 1 < int(slots.size())) ++at;
  }
}

}  // namespace

void linkAccount(common::Session& s) {
  formats::AssetLiabilityDisk disk;
  if (!loadAssets(s, disk)) return;
  // Loans are left out: their value comes from the loan at each load and save and would replace
  // the account's balance.
  const int i = chooseItem(s, disk, "CHOOSE THE ITEM TO LINK TO AN ACCOUNT",
                           [](const AssetItem& item) { return !item.loan; }, "THERE IS NO ITEM TO LINK");
  if (i < 0) return;
  // Copies, because `disk` is loaded again below and these two are compared with what is then
  // found.
  const std::string code = disk.items[std::size_t(i)].code;
  const std::string title = disk.items[std::size_t(i)].title;
  formats::TransactionBook book;
  // The prompt first: the asset disk is in the drive.
  if (!common::readTransactionBook(s, book, common::Retry::AfterDiskPrompt)) return;
  const int slot = chooseAccount(s, book);
  if (slot == 0) return;
  const formats::AccountRecord& a = book.account(slot);
  const std::string id(a.id());
  const std::string name = trimmed(a.description());
  const long balance = balanceToday(book, slot, common::sharedToday(s));
  s.screen.clearWorkArea(3);
  // Read again: the disk back in the drive is the one that is saved.
  if (!loadAssets(s, disk, true)) return;
  // The disk now in the drive may be another one. The item must be at the same index with the same
  // code and title, or the link would land on a different item.
  if (i >= int(disk.items.size()) || disk.items[std::size_t(i)].code != code ||
      disk.items[std::size_t(i)].title != title) {
    tellCut(s, "THIS ASSET/LIABILITY DISK DOES NOT HOLD THE ITEM: NOTHING WAS CHANGED");
    return;
  }
  // Taken after the second load; a reference from before it would point into the replaced list.
  AssetItem& item = disk.items[std::size_t(i)];
  item.accountId = id;
  item.accountName = name;
  const long value = itemValueOf(item, balance);
  // An equal value is left alone, as a revaluation would push out the earlier value and show a
  // change of zero.
  if (value != item.value.cents) formats::revalue(item, value, common::sharedToday(s));
  if (saveAssets(s, disk)) tellCut(s, "LINKED TO " + id + " " + name + ": THE ITEM NOW HOLDS " + trimmed(core::screenMoney(value, 0)));
}

void updateFromTransactionDisk(common::Session& s) {
  formats::AssetLiabilityDisk disk;
  if (!loadAssets(s, disk)) return;
  bool any = false;
  // Asked before the disk swap, so the user does not change disks for nothing.
  for (const AssetItem& item : disk.items) any = any || !item.accountId.empty();
  if (!any) {
    tellCut(s, "NO ITEM IS LINKED TO AN ACCOUNT: LINK ONE FIRST");
    return;
  }
  formats::TransactionBook book;
  // The prompt first: the asset disk is in the drive.
  if (!common::readTransactionBook(s, book, common::Retry::AfterDiskPrompt)) return;
  // Balances by account id, since the items name their account by id and not by slot. Closed slots
  // are left out, so an item linked to one counts as missing.
  std::map<std::string, long> balances;
  for (int slot = 1; slot <= formats::kAccountSlots; ++slot)
    if (!book.account(slot).empty()) balances[std::string(book.account(slot).id())] = balanceToday(book, slot, common::sharedToday(s));
  if (!loadAssets(s, disk, true)) return;
  int updated = 0, missing = 0;
  // Goes by the links on the disk just loaded, not by those seen before the swap, so no item has
  // to be matched between the two.
  for (AssetItem& item : disk.items) {
    if (item.accountId.empty()) continue;
    const auto it = balances.find(item.accountId);
    if (it == balances.end()) {
      // The item keeps its last value and its link, and can be updated later from a disk that
      // holds the account.
      ++missing;
      continue;
    }
    const long value = itemValueOf(item, it->second);
    if (value != item.value.cents) formats::revalue(item, value, common::sharedToday(s));
    // Counts each item whose account was found, also when its value was already right.
    ++updated;
  }
  if (!saveAssets(s, disk)) return;
  std::string message = std::to_string(updated) + (updated == 1 ? " ITEM" : " ITEMS") + " UPDATED FROM THE TRANSACTION DISK";
  if (missing > 0) message += "; " + std::to_string(missing) + " LINKED ACCOUNT(S) NOT ON IT";
  tellCut(s, message);
}

}  // namespace modules::worth
