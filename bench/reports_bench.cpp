// Each report module from its start to its first complete table or chart,
// over a data set with every title and amount filled in.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/filled_budget.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::TestMachine;

void fillData(TestMachine& t) {
  t.state.budgetLoaded = 1;
  core::BudgetData& d = t.state.budget;
  testing_support::fillBudget(d);
}

// Runs `module` with `keys` until its first key wait after them.
template <typename Keys>
void firstFrame(benchmark::State& state, const char* module, int lastItem, Keys keys) {
  TestMachine t;
  fillData(t);
  t.state.lastItem = std::int16_t(lastItem);
  for (auto _ : state) {
    keys(t);
    t.run(module);
    benchmark::DoNotOptimize(t.ch(8, 25));
  }
}

void BM_BudviewFirstCategoryTable(benchmark::State& state) {
  firstFrame(state, "budview", 2, [](TestMachine& t) { t.enter().down(11).enter(); });
}
void BM_BudviewFirstMonthTable(benchmark::State& state) {
  firstFrame(state, "budview", 1, [](TestMachine&) {});
}
void BM_BarchartFirstCategoryChart(benchmark::State& state) {
  firstFrame(state, "barchart", 1, [](TestMachine& t) { t.enter().down(11).enter().type("b"); });
}
void BM_XchartFirstCategoryChart(benchmark::State& state) {
  firstFrame(state, "xchart", 2, [](TestMachine& t) { t.enter(); });
}

BENCHMARK(BM_BudviewFirstCategoryTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BudviewFirstMonthTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarchartFirstCategoryChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XchartFirstCategoryChart)->Unit(benchmark::kMillisecond);

}  // namespace
