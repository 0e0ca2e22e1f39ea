// The register grown up, at the size of a full disk:
// - a year of 24 monthly automatic transactions (288 records) posted into a
//   disk of 30,000 records: the settling of an old posting, the disk and
//   AUTOTR.DAT read, what is due listed, the records added and the posting
//   saved with its journal (target under 20 ms);
// - a search over 32,767 records to its first frame: the module started,
//   TRANSACTIONS, Search, the criteria typed, the disk loaded and searched,
//   the first screen of results drawn (target under 10 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "formats/auto_posting.h"
#include "formats/auto_transactions.h"
#include "formats/transaction_book.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::Outcome;
using testing_support::TestMachine;

void writeDisk(TestMachine& t, int records) {
  t.writeFile('B', "GENERAL.INF", std::string(15 * 146, ' '));
  t.writeFile('B', "TRECORD.CNT", formats::encodeCount(0, 1, 0));
  t.writeFile('B', "TRANSACT.DAT", "");
  t.writeFile('B', "LSTSEARC.DAT", std::string(6000, ' '));
  formats::TransactionBook book;
  formats::TransactionBook::load(t.machine->drives(), 'B', book);
  book.openAccount(1, "CH", "12-3456", "Checking", 1000000);
  book.openAccount(7, "SV", "998877", "Savings", 1000000);
  std::vector<formats::TransactionRecord> list;
  list.reserve(std::size_t(records));
  for (int n = 0; n < records; ++n) {
    formats::TransactionFields f;
    f.accountId = n % 3 == 0 ? "SV" : "CH";
    f.reference = n % 10 == 0 ? "d" : std::to_string(100 + n % 900);
    char date[8];
    std::snprintf(date, sizeof date, "%02d%02d25", n % 12 + 1, n % 28 + 1);
    f.date = date;
    f.description = (n % 97 == 0 ? "Plumber " : "Transaction ") + std::to_string(n);
    f.amount = (n * 37) % 5000 + 1;
    f.splits[0] = {f.amount, n % 5 == 0 ? "0205" : "0401"};
    list.push_back(formats::recordOf(f));
  }
  if (!book.appendMany(list).empty() || book.save(t.machine->drives(), 'B')) std::abort();
}

formats::AutoFile yearOfAutos() {
  formats::AutoFile f;
  for (int i = 0; i < formats::kAutoRecords; ++i) {
    formats::AutoTransaction a;
    a.schedule.kind = formats::AutoKind::Monthly;
    a.schedule.dayOfMonth = i + 1;
    a.schedule.next = {2026, 1, i + 1};
    a.accountId = i % 2 ? "CH" : "SV";
    a.reference = i == 0 ? "d" : "AUTO";
    a.description = "Automatic " + std::to_string(i + 1);
    a.amount = 1000 + i;
    a.splits[0] = {a.amount, "0301"};
    f.put(i, a);
  }
  return f;
}

void BM_AutoPostingAYearOf24Into30000Records(benchmark::State& state) {
  TestMachine t;
  writeDisk(t, 30000);
  const platform::Drives& drives = t.machine->drives();
  const std::string records = t.readFile('B', "TRANSACT.DAT"), count = t.readFile('B', "TRECORD.CNT"),
                    general = t.readFile('B', "GENERAL.INF");
  const std::string autos = formats::encodeAutoFile(yearOfAutos());
  std::size_t posted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    t.writeFile('B', "TRANSACT.DAT", records);
    t.writeFile('B', "TRECORD.CNT", count);
    t.writeFile('B', "GENERAL.INF", general);
    t.writeFile('B', "AUTOTR.DAT", autos);
    t.writeFile('B', "AUTOPOST.DAT", "");  // the last posting settled, as at the ledger's start
    state.ResumeTiming();
    formats::TransactionBook book;
    formats::AutoFile f;
    if (formats::finishPosting(drives, 'B') || formats::TransactionBook::load(drives, 'B', book) ||
        formats::readAutoFile(drives, 'B', f))
      state.SkipWithError("the disk did not load");
    const int before = book.recordCount();
    const std::vector<formats::DueOccurrence> due = formats::dueThrough(f, {2026, 12, 31});
    if (!formats::post(book, f, due).empty() || formats::savePosting(drives, 'B', book, f, before))
      state.SkipWithError("the posting failed");
    posted = due.size();
  }
  if (posted != 288) state.SkipWithError("not 288 records posted");
  state.counters["target_ms"] = 20;
}
BENCHMARK(BM_AutoPostingAYearOf24Into30000Records)->Unit(benchmark::kMillisecond);

void BM_SearchFirstFrame32767Records(benchmark::State& state) {
  TestMachine t;
  writeDisk(t, 32767 - 0);
  for (auto _ : state) {
    state.PauseTiming();
    t.state.lastMenu = 2;
    // TRANSACTIONS, Search: "plumber" between 10.00 and 40.00.
    t.right().enter().down(5).enter().type("plumber").enter().type("10").enter().type("40").enter();
    t.enter().enter().enter();
    state.ResumeTiming();
    Outcome out = t.run("ledger");
    if (out.kind != Outcome::Kind::KeysRanOut || t.text(3, 2, 6) == "      ")
      state.SkipWithError("the search did not show its results");
    benchmark::DoNotOptimize(t.video());
  }
  state.counters["target_ms"] = 10;
}
BENCHMARK(BM_SearchFirstFrame32767Records)->Unit(benchmark::kMillisecond);

}  // namespace
