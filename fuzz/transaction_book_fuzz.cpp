// A transaction disk damaged any way under the transaction book (load,
// registers, edits, save) and under the ledger module's register.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/transaction_book.h"
#include "tests/support/test_machine.h"

namespace {

// The first byte moves the record count off the file's true size; the next
// 2190 bytes are GENERAL.INF (short input: fewer), the rest TRANSACT.DAT.
void writeDisk(testing_support::TestMachine& t, std::string_view in) {
  int shift = in.empty() ? 0 : int(static_cast<unsigned char>(in[0]) % 5) - 2;
  if (!in.empty()) in.remove_prefix(1);
  const std::size_t general = std::size_t(formats::kAccountSlots * formats::kAccountRecordLength);
  std::string accounts(in.substr(0, general));
  in.remove_prefix(std::min(in.size(), general));
  // Slot 1 holds an account whatever the bytes, so its register opens.
  if (accounts.size() < general) accounts.resize(general, ' ');
  accounts.replace(0, 2, "01");
  t.writeFile('B', "GENERAL.INF", accounts);
  int count = int(in.size() / formats::kTransactionRecordLength) + shift;
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(std::int16_t(count), 1, 0));
  t.writeFile('B', "TRANSACT.DAT", std::string(in));
}

formats::TransactionFields cheque(const std::string& id) {
  formats::TransactionFields f;
  f.accountId = id;
  f.reference = "1";
  f.date = "061526";
  f.description = "Fuzz";
  f.amount = 1234;
  f.splits[0] = {1234, "0401"};
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  {
    testing_support::TestMachine t;
    writeDisk(t, in);
    formats::TransactionBook book;
    if (!formats::TransactionBook::load(t.machine->drives(), 'B', book)) {
      for (int slot = 1; slot <= formats::kAccountSlots; ++slot) {
        const formats::AccountRecord& a = book.account(slot);
        (void)book.registerOf(a.id());
        (void)book.balance(slot);
        (void)book.openingBalance(slot);
      }
      (void)book.cashBalance();
      (void)book.add(cheque("01"));
      for (int i = 0; i < book.recordCount() && i < 4; ++i) {
        (void)book.change(i, formats::fieldsOf(book.records()[std::size_t(i)]));
        (void)book.change(i, cheque("  "));
      }
      if (book.recordCount() > 0) (void)book.remove(0);
      (void)book.closeAccount(1);
      (void)book.save(t.machine->drives(), 'B');
    }
  }
  {
    // TRANSACTIONS, Register, the first open account: to the top, a change
    // through every field, a delete answered N.
    testing_support::TestMachine t;
    writeDisk(t, in);
    t.state.lastMenu = 2;
    t.right().enter().enter().enter();
    t.press(platform::keys::kHome).down().enter();
    for (int i = 0; i < 17; ++i) t.enter();
    t.esc().press(platform::keys::kDel).type("n").esc();
    t.run("ledger");
  }
  return 0;
}
