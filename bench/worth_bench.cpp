// The worth and balance modules to their first frames, on an asset disk of
// 50 items (a mortgage with loan terms among them) and 120 months of
// history: every worth screen under 10 ms, the balance sheet under 5 ms;
// and a 360-payment schedule computed under 1 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/loan_schedule.h"
#include "formats/asset_liability_disk.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::Outcome;
using testing_support::TestMachine;

// The loan on the disk's item 4 and the input of the schedule benchmark, so the loan screens and
// the bare computation work from the same 360-payment terms.
const core::LoanTerms kMortgage{30'000'000, 4000, 360, {2020, 1, 1}, 10'000};

// Builds the disk in memory and has the format's own encoder produce the four files, so the
// modules read a B drive whose files agree with each other.
void writeDisk(TestMachine& t) {
  formats::AssetLiabilityDisk d;
  for (int i = 0; i < 50; ++i) {
    formats::AssetItem item;
    // The first digit is 2 for every fifth item and 1 for the rest: i = 4 gives "2140", i = 5
    // gives "1150". Codes repeat after 20 items, so i = 24 is "2140" again and the 50 items share
    // 20 codes.
    item.code = (i % 5 == 4 ? "2" : "1") + std::to_string(10 + i % 20) + "0";
    item.title = "Item " + std::to_string(i);
    item.value = {100'000L * (i + 1), "060126"};
    item.earlier = {90'000L * (i + 1), "010126"};
    // Item 4 is the first one whose code starts with 2, and the only one that carries a loan.
    if (i == 4) item.loan = kMortgage;
    d.items.push_back(item);
  }
  // Runs from 2016-01-28 (m = 0) to 2025-12-28 (m = 119); day 28 exists in every month. The first
  // amount climbs from 50,000,000 to 51,190,000 while the second stays level.
  for (int m = 0; m < 120; ++m) d.history.push_back({{2016 + m / 12, m % 12 + 1, 28}, 50'000'000L + m * 10'000, 20'000'000});
  formats::AssetDiskFiles f;
  if (formats::encodeAssetLiabilityDisk(d, f)) std::abort();
  t.writeFile('B', "ARECORD.CNT", f.count);
  t.writeFile('B', "ASSTLIAB.DAT", f.items);
  t.writeFile('B', "ALGENRL.INF", f.general);
  t.writeFile('B', "ALSSEARC.DAT", f.search);
}

// The module started from the main menu, menu m, item i, then `more` keys.
void firstFrame(benchmark::State& state, int menu, int item, int downs, const char* module = "worth") {
  // One machine and one disk serve all passes; building them lies outside the loop and is not
  // timed.
  TestMachine t;
  writeDisk(t);
  for (auto _ : state) {
    state.PauseTiming();
    t.state.lastMenu = 2;
    // Menu 0 selects the key path of the balance module, where item and downs play no part.
    if (menu > 0) {
      // Menu and item count from 1, so (3, 2) becomes two rights, Enter, one down, Enter.
      t.right(menu - 1).enter().down(item - 1).enter();
      // A negative downs means the screen needs no further choice; 0 still sends Enter, on the
      // entry already under the cursor.
      if (downs >= 0) t.down(downs).enter();
    } else {
      t.esc().enter().enter().type("N");  // balance: PROGRAM DISK 3's template, today, no comparison
    }
    state.ResumeTiming();
    const Outcome out = t.run(module);
    // Running out of keys is the wanted end: the module took every queued key and asked for
    // another. Any other outcome means it stopped elsewhere, and its time would not be that of the
    // frame.
    if (out.kind != Outcome::Kind::KeysRanOut) state.SkipWithError("the screen did not open");
    benchmark::DoNotOptimize(t.video());
  }
  // The std::string makes this a comparison of text; two char pointers would compare addresses.
  // The counter is only reported and does not fail a slow run.
  state.counters["target_ms"] = module == std::string("balance") ? 5 : 10;
}

void BM_WorthItemListFirstFrame(benchmark::State& s) { firstFrame(s, 1, 1, -1); }
void BM_WorthAddItemFirstFrame(benchmark::State& s) { firstFrame(s, 1, 2, -1); }
void BM_WorthRevalueFirstFrame(benchmark::State& s) { firstFrame(s, 1, 3, 1); }
void BM_WorthLoanTermsFirstFrame(benchmark::State& s) { firstFrame(s, 2, 1, 0); }
void BM_WorthPaymentScheduleFirstFrame(benchmark::State& s) { firstFrame(s, 2, 2, 0); }
void BM_WorthHistoryTableFirstFrame(benchmark::State& s) { firstFrame(s, 3, 1, -1); }
void BM_WorthHistoryChartFirstFrame(benchmark::State& s) { firstFrame(s, 3, 2, -1); }
void BM_BalanceSheet50Items120MonthsFirstFrame(benchmark::State& s) { firstFrame(s, 0, 0, -1, "balance"); }
BENCHMARK(BM_WorthItemListFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorthAddItemFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorthRevalueFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorthLoanTermsFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorthPaymentScheduleFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorthHistoryTableFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorthHistoryChartFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceSheet50Items120MonthsFirstFrame)->Unit(benchmark::kMillisecond);

// Needs neither disk nor module; the time covers the schedule, its summary and the savings
// calculation together.
void BM_LoanSchedule360Payments(benchmark::State& state) {
  for (auto _ : state) {
    const auto schedule = core::loanSchedule(kMortgage);
    benchmark::DoNotOptimize(core::summarize(schedule));
    benchmark::DoNotOptimize(core::extraPaymentSavings(kMortgage));
  }
  state.counters["target_ms"] = 1;
}
BENCHMARK(BM_LoanSchedule360Payments)->Unit(benchmark::kMillisecond);

}  // namespace
