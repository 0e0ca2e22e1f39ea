// Load and save of the four budget data files on a full data set: the
// load (target under 2 ms) and the saves with their atomic replace (target
// under 20 ms for all four files).
#include <benchmark/benchmark.h>

#include <string>

#include "common/budget_disk.h"
#include "formats/budget_files.h"
#include "tests/support/test_machine.h"

namespace {

using testing_support::TestMachine;

// Gives every title and amount a value, so that the timings cover no blank entries.
core::BudgetData fullData() {
  core::BudgetData d;
  for (int c = 1; c <= core::kCategories; ++c) {
    d.title(c, 1) = "Category, number " + std::to_string(c);
    for (int sub = 1; sub <= core::kSubcategories; ++sub) {
      // Column 1 holds the category's own title, so subcategory 1 goes to column 2.
      d.title(c, sub + 1) = "Subcategory " + std::to_string(sub);
      for (int m = 1; m <= core::kMonths; ++m) {
        // For category 2, month 3, subcategory 4 the budget is 2034.37 and the actual amount
        // -1837.71, so both signs and fractions are covered.
        d.budget(c, m, sub) = float(c * 1000 + m * 10 + sub) + 0.37f;
        d.actual(c, m, sub) = -float(c * 900 + m * 11 + sub) - 0.71f;
      }
    }
  }
  d.year = "2026";
  return d;
}

// The session is made from t, so t must stay declared before s. The constructor saves through the
// same functions that are timed, which means a load reads what a save wrote and a timed save
// replaces files that exist.
struct FullDisk {
  TestMachine t;
  common::Session s = t.session({"budmenu", true, false});
  FullDisk() {
    t.state.budget = fullData();
    t.writeFile('B', "acval.dat", "");  // the probe finds it
    common::saveTitlesAndBudget(s);
    common::saveActualAmounts(s, t.state.budget.actualAmounts, t.state.budget.year);
  }
};

void BM_LoadFourFiles(benchmark::State& state) {
  FullDisk disk;
  for (auto _ : state) {
    // Clears the loaded mark in each pass, so that the disk is read again and not just the first
    // time.
    disk.t.state.budgetLoaded = 0;
    if (!common::loadBudgetData(disk.s)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(disk.t.state.budget.budgetAmounts[1679]);
  }
}
BENCHMARK(BM_LoadFourFiles)->Unit(benchmark::kMillisecond);

void BM_SaveFourFiles(benchmark::State& state) {
  FullDisk disk;
  for (auto _ : state) {
    common::saveTitlesAndBudget(disk.s);
    common::saveActualAmounts(disk.s, disk.t.state.budget.actualAmounts, disk.t.state.budget.year);
  }
}
BENCHMARK(BM_SaveFourFiles)->Unit(benchmark::kMillisecond);

// No disk is involved: the figure is the text conversion alone, both directions together.
void BM_EncodeAndDecodeAmounts(benchmark::State& state) {
  const core::BudgetData d = fullData();
  std::array<float, core::kAmounts> back{};
  for (auto _ : state) {
    std::string bytes = formats::encodeAmounts(d.budgetAmounts);
    benchmark::DoNotOptimize(formats::decodeAmounts(bytes, back));
  }
}
BENCHMARK(BM_EncodeAndDecodeAmounts)->Unit(benchmark::kMicrosecond);

}  // namespace
