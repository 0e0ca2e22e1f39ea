/*
 * Books a transfer as two ordinary records and finds one half from the other. The records hold no
 * link: each carries the other side's slot in its first distribution group, and that code, the
 * date, amount, direction and record order pair them. addTransfer checks the request, then adds
 * the payment before the deposit; transferPartner decodes one record and scans the book for its
 * mirror image.
 */
#include "formats/transfers.h"

#include <vector>

namespace formats {

namespace {

std::string idOf(const TransactionBook& book, int slot) {
  // Slot 0 must not reach account(), which indexes slot - 1 unchecked.
  return slot == 0 ? "  " : std::string(book.account(slot).id());
}

std::string shownId(const TransactionBook& book, int slot) {
  return slot == 0 ? "CASH" : std::string(book.account(slot).id());
}

// Records like `r` on its side: same account, code, date, amount and
// direction, in record order.
bool sameSide(const TransactionRecord& a, const TransactionRecord& b) {
  return a.accountId() == b.accountId() && a.date() == b.date() && a.amount() == b.amount() &&
         isDeposit(a) == isDeposit(b) && a.group(1).code == b.group(1).code && transferOtherSlot(b) >= 0;
}

}  // namespace

std::string transferCode(int otherSlot) {
  std::string ss = std::to_string(otherSlot);
  // The slot fills two digits of the code: slot 5 gives "3905", cash "3900".
  if (ss.size() < 2) ss.insert(0, "0");
  return std::to_string(kTransferCategory) + ss;
}

int transferOtherSlot(const TransactionRecord& r) {
  if (isBalanceRecord(r) || centsOf(r.amount()) == 0) return -1;
  int used = 0, slot = -1;
  for (int g = 1; g <= kDistributionGroups; ++g) {
    DistributionGroup group = r.group(g);
    if (centsOf(group.amount) == 0) continue;
    ++used;
    auto category = fieldNumber(field(group.code, 1, 2));
    auto other = fieldNumber(field(group.code, 3, 4));
    // Any later group with an amount rules the record out, so a payment split over several codes
    // is no transfer.
    if (g != 1 || !category || *category != kTransferCategory || !other || *other < 0 || *other > kAccountSlots)
      return -1;
    // Compared as text: the group must repeat the amount field byte for byte.
    if (group.amount != r.amount()) return -1;
    slot = int(*other);
  }
  return used == 1 ? slot : -1;
}

std::string transferProblem(const TransactionBook& book, const TransferRequest& t) {
  if (t.fromSlot == t.toSlot) return "A TRANSFER GOES FROM ONE ACCOUNT TO ANOTHER: CHOOSE TWO DIFFERENT ONES";
  for (int slot : {t.fromSlot, t.toSlot})
    if (slot < 0 || slot > kAccountSlots || (slot > 0 && book.account(slot).empty()))
      return "THERE IS NO ACCOUNT IN SLOT " + std::to_string(slot);
  if (t.cents <= 0 || t.cents > kMaxRecordAmount) return "THE AMOUNT OF A TRANSFER IS 0.01 TO 99999.99";
  // The first letter decides the effect on the balance: a payment with "d" would raise it, one
  // with "b" would set it.
  if (!t.reference.empty() && (t.reference[0] == 'b' || t.reference[0] == 'd'))
    return "THE REFERENCE OF A TRANSFER DOES NOT START WITH b OR d";
  return {};
}

std::string addTransfer(TransactionBook& book, const TransferRequest& t, int* fromIndex, int* toIndex) {
  if (std::string e = transferProblem(book, t); !e.empty()) return e;
  TransactionFields out, in;
  out.accountId = idOf(book, t.fromSlot);
  out.reference = t.reference.substr(0, 5);
  out.date = t.date;
  out.description = t.description.empty() ? "TRANSFER TO " + shownId(book, t.toSlot) : t.description;
  out.amount = t.cents;
  out.splits[0] = {t.cents, transferCode(t.toSlot)};
  in = out;
  in.accountId = idOf(book, t.toSlot);
  // The "d" takes one of the 5 places, so "12345" becomes "d1234".
  in.reference = ("d" + t.reference).substr(0, 5);
  in.description = t.description.empty() ? "TRANSFER FROM " + shownId(book, t.fromSlot) : t.description;
  in.splits[0] = {t.cents, transferCode(t.fromSlot)};
  int a = -1, b = -1;
  if (std::string e = book.add(out, &a); !e.empty()) return e;
  if (std::string e = book.add(in, &b); !e.empty()) {
    // The payment is already in the book; left there, money would leave one side without reaching
    // the other.
    book.remove(a);
    return e;
  }
  if (fromIndex) *fromIndex = a;
  if (toIndex) *toIndex = b;
  return {};
}

int transferPartner(const TransactionBook& book, int index) {
  if (index < 0 || index >= book.recordCount()) return -1;
  const std::vector<TransactionRecord>& records = book.records();
  const TransactionRecord& r = records[std::size_t(index)];
  const int other = transferOtherSlot(r);
  const int self = book.slotOf(r.accountId());
  if (other < 0 || self < 0 || (other > 0 && book.account(other).empty())) return -1;
  const std::string otherId = idOf(book, other);
  const std::string wantCode = transferCode(self);
  int place = 0;
  // Identical transfers are told apart by order: with payments at 0 and 2 and deposits at 1 and 3,
  // record 2 has one equal before it, so the search below passes over 1 and returns 3.
  for (int i = 0; i < index; ++i) place += sameSide(records[std::size_t(i)], r);
  for (int i = 0; i < book.recordCount(); ++i) {
    const TransactionRecord& p = records[std::size_t(i)];
    if (i == index || p.accountId() != otherId || p.date() != r.date() || p.amount() != r.amount() ||
        isDeposit(p) == isDeposit(r) || transferOtherSlot(p) != self || p.group(1).code != wantCode)
      continue;
    if (place-- == 0) return i;
  }
  return -1;
}

}  // namespace formats
