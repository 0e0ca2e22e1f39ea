// The actual-amount transfer of a full TRANSACT.DAT: 32,767 records, the
// most a 2-byte count holds. The pass alone (the count read, every record
// decided and summed, the closing question), and the whole run from the
// keys to the saved acval.dat and year.dat.
#include <benchmark/benchmark.h>

#include <string>

#include "modules/budpost/transfer_pass.h"
#include "tests/budpost_disk_test.h"

namespace {

using namespace budpost_test;
using testing_support::Outcome;

Disk fullDisk() {
  Disk d;
  d.transactions.reserve(32767);
  for (int n = 0; n < 32767; ++n) {
    Transaction t;
    t.id = n % 5 == 0 ? "  " : (n % 2 ? "A1" : "A2");
    char date[8];
    std::snprintf(date, sizeof date, "%02d%02d26", n % 12 + 1, n % 28 + 1);
    t.date = date;
    for (int g = 0; g < 6; ++g) {
      char code[8];
      std::snprintf(code, sizeof code, "%02d%02d", (n + g) % 14 + 1, (n * 7 + g) % 10 + 1);
      t.groups.push_back({cents((n * 31 + g * 7) % 9999 + 1), code});
    }
    d.transactions.push_back(t);
  }
  return d;
}

void BM_TransferPass32767Records(benchmark::State& state) {
  TestMachine t;
  startedFromBudgetMenu(t);
  writeDisk(t, fullDisk());
  common::Session s = t.session({"budpost", true, false});
  namespace bp = modules::budpost;
  for (auto _ : state) {
    state.PauseTiming();
    bp::TransferRun run(s);
    run.accounts.rows[0].id = "A1";
    run.accounts.rows[1].id = "A2";
    run.accounts.rows[0].included = run.accounts.rows[1].included = true;
    run.year = {26, "2026"};
    run.accountsLoaded = false;
    t.type("N");  // no further disk
    state.ResumeTiming();
    if (bp::transferPasses(s, run) != bp::PassesEnd::Finished) state.SkipWithError("the pass did not finish");
    benchmark::DoNotOptimize(run.totals.cents(3, 6, 2));
  }
}
BENCHMARK(BM_TransferPass32767Records)->Unit(benchmark::kMillisecond);

void BM_Transfer32767RecordsKeysToSavedFiles(benchmark::State& state) {
  TestMachine t;
  startedFromBudgetMenu(t);
  writeDisk(t, fullDisk());
  const core::SharedState start = t.state;
  for (auto _ : state) {
    state.PauseTiming();
    t.state = start;
    transferWithoutPrintout(t);
    t.type("N");
    state.ResumeTiming();
    Outcome out = t.run("budpost");
    if (out.kind != Outcome::Kind::StartedModule) state.SkipWithError("the transfer did not finish");
    benchmark::DoNotOptimize(out.state.budget.actualAmounts[0]);
  }
}
BENCHMARK(BM_Transfer32767RecordsKeysToSavedFiles)->Unit(benchmark::kMillisecond);

}  // namespace
