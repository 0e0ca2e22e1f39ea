// The register of an account with 30,000 records opened to its first frame
// (target under 10 ms): the module started, TRANSACTIONS, Register, the
// disk loaded, the account chosen, the running balances in date order and
// the last screen of lines drawn. All of it is timed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "formats/transaction_book.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::Outcome;
using testing_support::TestMachine;

// The disk as the ledger leaves it: written through the book, so every
// balance field is right; the dates are not in record order.
void writeDisk(TestMachine& t, int records) {
  t.writeFile('B', "GENERAL.INF", std::string(15 * 146, ' '));
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(0, 1, 0));
  t.writeFile('B', "TRANSACT.DAT", "");
  formats::TransactionBook book;
  formats::TransactionBook::load(t.machine->drives(), 'B', book);
  book.openAccount(1, "CH", "12-3456", "Checking", 1000000);
  std::vector<formats::TransactionRecord> list;
  list.reserve(std::size_t(records));
  for (int n = 0; n < records; ++n) {
    formats::TransactionFields f;
    f.accountId = "CH";
    f.reference = n % 10 == 0 ? "d" : std::to_string(100 + n % 900);
    char date[8];
    std::snprintf(date, sizeof date, "%02d%02d26", n % 12 + 1, n % 28 + 1);
    f.date = date;
    f.description = "Transaction " + std::to_string(n);
    f.amount = (n * 37) % 5000 + 1;
    f.splits[0] = {f.amount, "0401"};
    list.push_back(formats::recordOf(f));
  }
  if (!book.appendMany(list).empty() || book.save(t.machine->drives(), 'B')) std::abort();
}

void BM_RegisterFirstFrame30000Records(benchmark::State& state) {
  TestMachine t;
  writeDisk(t, 30000);
  for (auto _ : state) {
    state.PauseTiming();
    t.state.lastMenu = 2;
    t.right().enter().enter().enter();
    state.ResumeTiming();
    Outcome out = t.run("ledger");
    if (out.kind != Outcome::Kind::KeysRanOut) state.SkipWithError("the register did not open");
    benchmark::DoNotOptimize(t.video());
  }
}
BENCHMARK(BM_RegisterFirstFrame30000Records)->Unit(benchmark::kMillisecond);

}  // namespace
