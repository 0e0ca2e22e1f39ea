// AUTOTR.DAT, any bytes: read, written back, its schedules' occurrences
// listed and posted into a book; then the ledger's start (the count due),
// the list of automatic transactions and Post what is due with Y.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/auto_posting.h"
#include "formats/auto_transactions.h"
#include "fuzz/transaction_disk_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  formats::AutoFile f = formats::decodeAutoFile(bytes);
  const std::string written = formats::encodeAutoFile(f);
  if (written.size() != 24 * 128) std::abort();
  // What reads is written in one form, which reads back the same.
  if (formats::encodeAutoFile(formats::decodeAutoFile(written)) != written) std::abort();
  for (const formats::AutoSlot& s : f.slots) {
    if (!s.kept()) continue;
    std::vector<formats::Day> days = formats::occurrencesThrough(s.entry.schedule, {2030, 12, 31}, 400);
    for (std::size_t i = 1; i < days.size(); ++i)
      if (!(days[i - 1] < days[i]) || !formats::validDay(days[i])) std::abort();
  }
  formats::TransactionBook book = formats::TransactionBook::empty();
  book.openAccount(1, "01", "1", "Checking", 0);
  formats::AutoFile posted = f;
  formats::post(book, posted, formats::dueThrough(posted, {2027, 6, 30}, 2000));

  testing_support::TestMachine t;
  fuzz_disk::writeSoundDisk(t);
  t.writeFile('B', "AUTOTR.DAT", bytes);
  t.state.lastMenu = 2;
  t.state.lastItem = 1;
  // TRANSACTIONS > Automatic Transactions (an offer to start empty: N),
  // then Post what is due up to today, Y.
  t.right().enter().down().enter().enter().type("n").enter().down().enter().esc();
  t.right().enter().down(2).enter().enter().type("y").enter();
  t.run("ledger");
  return 0;
}
