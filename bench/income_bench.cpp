// The income module from its start, the budget data disk and the template
// read from the disks, to the first frame of a year's statement.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "formats/budget_files.h"
#include "tests/support/filled_budget.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::TestMachine;

void putFilledBudgetDisk(TestMachine& t) {
  core::BudgetData d;
  d.year = "2026";
  testing_support::fillBudget(d);
  t.writeFile('B', "BUCAT.DAT", formats::encodeTitles(d));
  t.writeFile('B', "BUVAL.DAT", formats::encodeAmounts(d.budgetAmounts));
  t.writeFile('B', "ACVAL.DAT", formats::encodeAmounts(d.actualAmounts));
  t.writeFile('B', "YEAR.DAT", formats::encodeYear(d.year));
}

void BM_IncomeStatementFirstFrameOfAYear(benchmark::State& state) {
  TestMachine t;
  putFilledBudgetDisk(t);
  for (auto _ : state) {
    t.state.budgetLoaded = 0;  // as the main menu hands over: the disk is read
    t.state.lastMenu = 3;
    t.enter().enter().enter().down(11).enter();
    t.run("income");
    benchmark::DoNotOptimize(t.ch(9, 40));
  }
  state.counters["target_ms"] = 5;
}

BENCHMARK(BM_IncomeStatementFirstFrameOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace
